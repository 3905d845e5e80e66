#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/BaseEvent.h"
#include "game/main/controller/BaseController.h"
#include "game/main/controller/SceneType.h"
#include "game/main/view/Scene.h"

namespace Game::Main::Model {
class SceneModel;
}
namespace Game::Main::View {
class BaseView;
class GameView;
class LoadingView;
class MainView;
class MapView;
class MessageView;
class PromoView;
class ValidationView;
}  // namespace Game::Main::View
namespace Game::Manager {
class CameraManager;
class SaveManager;
class UIManager;
}  // namespace Game::Manager

namespace Game::Main::Controller {

// Decides what the player sees: the title view, the map view or a scene.
// Every change of place goes through ChangeScene, behind the loading curtain.
// A target that cannot be loaded is said on the error screen, and the curtain
// goes back to the last place that was shown, or lifts when there is none.
class SceneController : public BaseController, public View::SceneBuildListener {
public:
    static constexpr const char* GAME_VERSION = "1.0";

    SceneController();
    // The run's controller lives as long as the start-up component; tests make and drop several.
    ~SceneController() override;

    void BindGlobalEvents() override;
    // Refused while a change is under way, from the request to the end of the curtain's fade-out.
    void ChangeScene(SceneType type);

    void OCMainView(bool val);
    void OCMapView(bool val);
    void OCGameView(bool val);
    void OCMessageView(bool val);
    // A close without destroying hides the view and keeps it for the next opening.
    void OCPromoView(bool val, bool isDestory);
    void OCValidationView(bool val, bool isDestory, int type);
    // The curtain has faded out.
    void DestroyLoadingView();

    void OnSceneInitComplete() override;
    void OnSceneInitFailed(const std::string& failure) override;
    void SaveSceneArchive();
    // Per frame and on losing focus, from the start-up component.
    void Tick();
    void LateTick();
    void ReleaseAllTouch();

    Model::SceneModel* model = nullptr;
    View::Scene* scene = nullptr;
    std::shared_ptr<View::MainView> mainView;
    std::shared_ptr<View::GameView> gameView;
    std::shared_ptr<View::MapView> mapView;
    std::shared_ptr<View::LoadingView> loadingView;
    std::shared_ptr<View::MessageView> messageView;
    std::shared_ptr<View::PromoView> promoView;
    std::shared_ptr<View::ValidationView> validationView;
    Manager::CameraManager* cameraManager = nullptr;
    Manager::SaveManager* saveManager = nullptr;
    Manager::UIManager* uiManager = nullptr;
    SceneType sceneType = SceneType::MAIN_VIEW;
    // The place of the last change whose target was shown; none until the first.
    std::optional<SceneType> lastShown;

private:
    void OnLoadingViewAppear(Core::BaseEvent& evt);
    void OnViewOpen(Core::BaseEvent& evt);
    void OnViewLoadFailed(Core::BaseEvent& evt);
    void OnCameraPosChange(Core::BaseEvent& evt);
    void OnChangeSceneByElevator(Core::BaseEvent& evt);
    void OnOpenCloseLamp(Core::BaseEvent& evt);
    void OnRemoveItem(Core::BaseEvent& evt);
    void OnCanTouchScene(Core::BaseEvent& evt);
    void OnCanTouchUI(Core::BaseEvent& evt);
    void OnSaveDataFailed(Core::BaseEvent& evt);
    void CheckGameVersion();
    // Behind the opaque curtain: clears the place left and opens the target.
    void ShowTarget(bool saveLeftScene);
    void OpenTarget();
    bool IsSceneTarget() const;
    // The view the target needs, or null when no change is under way.
    View::BaseView* TargetView() const;
    void TargetReady();
    void TargetFailed();
    // On the next frame, outside the loader whose failure started it.
    static Engine::Task FallBackNextFrame(SceneController* controller);
    void FallBack();
    template <typename ViewType>
    void MakeView(std::shared_ptr<ViewType>& view, bool announcesOpen);
    template <typename ViewType>
    void OpenView(std::shared_ptr<ViewType>& view, bool announcesOpen);
    template <typename ViewType>
    void DestroyView(std::shared_ptr<ViewType>& view);

    bool sceneBuilding = false;
    bool targetFailed = false;
    bool fallingBack = false;
};

}  // namespace Game::Main::Controller
