/*
 * Asks for a birth year on a keypad and lets the player through when the resulting age lies in the
 * accepted span. Key clicks fill the year's slots one by one, and the fourth digit raises the mask
 * and starts the check. The verdict is fixed at that moment; a task then plays the waiting time or
 * the shake and closes the view through the controller. Tasks hold the view only weakly and look
 * it up again after each wait, because it can be closed in the meantime.
 */
#include "game/main/view/ValidationView.h"
#include "game/core/const/AudioConst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/components/UIEventSystem.h"
#include "game/core/Client.h"
#include "game/core/const/TextConst.h"
#include "game/main/controller/SceneController.h"
#include "game/managers/AudioManager.h"

namespace Game::Main::View {

namespace {

using Engine::PointerEventKind;

const Engine::SettingKey MINIMUM_AGE{"ageGateMinimumAge", std::to_string(ValidationView::DEFAULT_MINIMUM_AGE),
                                     "the youngest age the age gate accepts"};
const Engine::SettingKey ACCEPTED_SPAN{"ageGateAcceptedSpan", std::to_string(ValidationView::DEFAULT_ACCEPTED_SPAN),
                                       "how many years above the youngest age are accepted"};

constexpr float MIN_SCALE = 1.0f;
constexpr float MAX_SCALE = 1.25f;
constexpr const char* DELETE_KEY = "X";
constexpr int YEAR_DIGITS = 4;
constexpr float PASS_WAIT = 0.5f;
constexpr float FAIL_WAIT = 0.4f;
// The timer runs from 0 to 4 at 5 units a second, so the shake lasts 0.8 seconds; with the wait
// after it, a refused year closes the view after about 1.2 seconds.
constexpr float SHAKE_SPEED = 5;
constexpr float SHAKE_END = 4;
constexpr float SHAKE_DISTANCE = 10;

void PlayClick() { Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::BTN_1); }

// Wide integers: the settings can be anything a file holds.
bool IsAcceptedYear(std::optional<int> year, int currentYear) {
    // An unreadable year and one in the future are both refused before any age is worked out.
    if (!year || *year > currentYear) return false;
    // The age is the plain difference of the years, without month or day. With a minimum of 18 and
    // a span of 82, the years 1930 to 2012 pass in 2030, both ends included.
    const long long age = static_cast<long long>(currentYear) - *year;
    const long long minimum = Engine::Settings::GetInt(MINIMUM_AGE);
    const long long span = Engine::Settings::GetInt(ACCEPTED_SPAN);
    return age >= minimum && age <= minimum + span;
}

}  // namespace

ValidationView::ValidationView(Controller::SceneController* clr)
    : BaseView("prefabs/ui/validationview", "ValidationView"), clr(clr) {}

void ValidationView::OnLoaded() {
    SetLabel("TxtVerify", Const::TextConst::TEXT_3);
    SetLabel("TxtTips", Const::TextConst::TEXT_4);
    InitBtnClose();
    InitYear();
    InitNums();
    if (Engine::Transform* cover = GetChild("Mask")) mask = cover->GetGameObject();
    icon = GetChild("Icon");
}

void ValidationView::SetLabel(const std::string& path, const std::string& text) const {
    Engine::Transform* label = GetChild(path);
    // A missing node or one without a text component is skipped, so an incomplete layout still
    // loads.
    if (auto* component = label ? label->GetGameObject()->GetComponent<Engine::Text>() : nullptr) {
        component->SetText(text);
    }
}

void ValidationView::InitBtnClose() {
    Engine::Transform* close = GetChild("BtnClose");
    if (!close) return;
    Engine::GameObject* button = close->GetGameObject();
    // The component is stored before the listeners are added, since the handlers use btnCloseObj
    // without a check.
    btnCloseObj = button->AddComponent<BasicScript::Component::ButtonObject>();
    btnCloseObj->InitParams(MAX_SCALE, MAX_SCALE, MIN_SCALE, MIN_SCALE);
    auto* events = Core::UIEventSystem::Get(*button);
    events->AddEventListener(PointerEventKind::PointerDown, Handler(&ValidationView::OnBtnCloseDown));
    // Leaving the button ends the zoom just as a lift does, so a finger that slides off does not
    // leave it enlarged.
    events->AddEventListener(PointerEventKind::PointerExit, Handler(&ValidationView::OnBtnCloseRelease));
    events->AddEventListener(PointerEventKind::PointerUp, Handler(&ValidationView::OnBtnCloseRelease));
    events->AddEventListener(PointerEventKind::PointerClick, Handler(&ValidationView::OnBtnCloseClick));
}

void ValidationView::InitYear() {
    Engine::Transform* year = GetChild("Year");
    if (!year) return;
    for (int i = 0; i < year->GetChildCount(); ++i) {
        auto* slot = year->GetChild(i)->GetGameObject()->GetComponent<Engine::Text>();
        if (!slot) continue;
        // Slots are emptied at the start because GetYear reads whatever text they hold. They are
        // stored in child order, which is therefore the order of the digits.
        slot->SetText("");
        numTxts.emplace_back(slot);
    }
}

void ValidationView::InitNums() {
    Engine::Transform* nums = GetChild("Nums");
    if (!nums) return;
    for (int i = 0; i < nums->GetChildCount(); ++i) {
        Engine::GameObject* key = nums->GetChild(i)->GetGameObject();
        // The key's object name is what OnNumClick receives, so the names in the layout decide
        // which digit is written and which key deletes.
        Core::UIEventSystem::Get(*key)->AddEventListener(PointerEventKind::PointerClick,
                                                         Handler(&ValidationView::OnNumClick, key->GetName()));
    }
}

void ValidationView::OnBtnCloseDown() {
    PlayClick();
    btnCloseObj->ZoomIn();
}

void ValidationView::OnBtnCloseRelease() { btnCloseObj->ZoomOut(); }

void ValidationView::OnBtnCloseClick() { clr->OCValidationView(false, true, 0); }

void ValidationView::OnNumClick(const std::string& key) {
    // The mask covers the keypad from the check to the close.
    if (mask && mask->IsActiveSelf()) return;
    PlayClick();
    if (key == DELETE_KEY) {
        // curNumIndex is the next free slot, so deleting steps back first and then clears. After
        // 1, 9, 9 it is 3; a delete empties slot 2 and the next digit lands there. With nothing
        // typed, the delete key only clicks.
        if (curNumIndex >= 1) SetSlot(--curNumIndex, "");
        return;
    }
    SetSlot(curNumIndex, key);
    ++curNumIndex;
    // Counted after the increment, so the fourth digit is already in its slot when the year is
    // read.
    if (curNumIndex >= YEAR_DIGITS) ValidateAge(GetYear());
}

void ValidationView::SetSlot(int index, const std::string& text) {
    // Positions beyond the slots found in the layout are ignored. The lower end is not tested, so
    // callers must pass 0 or more.
    if (index >= static_cast<int>(numTxts.size()) || !numTxts[index]) return;
    numTxts[index]->SetText(text);
}

std::optional<int> ValidationView::GetYear() const {
    std::string digits;
    for (const auto& slot : numTxts) {
        if (slot) digits += slot->GetText();
    }
    // The result may hold no number, which IsAcceptedYear counts as a refusal.
    return Engine::ParseNumber<int>(digits);
}

void ValidationView::ValidateAge(std::optional<int> year) {
    // Raised before the task starts, so further keys are ignored while the result plays. It is not
    // lowered again here, because both results end by closing the view.
    if (mask) mask->SetActive(true);
    const bool passed = IsAcceptedYear(year, Engine::LocalTime::Now().year);
    Client::Instance->StartTask(ResultAnim(WeakSelf<ValidationView>(), passed));
}

Engine::Task ValidationView::ResultAnim(std::weak_ptr<ValidationView> weak, bool passed) {
    if (passed) {
        co_await Engine::Seconds{PASS_WAIT};
        // This shared pointer keeps the view alive through both controller calls below, even if
        // one of them drops it.
        std::shared_ptr<ValidationView> view = Alive(weak);
        if (!view) co_return;
        if (view->validationType == OPEN_PROMO) view->clr->OCPromoView(true, false);
        view->clr->OCValidationView(false, true, 0);
        co_return;
    }
    co_await ShakeIcon(weak);
    co_await Engine::Seconds{FAIL_WAIT};
    if (std::shared_ptr<ValidationView> view = Alive(weak)) view->clr->OCValidationView(false, true, 0);
}

Engine::Task ValidationView::ShakeIcon(std::weak_ptr<ValidationView> weak) {
    Engine::Vector2 start;
    {
        std::shared_ptr<ValidationView> view = Alive(weak);
        Engine::RectTransform* rect =
            view && view->icon ? Engine::RectTransform::Of(*view->icon->GetGameObject()) : nullptr;
        if (!rect) co_return;
        // Every later offset is measured from this one position, so the frames do not add up to a
        // drift.
        start = rect->GetAnchoredPosition();
    }
    float timer = 0;
    while (timer < SHAKE_END) {
        co_await Engine::EndOfFrame{};
        std::shared_ptr<ValidationView> view = Alive(weak);
        if (!view) co_return;
        // Capped at exactly 4, where the offset is 0, so the last step puts the icon back where it
        // began however long the frame was.
        timer = std::min(timer + SHAKE_SPEED * Engine::Time::GetDeltaTime(), SHAKE_END);
        view->PlaceIcon(start, timer);
    }
}

// A bump out and back per whole unit of the timer, right on even units and left on odd ones.
void ValidationView::PlaceIcon(Engine::Vector2 start, float timer) {
    Engine::RectTransform* rect = icon ? Engine::RectTransform::Of(*icon->GetGameObject()) : nullptr;
    if (!rect) return;
    // At timer 1.25 the whole part is 1 and the fraction 0.25, giving an offset of 5 to the left.
    // The widest point, 10, comes at half a unit, and whole units bring the icon back to the
    // start.
    const float whole = std::floor(timer);
    const float f = timer - whole;
    const float p = f <= 0.5f ? f : 1 - f;
    const float offset = 2 * p * SHAKE_DISTANCE;
    const bool isEven = static_cast<int>(whole) % 2 == 0;
    rect->SetAnchoredPosition({start.x + (isEven ? offset : -offset), start.y});
}

}  // namespace Game::Main::View
