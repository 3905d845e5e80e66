#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

// The blinking shared by the map view's faces: a countdown of a few seconds,
// then the eye squeezes flat and opens again.
class MapViewBlinker : public Engine::Component {
public:
    static constexpr float BLINK_SPEED = 5;
    static constexpr float CLOSED_SCALE = 0.1f;
    static constexpr int MIN_WAIT = 3;
    static constexpr int MAX_WAIT = 4;

    // The eye's y scale at a point of the blink, the timer running 0..1.
    static float EyeScale(float timer);

    Engine::Ref<Engine::Transform> eye;
    bool isBlink = false;
    float blinkTimer = 0;

protected:
    void Blink(float deltaTime);
    void RestartCountdown();

private:
    void SetEyeScale(float value);
};

}  // namespace BasicScript::Component
