/*
 * Alternates between waiting and blinking, with blinkTimer counting down in the first phase and up
 * from 0 to 1 in the second. Derived classes drive it through Blink.
 */
#include "game/components/mapview/MapViewBlinker.h"

#include "engine/core/Random.h"

namespace BasicScript::Component {

float MapViewBlinker::EyeScale(float timer) {
    const float closing = timer <= 0.5f ? timer : 1 - timer;
    // At 0.25 the eye is half closed, 1 - 0.9 * 0.5 = 0.55; at 0.5 it is down to CLOSED_SCALE.
    return 1 - (1 - CLOSED_SCALE) * closing / 0.5f;
}

void MapViewBlinker::Blink(float deltaTime) {
    if (!isBlink) {
        blinkTimer -= deltaTime;
        if (blinkTimer > 0) return;
        isBlink = true;
        blinkTimer = 0;
        return;
    }
    // At BLINK_SPEED 5 the blink lasts 0.2 s.
    blinkTimer += BLINK_SPEED * deltaTime;
    if (blinkTimer < 1) {
        SetEyeScale(EyeScale(blinkTimer));
        return;
    }
    SetEyeScale(1);
    isBlink = false;
    RestartCountdown();
}

void MapViewBlinker::RestartCountdown() { blinkTimer = Engine::Random::Main().RangeInclusive(MIN_WAIT, MAX_WAIT); }

void MapViewBlinker::SetEyeScale(float value) {
    if (!eye) return;
    Engine::Vector3 scale = eye->GetLocalScale();
    scale.y = value;
    eye->SetLocalScale(scale);
}

}  // namespace BasicScript::Component
