#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/main/view/BaseView.h"

namespace Game::Main::Controller {
class SceneController;
}

namespace Game::Main::View {

// The curtain over every change of place: fades in, announces
// "game.loading_view_appear" when opaque, waits for its closing mark, fades
// out and hands scene input back. It takes the pointer while it is up.
class LoadingView : public BaseView {
public:
    explicit LoadingView(Controller::SceneController* clr);

    // Fading in restarts from transparent with a fresh icon and clears a closing mark left by an earlier target.
    void IsAppear(bool val, float speed);
    void OnLoaded() override;
    // Without its layout the change goes through uncovered rather than never.
    void OnLoadFailed() override;
    void RandomIcon();

    Controller::SceneController* clr;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> iconTrans;
    Engine::Ref<Engine::CanvasGroup> iconCanvas;
    bool isAppear = false;
    bool isClosing = false;
    float canvasAlpha = 1;
    float iconAlpha = 1;
    float appearSpeed = 0;

private:
    static Engine::Task MainLoop(std::weak_ptr<LoadingView> weak);
    // False once the curtain is gone.
    bool Step();
    void SetCanvasAlpha(float value);
    void SetIconAlpha(float value);
};

}  // namespace Game::Main::View
