/*
 * Plays one turn of the button and swaps its two faces on the way. Touch starts the turn, Tick
 * advances it and flips isSun once, and ShowFace makes the active child match isSun.
 */
#include "game/components/mapview/MapViewBtnSunItem.h"
#include "game/core/const/AudioConst.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/components/mapview/MapViewSunMoon.h"
#include "game/managers/AudioManager.h"

namespace BasicScript::Component {

void MapViewBtnSunItem::OnStart() {
    swing = GetTransform();
    sun = GetTransform()->Find("Sun");
    moon = GetTransform()->Find("Moon");
    if (sun) sun->GetGameObject()->AddComponent<MapViewSunMoon>();
    if (moon) moon->GetGameObject()->AddComponent<MapViewSunMoon>();
    ShowFace();
}

void MapViewBtnSunItem::IsSun(bool value) {
    isSun = value;
    ShowFace();
}

bool MapViewBtnSunItem::Touch() {
    if (isPlayAnim) return false;
    isPlayAnim = true;
    // Cleared for each turn, so the coming one can swap the faces again.
    isChanged = false;
    animTimer = 0;
    Game::Manager::AudioManager::Instance()->PlaySound(Game::Const::AudioConst::BTN_1);
    return true;
}

void MapViewBtnSunItem::Tick() {
    if (!isPlayAnim || !swing) return;
    animTimer += TURN_SPEED * Engine::Time::GetDeltaTime();
    // The cap makes the last frame land on exactly -360, even when the timer overshoots to 1.03.
    swing->SetLocalRotationZ(-360 * std::min(animTimer, 1.0f));
    // The timer stays past SWAP_TIME for the rest of the turn, so isChanged is what limits the
    // swap to one.
    if (animTimer >= SWAP_TIME && !isChanged) {
        isChanged = true;
        IsSun(!isSun);
    }
    if (animTimer >= 1) isPlayAnim = false;
}

void MapViewBtnSunItem::ShowFace() {
    if (sun) sun->GetGameObject()->SetActive(isSun);
    if (moon) moon->GetGameObject()->SetActive(!isSun);
}

}  // namespace BasicScript::Component
