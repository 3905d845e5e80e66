#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/components/ButtonObject.h"
#include "game/main/view/BaseView.h"

namespace Game::Main::Controller {
class SceneController;
}

namespace Game::Main::View {

// The adult check in front of the recommended apps: a birth year typed on a
// keypad opens the page only when it gives an adult age within a plausible span.
class ValidationView : public BaseView {
public:
    static constexpr int DEFAULT_MINIMUM_AGE = 18;
    static constexpr int DEFAULT_ACCEPTED_SPAN = 82;
    // The validation type that continues to the recommendations page.
    static constexpr int OPEN_PROMO = 3;

    explicit ValidationView(Controller::SceneController* clr);

    void OnLoaded() override;
    void OnNumClick(const std::string& key);
    // Nothing when the slots do not read as a decimal year.
    std::optional<int> GetYear() const;
    void ValidateAge(std::optional<int> year);

    Controller::SceneController* clr;
    std::vector<Engine::Ref<Engine::Text>> numTxts;
    int validationType = 0;
    int curNumIndex = 0;

private:
    void InitBtnClose();
    void InitYear();
    void InitNums();
    void OnBtnCloseDown();
    void OnBtnCloseRelease();
    void OnBtnCloseClick();
    void SetSlot(int index, const std::string& text);
    void SetLabel(const std::string& path, const std::string& text) const;
    void PlaceIcon(Engine::Vector2 start, float timer);
    static Engine::Task ResultAnim(std::weak_ptr<ValidationView> weak, bool passed);
    static Engine::Task ShakeIcon(std::weak_ptr<ValidationView> weak);
    // Null once the view is gone or destroyed.

    Engine::Ref<BasicScript::Component::ButtonObject> btnCloseObj;
    Engine::Ref<Engine::GameObject> mask;
    Engine::Ref<Engine::Transform> icon;
};

}  // namespace Game::Main::View
