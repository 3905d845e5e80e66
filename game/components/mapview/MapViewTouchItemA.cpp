/*
 * Wiggles an object after a click. Touch sets the strength and direction, LateTick advances the
 * phase and shows the angle, and EndHalfSwing runs each time the phase passes pi, weakening and
 * reversing the movement until no strength is left. At SPEED 10 the five half swings take about
 * 1.57 s.
 */
#include "game/components/mapview/MapViewTouchItemA.h"
#include "game/core/const/AudioConst.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/components/UIEventSystem.h"
#include "game/managers/AudioManager.h"

namespace BasicScript::Component {

void MapViewTouchItemA::OnStart() {
    Engine::Ref<MapViewTouchItemA> self(this);
    Game::Core::UIEventSystem::Get(*GetGameObject())
        ->AddEventListener(Engine::PointerEventKind::PointerClick, [self](const Engine::PointerEventData&) {
            if (self) self->Touch();
        });
}

void MapViewTouchItemA::Touch() {
    if (isPlayAnim) return;
    Game::Manager::AudioManager::Instance()->PlaySound(Game::Const::AudioConst::BTN_1);
    isPlayAnim = true;
    isUp = true;
    difVal = START_STRENGTH;
    animTimer = 0;
}

void MapViewTouchItemA::LateTick() {
    if (!isPlayAnim) return;
    animTimer += SPEED * Engine::Time::GetDeltaTime();
    // A long frame may pass more than one half swing.
    while (isPlayAnim && animTimer >= std::numbers::pi_v<float>) EndHalfSwing();
    // The phase stays within 0 to pi, where the sine isn't negative, so isUp alone decides the
    // side.
    tempVal = (isUp ? difVal : -difVal) * std::sin(animTimer);
    GetTransform()->SetLocalRotationZ(tempVal);
}

void MapViewTouchItemA::EndHalfSwing() {
    // The surplus carries over into the next half swing: 3.3 leaves about 0.16.
    animTimer -= std::numbers::pi_v<float>;
    difVal -= 1;
    isUp = !isUp;
    if (difVal > 0) return;
    // The fifth half swing takes the strength from 1 to 0. Clearing the values here makes the
    // caller's last rotation 0, so the object ends upright.
    difVal = 0;
    animTimer = 0;
    isPlayAnim = false;
}

}  // namespace BasicScript::Component
