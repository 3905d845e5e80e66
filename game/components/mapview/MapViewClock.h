#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

// A wall clock whose three hands show the device's local time.
class MapViewClock : public Engine::Component {
public:
    static constexpr float UPDATE_SECONDS = 1;

    void OnCreate() override;
    void Tick() override;

    Engine::Ref<Engine::Transform> hour;
    Engine::Ref<Engine::Transform> minute;
    Engine::Ref<Engine::Transform> second;
    float timer = 0;

private:
    // All three hands every time, so the clock is never a minute behind.
    void ShowTime();
};

}  // namespace BasicScript::Component
