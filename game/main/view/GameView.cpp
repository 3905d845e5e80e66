/*
 * Wires the back button and the mask of a scene overlay once the layout is built. Pointer events
 * scale the button and play its sound, while the click asks the scene controller for the map view.
 * The mask state is remembered apart from the mask object, so it can be set at any time.
 */
#include "game/main/view/GameView.h"
#include "game/core/const/AudioConst.h"

#include "game/components/UIEventSystem.h"
#include "game/main/controller/SceneController.h"
#include "game/managers/AudioManager.h"

namespace Game::Main::View {

using Engine::PointerEventKind;

GameView::GameView(Controller::SceneController* clr) : BaseView("prefabs/ui/gameview", "GameView"), clr(clr) {}

void GameView::OnLoaded() {
    if (Engine::Transform* back = GetChild("BtnBack")) {
        btnBack = back->GetGameObject();
        btnBackObj = btnBack->AddComponent<BasicScript::Component::ButtonObject>();
        btnBackObj->InitParams(MAX_SCALE, MAX_SCALE, MIN_SCALE, MIN_SCALE);
        auto* events = Core::UIEventSystem::Get(*btnBack);
        events->AddEventListener(PointerEventKind::PointerDown, Handler(&GameView::OnBtnBackDown));
        events->AddEventListener(PointerEventKind::PointerExit, Handler(&GameView::OnBtnBackRelease));
        // Exit and up share one handler, so a finger that slides off the button also shrinks it
        // back.
        events->AddEventListener(PointerEventKind::PointerUp, Handler(&GameView::OnBtnBackRelease));
        events->AddEventListener(PointerEventKind::PointerClick, Handler(&GameView::OnBtnBackClick));
    }
    if (Engine::Transform* cover = GetChild("Mask")) mask = cover->GetGameObject();
    // Applies a state requested before the mask existed; with no request so far, the mask stays as
    // the layout has it.
    if (maskVisible) SetMaskVisible(*maskVisible);
}

void GameView::SetMaskVisible(bool value) {
    maskVisible = value;
    if (mask) mask->SetActive(value);
}

void GameView::OnBtnBackDown() {
    btnBackObj->ZoomIn();
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::BTN_1, 0);
}

void GameView::OnBtnBackRelease() { btnBackObj->ZoomOut(); }

void GameView::OnBtnBackClick() { clr->ChangeScene(Controller::SceneType::MAP_VIEW); }

}  // namespace Game::Main::View
