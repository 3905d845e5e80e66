/*
 * Fills a scrolling page with one row per app and loads the row icons one at a time. OnLoaded
 * calls BuildRows, which parses the text held by the scene model, moves installed apps to the end
 * and copies the Demo row for each app. A row with an icon address queues a loader in iconLoaders;
 * only after the last row does StartNextIcon start the first, and a finished loader leaves the
 * queue and starts the next.
 */
#include "game/main/view/PromoView.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/platform/InstalledApps.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/components/UIEventSystem.h"
#include "game/components/WWWImage.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/PromoAppList.h"

namespace Game::Main::View {

using BasicScript::Component::WWWImage;

namespace {

constexpr float ROW_X = -300;
// Row i sits at y = -170 * i - 20: row 0 at -20, row 1 at -190, row 2 at -360.
constexpr float ROW_TOP = -20;
constexpr float ROW_HEIGHT = 170;
constexpr float LIST_MARGIN = 20;
constexpr float STAR_SPACING = 24;
const Engine::SettingKey PROMO_MAX_ROWS{"promoMaxRows", std::to_string(PromoAppList::DEFAULT_MAX_ROWS),
                                        "the most rows the recommendations page shows"};

// Activation comes last, so a copy of an inactive template shows up only once it is scaled and
// placed.
void Place(Engine::GameObject& object, Engine::Vector2 anchored) {
    object.GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* rect = Engine::RectTransform::Of(object)) rect->SetAnchoredPosition(anchored);
    object.SetActive(true);
}

void SetText(const Engine::Transform& row, const std::string& path, const std::string& text) {
    Engine::Transform* label = row.Find(path);
    if (auto* component = label ? label->GetGameObject()->GetComponent<Engine::Text>() : nullptr) {
        component->SetText(text);
    }
}

void SetShown(const Engine::Transform& row, const std::string& path, bool shown) {
    if (Engine::Transform* child = row.Find(path)) child->GetGameObject()->SetActive(shown);
}

// The template star is the first; the others are copies beside it.
void ShowStars(const Engine::Transform& row, int star) {
    Engine::Transform* stars = row.Find("Stars");
    Engine::Transform* first = stars ? stars->Find("0") : nullptr;
    if (!first) return;
    // Three stars add copies at x 24 and 48; 0 and 1 add none, and ReadStar's cap of 5 keeps this
    // to four copies.
    for (int i = 1; i < star; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(*first->GetGameObject(), stars);
        if (copy) Place(*copy, {STAR_SPACING * i, 0});
    }
}

}  // namespace

PromoView::PromoView(Controller::SceneController* clr) : BaseView("prefabs/ui/promoview", "PromoView"), clr(clr) {}

void PromoView::OnLoaded() {
    content = GetChild("Content");
    BuildRows();
    btnClose = GetChild("Content/BtnClose");
    if (btnClose) {
        Core::UIEventSystem::Get(*btnClose->GetGameObject())
            ->AddEventListener(Engine::PointerEventKind::PointerClick, Handler(&PromoView::OnBtnCloseClick));
    }
}

std::vector<std::string> PromoView::GetAllApps() {
    Engine::InstalledApps::Result result = Engine::InstalledApps::Query();
    if (!result.error.empty()) Engine::Log::Warning("the installed apps could not be read: " + result.error);
    return result.names;
}

bool PromoView::IsInstallApp(const std::string& name, const std::vector<std::string>& allApps) {
    return std::find(allApps.begin(), allApps.end(), name) != allApps.end();
}

void PromoView::BuildRows() {
    const std::string& text = Model::SceneModel::Instance()->promoTxt;
    if (text.empty()) return;
    const int maxRows = Engine::Settings::GetInt(PROMO_MAX_ROWS);
    // A negative setting would become a huge size_t, so it is raised to 0, which shows no rows.
    std::optional<std::vector<PromoApp>> list = PromoAppList::Read(text, static_cast<size_t>(std::max(0, maxRows)));
    if (!list) return;
    const std::vector<PromoApp> apps = InstalledLast(std::move(*list));
    Engine::Transform* listContent = GetChild("Content/ScrollView/Viewport/Content");
    Engine::Transform* demo = listContent ? listContent->Find("Demo") : nullptr;
    if (!demo) return;
    for (size_t i = 0; i < apps.size(); ++i) BuildRow(static_cast<int>(i), apps[i], *demo, *listContent);
    if (auto* rect = Engine::RectTransform::Of(*listContent->GetGameObject())) {
        // Three rows give a height of 170 * 3 + 20 = 530; the width is kept.
        rect->SetSizeDelta({rect->GetSizeDelta().x, ROW_HEIGHT * static_cast<float>(apps.size()) + LIST_MARGIN});
    }
    StartNextIcon();
}

// The not installed apps first, then the installed ones, each in list order.
std::vector<PromoApp> PromoView::InstalledLast(std::vector<PromoApp> apps) {
    const std::vector<std::string> allApps = GetAllApps();
    // The partition tests install, so the apps are marked first; with A and C installed, A B C D
    // becomes B D A C.
    for (PromoApp& app : apps) app.install = IsInstallApp(app.id, allApps);
    std::stable_partition(apps.begin(), apps.end(), [](const PromoApp& app) { return !app.install; });
    return apps;
}

void PromoView::BuildRow(int index, const PromoApp& app, const Engine::Transform& demo, Engine::Transform& list) {
    Engine::GameObject* row = Engine::Instantiate(*demo.GetGameObject(), &list);
    if (!row) return;
    row->SetName(std::to_string(index));
    Place(*row, {ROW_X, -ROW_HEIGHT * static_cast<float>(index) + ROW_TOP});
    const Engine::Transform& rowTransform = *row->GetTransform();
    SetText(rowTransform, "Title", app.title);
    SetText(rowTransform, "Description", app.des);
    AddIconLoader(rowTransform, app.icon);
    SetShown(rowTransform, "Btn/Complete", app.install);
    SetShown(rowTransform, "Btn/Down", !app.install);
    ShowStars(rowTransform, app.star);
    auto* button = row->GetComponent<Engine::Button>();
    // A row without an address gets no listener, so a tap on it opens nothing.
    if (button && !app.url.empty()) button->AddClickListener(Handler(&PromoView::OnRowClick, app.url));
}

// Only queues the loader; Load is left to StartNextIcon. A row without an Icon child or an address
// is passed over, so it cannot hold up the queue.
void PromoView::AddIconLoader(const Engine::Transform& row, const std::string& icon) {
    Engine::Transform* holder = row.Find("Icon");
    if (!holder || icon.empty()) return;
    auto* loader = holder->GetGameObject()->AddComponent<WWWImage>();
    std::weak_ptr<PromoView> weak = WeakSelf<PromoView>();
    // The weak pointer lets a download that ends after the view is gone do nothing. The bool is
    // ignored, so the next icon starts whatever the result was.
    loader->Init(icon, holder->GetGameObject()->GetComponent<Engine::Image>(), [weak](WWWImage& finished, bool) {
        if (auto view = weak.lock()) view->IconLoadComplete(finished);
    });
    iconLoaders.emplace_back(loader);
}

void PromoView::IconLoadComplete(WWWImage& loader) {
    // The finished loader must leave the queue first, or StartNextIcon would load the same front
    // again.
    std::erase_if(iconLoaders, [&loader](const Engine::Ref<WWWImage>& waiting) { return waiting == &loader; });
    // For a destroyed view the queue is dropped, which stops further downloads.
    if (IsDestroyed()) {
        iconLoaders.clear();
        return;
    }
    StartNextIcon();
}

void PromoView::StartNextIcon() {
    // A loader whose row was destroyed with the layout never calls back.
    std::erase_if(iconLoaders, [](const Engine::Ref<WWWImage>& waiting) { return !waiting; });
    // The front loader stays queued while it loads; this is reached only when none is running,
    // which keeps downloads to one at a time.
    if (!iconLoaders.empty()) iconLoaders.front()->Load();
}

void PromoView::OnBtnCloseClick() { clr->OCPromoView(false, false); }

void PromoView::OnRowClick(const std::string& url) { Engine::UrlOpener::Open(url); }

}  // namespace Game::Main::View
