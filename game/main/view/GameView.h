#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/components/ButtonObject.h"
#include "game/main/view/BaseView.h"

namespace Game::Main::Controller {
class SceneController;
}

namespace Game::Main::View {

// The overlay of a scene: the back button to the map view and an input mask
// that covers it until the scene is built.
class GameView : public BaseView {
public:
    static constexpr float MIN_SCALE = 1.0f;
    static constexpr float MAX_SCALE = 1.25f;

    explicit GameView(Controller::SceneController* clr);

    void OnLoaded() override;
    // Also before the layout exists: a scene can finish building first.
    void SetMaskVisible(bool value);

    Controller::SceneController* clr;
    Engine::Ref<Engine::GameObject> btnBack;
    Engine::Ref<BasicScript::Component::ButtonObject> btnBackObj;
    Engine::Ref<Engine::GameObject> mask;

private:
    std::optional<bool> maskVisible;

    void OnBtnBackDown();
    void OnBtnBackRelease();
    void OnBtnBackClick();
};

}  // namespace Game::Main::View
