/*
 * Shows the title screen and animates it with tasks that hold the view weakly and look it up again
 * after waiting. OnLoaded finds the children, connects the two buttons and starts MainLoop and
 * DownLoadPromo side by side. MainLoop moves the logo and pulses the buttons from timers kept in
 * the view. A press on the start button takes its scale away from MainLoop and hands it to
 * BtnStartZoomIn, which asks for the map scene and leaves the shrinking to BtnStartZoomOut.
 * DownLoadPromo ends in a visible recommend button and a text stored in the scene model.
 */
#include "game/main/view/MainView.h"
#include "game/core/const/AudioConst.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/components/UIEventSystem.h"
#include "game/core/Client.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/PromoDescriptor.h"
#include "game/main/view/ValidationView.h"
#include "game/managers/AudioManager.h"

namespace Game::Main::View {

namespace {

const Engine::SettingKey PROMO_URL{"promoUrl", "", "the address of the promotion's descriptor; empty: none"};

constexpr float LOGO_SWEEP_SECONDS = 3;
constexpr float PULSE_SPEED = 1.5f;
constexpr float BTN_RECOMMEND_MIN_VAL = 1.0f;
constexpr float BTN_RECOMMEND_MAX_VAL = 1.1f;
// Keeps major * 100 + minor within int.
constexpr size_t MAX_VERSION_DIGITS = 6;
constexpr int MINOR_VERSIONS = 100;

// std::lerp runs on past its ends, so the clamp is what holds the end value when a timer
// overshoots 1.
float Lerp(float from, float to, float t) { return std::lerp(from, to, std::clamp(t, 0.0f, 1.0f)); }

void SetLocalX(Engine::Transform* object, float x) {
    if (!object) return;
    Engine::Vector3 position = object->GetLocalPosition();
    position.x = x;
    object->SetLocalPosition(position);
}

std::optional<int> Digits(std::string_view text) {
    if (text.empty() || text.size() > MAX_VERSION_DIGITS) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return Engine::ParseNumber<int>(text);
}

// "M.m" with m below 100 gives M * 100 + m, so "1.10" is newer than "1.9".
std::optional<int> VersionValue(std::string_view text) {
    // Only the first dot splits: "1.2.3" leaves "2.3" as the minor part, which Digits refuses.
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::optional<int> major = Digits(text.substr(0, dot));
    const std::optional<int> minor = Digits(text.substr(dot + 1));
    // A minor part of 100 would collide with the next major version: 1 * 100 + 100 is 200, the
    // same as "2.0".
    if (!major || !minor || *minor >= MINOR_VERSIONS) return std::nullopt;
    return *major * MINOR_VERSIONS + *minor;
}

}  // namespace

MainView::MainView(Controller::SceneController* clr) : BaseView("prefabs/ui/mainview", "MainView"), clr(clr) {}

void MainView::OnLoaded() {
    if (Engine::Transform* cover = GetChild("Mask")) mask = cover->GetGameObject();
    logo = GetChild("Logo");
    bgIcon = GetChild("BGIcon");
    btnStart = GetChild("BtnStart");
    if (btnStart) {
        Core::UIEventSystem::Get(*btnStart->GetGameObject())
            ->AddEventListener(Engine::PointerEventKind::PointerDown, Handler(&MainView::OnBtnStartDown));
    }
    btnRecommend = GetChild("BtnRecommend");
    if (btnRecommend) {
        recomendImage = btnRecommend->GetGameObject()->GetComponent<Engine::Image>();
        Core::UIEventSystem::Get(*btnRecommend->GetGameObject())
            ->AddEventListener(Engine::PointerEventKind::PointerDown, Handler(&MainView::OnBtnRecommendClick));
    }
    Client::Instance->StartTask(MainLoop(WeakSelf<MainView>()));
    Client::Instance->StartTask(DownLoadPromo(WeakSelf<MainView>()));
    Manager::AudioManager::Instance()->PlayMusic(Const::AudioConst::MAIN_VIEW);
}

void MainView::OnBtnStartDown() {
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::BTN_1);
    // AnimateBtnStart and BtnStartZoomIn both write the button's scale, so the pulse is stopped
    // before the zoom starts.
    isStartAnimPlaying = false;
    Client::Instance->StartTask(BtnStartZoomIn(WeakSelf<MainView>()));
    if (mask) mask->SetActive(true);
}

// The recommendations page is behind the age gate.
void MainView::OnBtnRecommendClick() { clr->OCValidationView(true, false, ValidationView::OPEN_PROMO); }

void MainView::SetGameObjectScale(Engine::Transform* object, float value) {
    if (object) object->SetLocalScale({value, value, value});
}

Engine::Task MainView::MainLoop(std::weak_ptr<MainView> weak) {
    while (true) {
        co_await Engine::EndOfFrame{};
        // The view is looked up after each wait and released at the end of each pass, so this
        // endless loop does not keep it alive.
        std::shared_ptr<MainView> view = Alive(weak);
        if (!view) co_return;
        const float dt = Engine::Time::GetDeltaTime();
        view->AnimateLogo(dt);
        view->AnimateBtnRecommend(dt);
        view->AnimateBtnStart(dt);
    }
}

// The logo and the background icon always sweep in opposite directions.
void MainView::AnimateLogo(float dt) {
    // The timer is the progress of one sweep, 0 to 1 in 3 seconds. It starts at 0.5 with
    // isLogoMoveLeft false, so the logo sets out from x = 0 and reaches -20 after 1.5 seconds.
    logoAnimTimer += dt / LOGO_SWEEP_SECONDS;
    const float t = logoAnimTimer;
    if (isLogoMoveLeft) {
        SetLocalX(logo.Get(), Lerp(MIN_LOGO_X, MAX_LOGO_X, t));
        SetLocalX(bgIcon.Get(), Lerp(MAX_BG_ICON_X, MIN_BG_ICON_X, t));
    } else {
        SetLocalX(logo.Get(), Lerp(MAX_LOGO_X, MIN_LOGO_X, t));
        SetLocalX(bgIcon.Get(), Lerp(MIN_BG_ICON_X, MAX_BG_ICON_X, t));
    }
    // The end position has been set above through the clamp, so the overshoot is dropped and the
    // next sweep starts at exactly 0.
    if (t >= 1) {
        logoAnimTimer = 0;
        isLogoMoveLeft = !isLogoMoveLeft;
    }
}

void MainView::AnimateBtnRecommend(float dt) {
    if (!isBtnRecommendShow) return;
    btnRecomendAnimTimer += dt * PULSE_SPEED;
    const float t = btnRecomendAnimTimer;
    SetGameObjectScale(btnRecommend.Get(), isBtnRecommendAppear
                                               ? Lerp(BTN_RECOMMEND_MIN_VAL, BTN_RECOMMEND_MAX_VAL, t)
                                               : Lerp(BTN_RECOMMEND_MAX_VAL, BTN_RECOMMEND_MIN_VAL, t));
    if (t >= 1) {
        btnRecomendAnimTimer = 0;
        isBtnRecommendAppear = !isBtnRecommendAppear;
    }
}

void MainView::AnimateBtnStart(float dt) {
    if (!isStartAnimPlaying) return;
    // Starts at 0.5, halfway between 0.9 and 1.1, so the button first grows from scale 1.
    startAnimTimer += dt * PULSE_SPEED;
    const float t = startAnimTimer;
    SetGameObjectScale(btnStart.Get(), isStartAnimZoomOut ? Lerp(BTN_START_MAX_VAL, BTN_START_MIN_VAL, t)
                                                          : Lerp(BTN_START_MIN_VAL, BTN_START_MAX_VAL, t));
    if (t >= 1) {
        startAnimTimer = 0;
        isStartAnimZoomOut = !isStartAnimZoomOut;
    }
}

Engine::Task MainView::BtnStartZoomIn(std::weak_ptr<MainView> weak) {
    // Without a button the count runs from 0 to 1.3, and the scene still changes, only later.
    float scale = 0;
    if (std::shared_ptr<MainView> view = Alive(weak); view && view->btnStart) {
        // Taking over the pulse's current scale avoids a jump; from 1.0 the target of 1.3 is
        // reached in 0.3 seconds.
        scale = view->btnStart->GetLocalScale().x;
    }
    while (true) {
        co_await Engine::EndOfFrame{};
        std::shared_ptr<MainView> view = Alive(weak);
        if (!view) co_return;
        scale += Engine::Time::GetDeltaTime();
        if (scale >= BTN_START_TARGET_VAL) {
            view->SetGameObjectScale(view->btnStart.Get(), BTN_START_TARGET_VAL);
            // The shrink runs as its own task with its own weak reference, since this one ends
            // right after asking for the scene change.
            Client::Instance->StartTask(BtnStartZoomOut(weak));
            view->clr->ChangeScene(Controller::SceneType::MAP_VIEW);
            co_return;
        }
        view->SetGameObjectScale(view->btnStart.Get(), scale);
    }
}

Engine::Task MainView::BtnStartZoomOut(std::weak_ptr<MainView> weak) {
    float scale = BTN_START_TARGET_VAL;
    while (scale > 0) {
        co_await Engine::EndOfFrame{};
        std::shared_ptr<MainView> view = Alive(weak);
        if (!view) co_return;
        // The floor of 0 ends the loop and keeps the scale from going negative, which would mirror
        // the button.
        scale = std::max(0.0f, scale - Engine::Time::GetDeltaTime());
        view->SetGameObjectScale(view->btnStart.Get(), scale);
    }
}

// Fetches the descriptor, then the list, then the picture, one after the other; the first failure
// ends the task without showing the button.
Engine::Task MainView::DownLoadPromo(std::weak_ptr<MainView> weak) {
    const std::optional<int> version = VersionValue(Engine::Application::GetVersion());
    const std::string address = Engine::Settings::Get(PROMO_URL);
    if (!version || address.empty()) co_return;
    std::optional<PromoDescriptor> promotion;
    {
        std::shared_ptr<Engine::HttpRequest> descriptor = Engine::Http::Get(address);
        co_await *descriptor;
        if (!descriptor->Succeeded() || !Alive(weak)) co_return;
        // The descriptor is read into promotion here, so its request can be let go with this block
        // while url, icon and pos stay in use.
        promotion = PromoDescriptor::Read(descriptor->GetText(), *version);
    }
    if (!promotion) co_return;
    std::shared_ptr<Engine::HttpRequest> list = Engine::Http::Get(promotion->url);
    co_await *list;
    if (!list->Succeeded() || !Alive(weak)) co_return;
    std::shared_ptr<Engine::HttpTextureRequest> picture = Engine::Http::GetTexture(promotion->icon);
    co_await *picture;
    std::shared_ptr<MainView> view = Alive(weak);
    // ShowBtnRecommend is tested last because it changes the view; the list is stored only once
    // the button is up.
    if (!view || !picture->Succeeded() || !view->ShowBtnRecommend(picture->GetTexture(), promotion->pos)) co_return;
    Model::SceneModel::Instance()->promoTxt = list->GetText();
}

bool MainView::ShowBtnRecommend(const std::shared_ptr<Engine::Texture>& picture, Engine::Vector2 pos) {
    Engine::RectTransform* rect = btnRecommend ? Engine::RectTransform::Of(*btnRecommend->GetGameObject()) : nullptr;
    if (!picture || !recomendImage || !rect) return false;
    Engine::PixelRect whole{0, 0, picture->width, picture->height};
    recomendImage->SetSprite(
        std::make_shared<Engine::Sprite>(picture->GetName(), picture, whole, Engine::Vector2{0, 0}));
    recomendImage->SetNativeSize();
    btnRecommend->GetGameObject()->SetActive(true);
    rect->SetAnchoredPosition(pos);
    isBtnRecommendShow = true;
    // The pulse opens with its shrinking half, from 1.1 down to 1.0.
    btnRecomendAnimTimer = 0;
    isBtnRecommendAppear = false;
    return true;
}

}  // namespace Game::Main::View
