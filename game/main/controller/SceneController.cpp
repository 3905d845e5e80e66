/*
 * Runs each change of place as a sequence behind the curtain. ChangeScene opens the loading view
 * and stops there; its appear event leads to ShowTarget, which saves and clears the old place and
 * opens the target. Success arrives through OnViewOpen for views or OnSceneInitComplete for scenes
 * and lets the curtain close; failure goes through TargetFailed to FallBack a frame later.
 * loadingView doubles as the sign that a change is under way, while sceneBuilding, targetFailed
 * and fallingBack keep late or repeated failures in order. Other handlers pass global events on to
 * the scene and the views.
 */
#include "game/main/controller/SceneController.h"

#include "engine/ui/ErrorScreen.h"
#include "game/core/Client.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/GlobalEventSystem.h"
#include "game/core/LoadEvent.h"
#include "game/core/Trace.h"
#include "game/main/GameEvent.h"
#include "game/main/ViewEvent.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/GameView.h"
#include "game/main/view/LoadingView.h"
#include "game/main/view/MainView.h"
#include "game/main/view/MapView.h"
#include "game/main/view/MessageView.h"
#include "game/main/view/PromoView.h"
#include "game/main/view/ValidationView.h"
#include "game/managers/CameraManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UIManager.h"

namespace Game::Main::Controller {

using Core::EventObjectHandler;
using Event::GameEvent;
using Event::LoadEvent;

namespace {
constexpr float CURTAIN_APPEAR_SPEED = 1.0f;
}

SceneController::SceneController() {
    BindGlobalEvents();
    model = Model::SceneModel::Instance();
    scene = View::Scene::Instance();
    scene->clr = this;
    cameraManager = Manager::CameraManager::Instance();
    cameraManager->Bind(GameEvent::CAMERA_POS_CHANGED, EventObjectHandler(this, &SceneController::OnCameraPosChange));
    saveManager = Manager::SaveManager::Instance();
    // Comes before LoadArchiveData, so that an archive of another version is reset before it is
    // read, and after saveManager and model are set, since it uses both.
    CheckGameVersion();
    uiManager = Manager::UIManager::Instance();
    ChangeScene(SceneType::MAIN_VIEW);
    model->LoadArchiveData();
}

// Takes back each binding made in the constructor, with handlers built from the same object and
// method, so that no later event reaches a controller that is gone.
SceneController::~SceneController() {
    using Core::GlobalEventSystem;
    GlobalEventSystem::UnBind(GameEvent::CHANGE_SCENE_BY_ELEVATOR,
                              EventObjectHandler(this, &SceneController::OnChangeSceneByElevator));
    GlobalEventSystem::UnBind(GameEvent::OPEN_CLOSE_LAMP, EventObjectHandler(this, &SceneController::OnOpenCloseLamp));
    GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, EventObjectHandler(this, &SceneController::OnRemoveItem));
    GlobalEventSystem::UnBind(GameEvent::CAN_TOUCH_SCENE, EventObjectHandler(this, &SceneController::OnCanTouchScene));
    GlobalEventSystem::UnBind(GameEvent::CAN_TOUCH_UI, EventObjectHandler(this, &SceneController::OnCanTouchUI));
    GlobalEventSystem::UnBind(GameEvent::SAVE_DATA_FAILED,
                              EventObjectHandler(this, &SceneController::OnSaveDataFailed));
    cameraManager->UnBind(GameEvent::CAMERA_POS_CHANGED, EventObjectHandler(this, &SceneController::OnCameraPosChange));
    // Another controller may have put itself here since; its link must stay.
    if (scene->clr == this) scene->clr = nullptr;
    for (auto* view : {static_cast<View::BaseView*>(mainView.get()), static_cast<View::BaseView*>(gameView.get()),
                       static_cast<View::BaseView*>(mapView.get()), static_cast<View::BaseView*>(loadingView.get()),
                       static_cast<View::BaseView*>(messageView.get()), static_cast<View::BaseView*>(promoView.get()),
                       static_cast<View::BaseView*>(validationView.get())}) {
        if (view) view->Destroy();
    }
}

void SceneController::BindGlobalEvents() {
    using Core::GlobalEventSystem;
    GlobalEventSystem::Bind(GameEvent::CHANGE_SCENE_BY_ELEVATOR,
                            EventObjectHandler(this, &SceneController::OnChangeSceneByElevator));
    GlobalEventSystem::Bind(GameEvent::OPEN_CLOSE_LAMP, EventObjectHandler(this, &SceneController::OnOpenCloseLamp));
    GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, EventObjectHandler(this, &SceneController::OnRemoveItem));
    GlobalEventSystem::Bind(GameEvent::CAN_TOUCH_SCENE, EventObjectHandler(this, &SceneController::OnCanTouchScene));
    GlobalEventSystem::Bind(GameEvent::CAN_TOUCH_UI, EventObjectHandler(this, &SceneController::OnCanTouchUI));
    GlobalEventSystem::Bind(GameEvent::SAVE_DATA_FAILED, EventObjectHandler(this, &SceneController::OnSaveDataFailed));
}

// Only a stored version of another layout erases the archive: a missing or unreadable
// preferences file reads as no version and must not cost the player's world.
void SceneController::CheckGameVersion() {
    const bool stored = saveManager->HasGameVersion();
    if (stored && saveManager->GetGameVersion() == GAME_VERSION) return;
    saveManager->SetGameVersion(GAME_VERSION);
    if (stored) model->ResetArchiveData();
}

void SceneController::ChangeScene(SceneType type) {
    // A second request during a change would reuse the curtain half-way through its fade.
    if (loadingView) {
        Trace::Log("a change of place is under way; the request is dropped");
        return;
    }
    sceneType = type;
    targetFailed = false;
    // Input stops as soon as the change is accepted, and touches in progress are let go, so that
    // nothing is dragged while the curtain fades in.
    scene->canTouch = false;
    scene->ReleaseAllTouch();
    loadingView = std::make_shared<View::LoadingView>(this);
    loadingView->Bind(GameEvent::LOADING_VIEW_APPEAR, EventObjectHandler(this, &SceneController::OnLoadingViewAppear));
    // Bound before Open, so that a failure during opening is heard too.
    loadingView->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &SceneController::OnViewLoadFailed));
    loadingView->IsAppear(true, CURTAIN_APPEAR_SPEED);
    loadingView->Open();
}

void SceneController::OnLoadingViewAppear(Core::BaseEvent&) { ShowTarget(true); }

void SceneController::ShowTarget(bool saveLeftScene) {
    // Saving has to come before ClearScene, while the scene still holds its items.
    if (saveLeftScene) scene->SaveMapArchive();
    scene->isGameStart = false;
    scene->ClearScene();
    OCMainView(false);
    OCMapView(false);
    OCGameView(false);
    OCValidationView(false, true, 0);
    OpenTarget();
}

void SceneController::OpenTarget() {
    const int type = static_cast<int>(sceneType);
    if (sceneType == SceneType::MAIN_VIEW) {
        OCMainView(true);
    } else if (sceneType == SceneType::MAP_VIEW) {
        OCMapView(true);
    } else if (IsSceneTarget()) {
        // Set before the view opens: if the game view fails to load, TargetFailed then only
        // records it, and the fallback waits until the scene has reported back.
        sceneBuilding = true;
        OCGameView(true);
        // Map ids start at 1 and the config list at 0, so SCENE_3 takes mapConfig[2].
        scene->InitMap(model->mapConfig[type - 1]);
    }
}

bool SceneController::IsSceneTarget() const {
    const int type = static_cast<int>(sceneType);
    return type >= static_cast<int>(SceneType::SCENE_1) && type <= static_cast<int>(SceneType::SCENE_5);
}

View::BaseView* SceneController::TargetView() const {
    if (!loadingView) return nullptr;
    if (sceneType == SceneType::MAIN_VIEW) return mainView.get();
    if (sceneType == SceneType::MAP_VIEW) return mapView.get();
    return IsSceneTarget() ? gameView.get() : nullptr;
}

template <typename ViewType>
void SceneController::MakeView(std::shared_ptr<ViewType>& view, bool announcesOpen) {
    // A view kept by Close(false) is reused as it is; leaving here avoids binding its handlers a
    // second time.
    if (view) return;
    view = std::make_shared<ViewType>(this);
    // The game view passes false, as its target is ready only when the scene reports its build
    // complete.
    if (announcesOpen) view->Bind(Event::ViewEvent::VIEW_OPEN, EventObjectHandler(this, &SceneController::OnViewOpen));
    view->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &SceneController::OnViewLoadFailed));
}

template <typename ViewType>
void SceneController::OpenView(std::shared_ptr<ViewType>& view, bool announcesOpen) {
    MakeView(view, announcesOpen);
    view->Open();
}

template <typename ViewType>
void SceneController::DestroyView(std::shared_ptr<ViewType>& view) {
    if (!view) return;
    view->Destroy();
    view.reset();
}

void SceneController::OCMainView(bool val) {
    if (val) {
        OpenView(mainView, true);
    } else {
        DestroyView(mainView);
    }
}

void SceneController::OCMapView(bool val) {
    if (val) {
        OpenView(mapView, true);
    } else {
        DestroyView(mapView);
    }
}

void SceneController::OCGameView(bool val) {
    if (val) {
        OpenView(gameView, false);
    } else {
        DestroyView(gameView);
    }
}

void SceneController::OCMessageView(bool val) {
    if (val) {
        OpenView(messageView, false);
    } else {
        DestroyView(messageView);
    }
}

void SceneController::OCPromoView(bool val, bool isDestory) {
    if (val) {
        OpenView(promoView, true);
    } else if (isDestory) {
        DestroyView(promoView);
    } else if (promoView) {
        promoView->Close(false);
    }
}

void SceneController::OCValidationView(bool val, bool isDestory, int type) {
    if (val) {
        MakeView(validationView, true);
        // The type is set between making and opening, which is why OpenView is not used here.
        validationView->validationType = type;
        validationView->Open();
    } else if (isDestory) {
        DestroyView(validationView);
    } else if (validationView) {
        validationView->Close(false);
    }
}

// Emptying loadingView is what lets ChangeScene accept the next request.
void SceneController::DestroyLoadingView() { DestroyView(loadingView); }

void SceneController::OnViewOpen(Core::BaseEvent&) {
    // A view may still open after the target was given up; it must not lift the curtain before
    // FallBack has run.
    if (!targetFailed) TargetReady();
}

void SceneController::OnSceneInitComplete() {
    sceneBuilding = false;
    // A failure reported during the build was only noted, so it is acted on now.
    if (targetFailed) {
        TargetFailed();
    } else {
        TargetReady();
    }
}

void SceneController::OnSceneInitFailed(const std::string& failure) {
    sceneBuilding = false;
    Engine::ErrorScreen::Show(failure, lastShown.has_value());
    TargetFailed();
}

void SceneController::OnViewLoadFailed(Core::BaseEvent& evt) {
    const auto* view = static_cast<View::BaseView*>(evt.sender);
    const bool isTarget = view == TargetView();
    Engine::ErrorScreen::Show(view->GetLoadFailure(), !isTarget || lastShown.has_value());
    // A view that fails beside the target, such as the message view, is reported but does not undo
    // the change.
    if (isTarget) TargetFailed();
}

void SceneController::TargetReady() {
    if (loadingView) {
        loadingView->isClosing = true;
        // Recorded only while there is a curtain, so a popup opened later leaves the place to fall
        // back to alone.
        lastShown = sceneType;
    }
    if (gameView) gameView->SetMaskVisible(false);
}

void SceneController::TargetFailed() {
    // Kept even when the function returns early: it holds back OnViewOpen and is what
    // OnSceneInitComplete checks.
    targetFailed = true;
    // A scene still building finishes first: clearing it half-way would leave its loads running.
    if (sceneBuilding || fallingBack || !Client::Instance) return;
    // Held until FallBack runs, so that several failures of one target start a single task.
    fallingBack = true;
    Client::Instance->StartTask(FallBackNextFrame(this));
}

// The pointer is compared with the running controller before it is used, since this controller may
// be destroyed during the wait.
Engine::Task SceneController::FallBackNextFrame(SceneController* controller) {
    co_await Engine::NextFrame{};
    // Tests drop controllers; only the running one goes back.
    if (Client::Instance && Client::Instance->sceneClr.get() == controller) controller->FallBack();
}

void SceneController::FallBack() {
    // Both flags are cleared before ShowTarget, so that a failure of the place gone back to can be
    // handled in turn.
    fallingBack = false;
    targetFailed = false;
    // If SCENE_2 fails after MAP_VIEW was shown, the map view opens again; should that fail too,
    // sceneType equals lastShown and the curtain lifts instead of trying forever.
    if (lastShown && *lastShown != sceneType) {
        sceneType = *lastShown;
        // No saving here: the place left was already saved when the curtain had appeared.
        ShowTarget(false);
    } else if (loadingView) {
        // Nothing to go back to: the curtain lifts over what there is, and input comes back.
        loadingView->isClosing = true;
    }
}

void SceneController::SaveSceneArchive() {
    if (scene) scene->SaveMapArchive();
}

void SceneController::Tick() { scene->Tick(); }

void SceneController::LateTick() { scene->LateTick(); }

void SceneController::ReleaseAllTouch() { scene->ReleaseAllTouch(); }

void SceneController::OnCameraPosChange(Core::BaseEvent& evt) {
    if (scene) scene->OnCameraChange(evt.parameters.AsFloat());
}

void SceneController::OnChangeSceneByElevator(Core::BaseEvent& evt) {
    // ChangeScene would drop the request as well, but isElevatorTransfer must not be set for a
    // ride that does not happen.
    if (loadingView) return;
    model->isElevatorTransfer = true;
    ChangeScene(static_cast<SceneType>(evt.parameters.AsInt()));
}

void SceneController::OnOpenCloseLamp(Core::BaseEvent& evt) {
    const Core::EventParameter& parameters = evt.parameters;
    const std::uint32_t index = parameters.At(0).AsUInt();
    if (parameters.At(1).AsBool()) {
        // The third parameter is read only for opening, so a closing event can do without it.
        scene->OpenLamp(index, parameters.At(2).AsFloat());
    } else {
        scene->CloseLamp(index);
    }
}

void SceneController::OnRemoveItem(Core::BaseEvent& evt) {
    scene->RemoveItem(scene->GetItem(evt.parameters.AsUInt()), true);
}

void SceneController::OnCanTouchScene(Core::BaseEvent& evt) { scene->canTouch = evt.parameters.AsBool(); }

void SceneController::OnCanTouchUI(Core::BaseEvent& evt) {
    // A visible mask stands for a UI that cannot be touched, hence the negation.
    if (gameView) gameView->SetMaskVisible(!evt.parameters.AsBool());
}

void SceneController::OnSaveDataFailed(Core::BaseEvent&) { OCMessageView(true); }

}  // namespace Game::Main::Controller
