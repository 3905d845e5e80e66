/*
 * Drives the curtain with one per-frame task: OnLoaded starts MainLoop, which calls Step until the
 * view is gone. isAppear and isClosing pick the phase, and fading in goes first when both are set.
 * The two alphas are kept in fields as well as in the canvas groups, so a value set before the
 * layout is there is applied by OnLoaded. A finished fade-out and a failed load end alike: the
 * controller is told to destroy the view and canTouch is set again.
 */
#include "game/main/view/LoadingView.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Client.h"
#include "game/main/GameEvent.h"
#include "game/main/controller/SceneController.h"
#include "game/main/view/Scene.h"

namespace Game::Main::View {

namespace {
constexpr float FADE_OUT_SPEED = 2;
constexpr float CURTAIN_FADE_START = 0.4f;
}  // namespace

LoadingView::LoadingView(Controller::SceneController* clr)
    : BaseView("prefabs/ui/loadingview", "LoadingView"), clr(clr) {}

void LoadingView::IsAppear(bool val, float speed) {
    isAppear = val;
    if (val) {
        canvasAlpha = 0;
        appearSpeed = speed;
        isClosing = false;
        SetIconAlpha(1);
        RandomIcon();
    } else {
        canvasAlpha = 1;
    }
    SetCanvasAlpha(canvasAlpha);
}

void LoadingView::OnLoaded() {
    canvasGroup = layoutObject->GetComponent<Engine::CanvasGroup>();
    SetCanvasAlpha(canvasAlpha);
    iconTrans = GetChild("Icon");
    iconCanvas = iconTrans ? iconTrans->GetGameObject()->GetComponent<Engine::CanvasGroup>() : nullptr;
    SetIconAlpha(iconAlpha);
    RandomIcon();
    Client::Instance->StartTask(MainLoop(WeakSelf<LoadingView>()));
}

void LoadingView::OnLoadFailed() {
    // A listener may let go of the view, so this reference keeps the object valid for the check
    // after the event.
    std::shared_ptr<BaseView> keepAlive = shared_from_this();
    FireEvent(Event::GameEvent::LOADING_VIEW_APPEAR);
    if (IsDestroyed()) return;
    clr->DestroyLoadingView();
    Scene::Instance()->canTouch = true;
}

void LoadingView::RandomIcon() {
    if (!iconTrans || iconTrans->GetChildCount() == 0) return;
    const int shown = Engine::Random::Main().RangeExclusive(0, iconTrans->GetChildCount());
    for (int i = 0; i < iconTrans->GetChildCount(); ++i) iconTrans->GetChild(i)->GetGameObject()->SetActive(i == shown);
}

Engine::Task LoadingView::MainLoop(std::weak_ptr<LoadingView> weak) {
    while (true) {
        {
            // The reference ends with this block, before the wait, so the task does not keep the
            // view alive between frames.
            std::shared_ptr<LoadingView> view = weak.lock();
            if (!view || !view->Step()) co_return;
        }
        co_await Engine::EndOfFrame{};
    }
}

bool LoadingView::Step() {
    if (!layoutObject || IsDestroyed()) return false;
    // Views built behind the curtain are added after it; it stays in front of them.
    transform->SetAsLastSibling();
    const float dt = Engine::Time::GetDeltaTime();
    if (isAppear) {
        canvasAlpha += dt * appearSpeed;
        if (canvasAlpha >= 1) {
            canvasAlpha = 1;
            // Cleared before the event, so a fade-in announces itself once and a listener that
            // calls IsAppear keeps its new state.
            isAppear = false;
            SetCanvasAlpha(canvasAlpha);
            FireEvent(Event::GameEvent::LOADING_VIEW_APPEAR);
            return !IsDestroyed();
        }
        SetCanvasAlpha(canvasAlpha);
    } else if (isClosing) {
        if (iconAlpha > 0) SetIconAlpha(iconAlpha - FADE_OUT_SPEED * dt);
        if (iconAlpha < CURTAIN_FADE_START) {
            SetCanvasAlpha(canvasAlpha - FADE_OUT_SPEED * dt);
            if (canvasAlpha <= 0) {
                clr->DestroyLoadingView();
                Scene::Instance()->canTouch = true;
                return false;
            }
        }
    }
    return true;
}

void LoadingView::SetCanvasAlpha(float value) {
    canvasAlpha = value;
    if (canvasGroup) canvasGroup->SetAlpha(value);
}

void LoadingView::SetIconAlpha(float value) {
    iconAlpha = value;
    if (iconCanvas) iconCanvas->SetAlpha(value);
}

}  // namespace Game::Main::View
