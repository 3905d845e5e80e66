/*
 * Shows a message page whose confirm button asks the scene controller to close it; the button is
 * wired in OnLoaded, and a layout without it is simply left unwired.
 */
#include "game/main/view/MessageView.h"

#include "engine/ui/Button.h"
#include "game/main/controller/SceneController.h"

namespace Game::Main::View {

MessageView::MessageView(Controller::SceneController* clr)
    : BaseView("prefabs/ui/messageview", "MessageView"), clr(clr) {}

void MessageView::OnLoaded() {
    Engine::Transform* confirm = GetChild("BG/BtnConfirm");
    auto* button = confirm ? confirm->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
    if (button) button->AddClickListener(Handler(&MessageView::OnBtnConfirmClick));
}

void MessageView::OnBtnConfirmClick() { clr->OCMessageView(false); }

}  // namespace Game::Main::View
