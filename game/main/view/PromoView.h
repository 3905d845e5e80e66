#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/main/view/BaseView.h"
#include "game/main/view/PromoAppList.h"

namespace BasicScript::Component {
class WWWImage;
}
namespace Game::Main::Controller {
class SceneController;
}

namespace Game::Main::View {

// The page of the maker's other apps, built from the list the title view
// downloaded; installed apps come last and show another button.
class PromoView : public BaseView {
public:
    explicit PromoView(Controller::SceneController* clr);

    void OnLoaded() override;

    // A failing query is logged; the names read before it are kept.
    static std::vector<std::string> GetAllApps();
    static bool IsInstallApp(const std::string& name, const std::vector<std::string>& allApps);
    // The icons load one after another: each finished download starts the next.
    void IconLoadComplete(BasicScript::Component::WWWImage& loader);

    Controller::SceneController* clr;
    Engine::Ref<Engine::Transform> btnClose;
    Engine::Ref<Engine::Transform> content;
    std::vector<Engine::Ref<BasicScript::Component::WWWImage>> iconLoaders;

private:
    void BuildRows();
    static std::vector<PromoApp> InstalledLast(std::vector<PromoApp> apps);
    void BuildRow(int index, const PromoApp& app, const Engine::Transform& demo, Engine::Transform& list);
    void AddIconLoader(const Engine::Transform& row, const std::string& icon);
    void StartNextIcon();
    void OnBtnCloseClick();
    void OnRowClick(const std::string& url);
};

}  // namespace Game::Main::View
