#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

// A figure whose arms sway on a sine of the time it has been running.
class MapViewAnimAItem : public Engine::Component {
public:
    static constexpr float LEFT_AMPLITUDE = 20;
    static constexpr float RIGHT_AMPLITUDE = 4;

    void OnStart() override;
    void Tick() override;

    Engine::Ref<Engine::Transform> leftHand;
    Engine::Ref<Engine::Transform> rightHand;
    float animTimer = 0;
};

}  // namespace BasicScript::Component
