/*
 * Swings an object after a click, using a sine whose phase is curVal and whose height is
 * shakeAngle. Touch resets all the swing state, and LateTick advances the phase, lets the current
 * stage check for its end, then shows the angle.
 */
#include "game/components/mapview/MapViewSwingItem.h"
#include "game/core/const/AudioConst.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/components/UIEventSystem.h"
#include "game/managers/AudioManager.h"

namespace BasicScript::Component {

void MapViewSwingItem::OnStart() {
    swing = GetTransform();
    Engine::Ref<MapViewSwingItem> self(this);
    Game::Core::UIEventSystem::Get(*GetGameObject())
        ->AddEventListener(Engine::PointerEventKind::PointerClick, [self](const Engine::PointerEventData&) {
            if (self) self->Touch();
        });
}

void MapViewSwingItem::Touch() {
    if (isShake) return;
    Game::Manager::AudioManager::Instance()->PlaySound(Game::Const::AudioConst::BTN_1);
    isShake = true;
    shakeStage = 0;
    shakeAngle = SHAKE_ANGLE;
    // Starting at pi sends the first movement the other way, and the opening stage, which ends at
    // 2 pi, then lasts half as long.
    curVal = Engine::Random::Main().RangeInclusive(0, 1) == 1 ? std::numbers::pi_v<float> : 0;
    nextIndex = 0;
}

void MapViewSwingItem::LateTick() {
    if (!isShake) return;
    // A smaller angle speeds up the phase: 4 a second at 10 degrees, 5 at 8 degrees. shakeAngle
    // can't be 0 here, as it becomes 0 only together with isShake turning false.
    curVal += SPEED * Engine::Time::GetDeltaTime() * (SHAKE_ANGLE / shakeAngle);
    if (shakeStage == 0) {
        EndFullSwing();
    } else {
        EndHalfSwing();
    }
    curSinVal = std::sin(curVal);
    if (swing) swing->SetLocalRotationZ(shakeAngle * curSinVal);
}

void MapViewSwingItem::EndFullSwing() {
    if (curVal < 2 * std::numbers::pi_v<float>) return;
    curVal = 0;
    shakeStage = 1;
}

void MapViewSwingItem::EndHalfSwing() {
    // With nextIndex at 0 the first check passes at once and damps 10 to 8; later ones pass at pi,
    // 2 pi and so on.
    const float end = nextIndex * std::numbers::pi_v<float>;
    if (curVal < end) return;
    curVal = end;
    ++nextIndex;
    // An angle of 1.07 is damped to 0.86 and goes on; 0.86 would give 0.69, so the swing stops,
    // and the zero angle makes LateTick set the rotation to 0.
    if (shakeAngle * DAMPING <= REST_ANGLE) {
        shakeAngle = 0;
        isShake = false;
    } else {
        shakeAngle *= DAMPING;
    }
}

}  // namespace BasicScript::Component
