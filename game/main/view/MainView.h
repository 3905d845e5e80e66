#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/main/view/BaseView.h"

namespace Game::Main::Controller {
class SceneController;
}

namespace Game::Main::View {

// The title view: the logo, a pulsing start button that leads to the map
// view, and a recommend button shown once a promotion has been fetched.
class MainView : public BaseView {
public:
    static constexpr float MIN_LOGO_X = -20;
    static constexpr float MAX_LOGO_X = 20;
    static constexpr float MIN_BG_ICON_X = -30;
    static constexpr float MAX_BG_ICON_X = 30;
    static constexpr float BTN_START_MIN_VAL = 0.9f;
    static constexpr float BTN_START_MAX_VAL = 1.1f;
    static constexpr float BTN_START_TARGET_VAL = 1.3f;

    explicit MainView(Controller::SceneController* clr);

    void OnLoaded() override;
    void OnBtnStartDown();
    void OnBtnRecommendClick();
    void SetGameObjectScale(Engine::Transform* object, float value);

    Controller::SceneController* clr;
    Engine::Ref<Engine::GameObject> mask;
    Engine::Ref<Engine::Transform> logo;
    float logoAnimTimer = 0.5f;
    bool isLogoMoveLeft = false;
    Engine::Ref<Engine::Transform> bgIcon;
    Engine::Ref<Engine::Transform> btnStart;
    float startAnimTimer = 0.5f;
    bool isStartAnimZoomOut = false;
    bool isStartAnimPlaying = true;
    bool isBtnRecommendShow = false;
    float btnRecomendAnimTimer = 0;
    bool isBtnRecommendAppear = false;
    Engine::Ref<Engine::Transform> btnRecommend;
    Engine::Ref<Engine::Image> recomendImage;

private:
    static Engine::Task MainLoop(std::weak_ptr<MainView> weak);
    static Engine::Task BtnStartZoomIn(std::weak_ptr<MainView> weak);
    static Engine::Task BtnStartZoomOut(std::weak_ptr<MainView> weak);
    static Engine::Task DownLoadPromo(std::weak_ptr<MainView> weak);
    // Null once the view is gone or destroyed.
    void AnimateLogo(float dt);
    void AnimateBtnRecommend(float dt);
    void AnimateBtnStart(float dt);
    // False, changing nothing, when the picture, the button or its image is missing.
    bool ShowBtnRecommend(const std::shared_ptr<Engine::Texture>& picture, Engine::Vector2 pos);
};

}  // namespace Game::Main::View
