/*
 * Blinks the eye through the base class and turns the light from its own running angle.
 */
#include "game/components/mapview/MapViewSunMoon.h"

#include "engine/core/Time.h"

namespace BasicScript::Component {

void MapViewSunMoon::OnStart() {
    eye = GetTransform()->Find("Eye");
    lightTrans = GetTransform()->Find("Light");
    RestartCountdown();
}

void MapViewSunMoon::Tick() {
    const float deltaTime = Engine::Time::GetDeltaTime();
    Blink(deltaTime);
    // At -10 degrees a second, a full turn takes 36 s.
    angle += LIGHT_SPEED * deltaTime;
    if (lightTrans) lightTrans->SetRotationZ(angle);
}

}  // namespace BasicScript::Component
