#pragma once

#include "game/main/view/BaseView.h"

namespace Game::Main::Controller {
class SceneController;
}

namespace Game::Main::View {

// Says that saving did not work; its confirm button closes it.
class MessageView : public BaseView {
public:
    explicit MessageView(Controller::SceneController* clr);

    void OnLoaded() override;

    Controller::SceneController* clr;

private:
    void OnBtnConfirmClick();
};

}  // namespace Game::Main::View
