/*
 * Drives the birth year gate through the scene controller: a small layout goes into bundles, the
 * game starts on its title, the gate opens and digits are entered. The fourth digit raises a mask
 * over the keypad and starts a check; an accepted year closes the gate and may open the promo
 * page, a rejected one shakes the icon first. The clock is fixed in 2024 so that ages stay the
 * same. Tap can be stopped by the mask, while Press calls a key's listeners directly. The gate
 * pointer is null once the gate has closed, so tests fetch it again after running frames.
 */
#include "game/main/view/ValidationView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalTime.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/components/ButtonObject.h"
#include "game/components/UIEventSystem.h"
#include "game/core/Client.h"
#include "game/core/const/TextConst.h"
#include "game/main/controller/SceneController.h"
#include "game/main/view/MainView.h"
#include "game/managers/AudioManager.h"
#include "tests/game/main/view/SceneTestWorld.h"
#include "tests/support/UiLayout.h"

namespace Game::Main::View {
namespace {

using BasicScript::Component::ButtonObject;
using Engine::PointerEventKind;
using Json = nlohmann::ordered_json;
using TestSupport::Button;
using TestSupport::Hidden;
using TestSupport::Rect;

constexpr int CURRENT_YEAR = 2024;
constexpr float ICON_X = 640;
constexpr float ICON_Y = 560;
constexpr float STEP = 0.05f;

const Json IMAGE = {{"type", "Image"}, {"fields", {{"color", {1, 1, 1, 1}}}}};
const Json FADER = {{"type", "CanvasGroup"}};

Json Label(const std::string& text) { return {{"type", "Text"}, {"fields", {{"text", text}}}}; }

// A strip along the bottom over the keypad, leaving the close button free.
Json KeypadMask() {
    // The keys sit at y 100 and are 80 high, inside this strip, while the close button is up at
    // 650. It starts hidden, so a visible mask was shown by the view.
    return Hidden(
        {{"name", "Mask"},
         {"rectTransform",
          {{"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"sizeDelta", {0, 200}}, {"anchoredPosition", {0, 100}}}},
         {"components", Json::array({IMAGE})}});
}

Json GateLayout() {
    Json year = Json::array();
    // The slots start with a digit, so a slot found empty was emptied by the view and not left
    // blank by the layout.
    for (int i = 0; i < 4; ++i) year.push_back(Rect("Slot" + std::to_string(i), Label("7")));
    Json keys = Json::array();
    const std::vector<std::string> names = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "X"};
    // The order sets only the x position, from 100 for "0" to 1100 for "X"; Key finds a key by its
    // name.
    for (size_t i = 0; i < names.size(); ++i) keys.push_back(Button(names[i], 100 + 100.0f * i, 100, 80));
    return Rect("ValidationView", Json::array(),
                {Rect("TxtVerify", Label("old")), Rect("TxtTips", Label("old")), Button("BtnClose", 1200, 650, 80),
                 Rect("Year", Json::array(), year), Rect("Nums", Json::array(), keys), KeypadMask(),
                 Button("Icon", ICON_X, ICON_Y, 100)});
}

class ValidationViewTest : public TestSupport::SceneTestWorld {
protected:
    ValidationViewTest() {
        keepController = true;
        Engine::LocalTime::Override({CURRENT_YEAR, 6, 15});
        // The views are loaded from these bundles, so they are written before a test body can call
        // StartGame.
        bundles.WriteTemplateBundle("prefabs/ui/loadingview", "LoadingView.prefab",
                                    Rect("LoadingView", {FADER, IMAGE}, {Rect("Icon", {FADER})}));
        bundles.WriteTemplateBundle("prefabs/ui/mainview", "MainView.prefab",
                                    Rect("MainView", Json::array(), {Hidden(Button("BtnRecommend", 100, 600, 100))}));
        bundles.WriteTemplateBundle("prefabs/ui/validationview", "ValidationView.prefab", GateLayout());
    }

    // The overridden clock is shared state, so it is cleared for the tests that follow.
    ~ValidationViewTest() override { Engine::LocalTime::ClearOverride(); }

    Controller::SceneController& Clr() const { return *Client::Instance->sceneClr; }
    ValidationView* Gate() const { return Clr().validationView.get(); }

    // The game on its title with the curtain gone.
    void StartTitle() {
        StartGame();
        // A failed ASSERT returns only from this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(
            FramesUntil([this] { return Clr().mainView && Clr().mainView->isInitComplete && !Clr().loadingView; }));
    }

    void OpenGate(int type = ValidationView::OPEN_PROMO) {
        Clr().OCValidationView(true, false, type);
        // The gate can exist before its parts are ready, so both conditions are awaited.
        ASSERT_TRUE(FramesUntil([this] { return Gate() && Gate()->isInitComplete; }));
    }

    void StartAndOpenGate(int type = ValidationView::OPEN_PROMO) {
        ASSERT_NO_FATAL_FAILURE(StartTitle());
        ASSERT_NO_FATAL_FAILURE(OpenGate(type));
    }

    Engine::Transform* Key(const std::string& key) const { return Gate()->GetChild("Nums/" + key); }

    // Calls the key's click listeners, between frames.
    void Press(const std::string& keys) {
        // Each character names one key, so "19X" means 1, 9 and delete. The mask cannot hold these
        // clicks back, which lets a test see what the view itself refuses.
        for (char key : keys) {
            Engine::Transform* target = Key(std::string(1, key));
            ASSERT_NE(target, nullptr) << key;
            Core::UIEventSystem::Get(*target->GetGameObject())->OnPointerEvent(PointerEventKind::PointerClick, {});
        }
    }

    std::vector<std::string> Slots() const {
        std::vector<std::string> texts;
        for (const auto& slot : Gate()->numTxts) texts.push_back(slot->GetText());
        return texts;
    }

    bool MaskShown() const { return Gate()->GetChild("Mask")->GetGameObject()->IsActiveSelf(); }
    bool ClickPlayed() const { return Manager::AudioManager::Instance()->playTimes.contains("sound_btn_1"); }
    // Erases the record of earlier clicks, so that ClickPlayed afterwards tells of a new one.
    void ForgetClick() const { Manager::AudioManager::Instance()->playTimes.erase("sound_btn_1"); }

    Engine::Vector2 IconPosition() const {
        return Engine::RectTransform::Of(*Gate()->GetChild("Icon")->GetGameObject())->GetAnchoredPosition();
    }
};

TEST_F(ValidationViewTest, OpeningShowsTheTextsAndEmptiesTheSlotsInOrder) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate());
    ValidationView* gate = Gate();
    ASSERT_FALSE(Const::TextConst::TEXT_3.empty());
    EXPECT_EQ(gate->GetChild("TxtVerify")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              Const::TextConst::TEXT_3);
    EXPECT_EQ(gate->GetChild("TxtTips")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              Const::TextConst::TEXT_4);
    ASSERT_EQ(gate->numTxts.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Compares the objects: slot i has to be child i of Year, or digits would show in the
        // wrong place.
        EXPECT_EQ(gate->numTxts[i],
                  gate->GetChild("Year/Slot" + std::to_string(i))->GetGameObject()->GetComponent<Engine::Text>());
    }
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(gate->curNumIndex, 0);
    EXPECT_EQ(gate->validationType, ValidationView::OPEN_PROMO);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(gate->GetYear(), std::nullopt);
}

TEST_F(ValidationViewTest, TitleRecommendButtonOpensTheGateForThePageOnPointerDown) {
    ASSERT_NO_FATAL_FAILURE(StartTitle());
    Engine::Transform* recommend = Clr().mainView->btnRecommend.Get();
    // The layout hides this button, so it is shown by hand before the touch.
    recommend->GetGameObject()->SetActive(true);
    TouchDown(recommend);
    // Checked before the finger lifts: the press alone must create the gate.
    ASSERT_TRUE(Gate());
    TouchUp(recommend);
    EXPECT_EQ(Gate()->validationType, ValidationView::OPEN_PROMO);
    EXPECT_TRUE(FramesUntil([this] { return Gate()->IsOpen(); }));
    EXPECT_FALSE(Clr().promoView);
}

TEST_F(ValidationViewTest, DeleteStepsBackAndTheFourShownDigitsAreChecked) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate());
    // The delete takes away the 8 and the next 9 goes in its place: 198, 19, 199.
    for (const char* key : {"1", "9", "8", "X", "9"}) Tap(Key(key));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1", "9", "9", ""}));
    EXPECT_EQ(Gate()->curNumIndex, 3);
    EXPECT_FALSE(MaskShown());

    Tap(Key("0"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1", "9", "9", "0"}));
    EXPECT_EQ(Gate()->GetYear(), 1990);
    EXPECT_TRUE(MaskShown());
    // The mask covers the keypad until the gate closes.
    Tap(Key("X"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1", "9", "9", "0"}));
    EXPECT_EQ(Gate()->curNumIndex, 4);
}

TEST_F(ValidationViewTest, DeleteOnEmptySlotsOnlyPlaysTheClick) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate());
    ForgetClick();
    // Two deletes at index 0 must leave it there and not take it below.
    Press("XX");
    EXPECT_TRUE(ClickPlayed());
    EXPECT_EQ(Gate()->curNumIndex, 0);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));

    Press("200");
    EXPECT_EQ(Gate()->curNumIndex, 3);
    EXPECT_FALSE(MaskShown());
    Press("0");
    EXPECT_TRUE(MaskShown());
    // Press gets past the mask, so the view itself must ignore both delete and digits once four
    // are in.
    Press("X5");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"2", "0", "0", "0"}));
    EXPECT_EQ(Gate()->curNumIndex, 4);
}

struct PassCase {
    const char* name;
    int validationType;
    bool opensPage;
};

class ValidationViewPassTest : public ValidationViewTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ValidationViewPassTest, AdultYearClosesTheGateAfterHalfASecond) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate(GetParam().validationType));
    Press("2000");
    EXPECT_TRUE(MaskShown());
    // Nine frames make 0.45 s, just short of the half second, and the two after them reach 0.55 s.
    // Stopping on either side avoids depending on how the sum rounds at 0.5.
    Frames(9, STEP);
    ASSERT_TRUE(Gate());
    EXPECT_FALSE(Clr().promoView);
    EXPECT_EQ(IconPosition(), (Engine::Vector2{ICON_X, ICON_Y}));

    Frames(2, STEP);
    EXPECT_FALSE(Gate());
    EXPECT_EQ(static_cast<bool>(Clr().promoView), GetParam().opensPage);
}

// Both types accept the year and close the gate; of the two, only OPEN_PROMO goes on to the page.
INSTANTIATE_TEST_SUITE_P(ValidationViewTypes, ValidationViewPassTest,
                         ::testing::Values(PassCase{"ForThePage", ValidationView::OPEN_PROMO, true},
                                           PassCase{"OtherType", 0, false}),
                         [](const auto& info) { return info.param.name; });

struct FailCase {
    const char* name;
    const char* year;
};

class ValidationViewFailTest : public ValidationViewTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ValidationViewFailTest, RejectedYearShakesTheIconThenCloses) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate());
    Press(GetParam().year);
    EXPECT_TRUE(MaskShown());
    // The timer rises by 0.25 a frame: right, left, right, left, back at the start.
    const std::vector<float> offsets = {5, 10, 5, 0, -5, -10, -5, 0, 5, 10, 5, 0, -5, -10, -5, 0};
    // Sixteen frames take the timer to 4. Each whole unit is one swing out to 10 and back, on
    // alternating sides: 0.25 gives 5, 0.5 gives 10, 1 gives 0 and 1.5 gives -10.
    for (size_t frame = 0; frame < offsets.size(); ++frame) {
        Frames(1, STEP);
        ASSERT_TRUE(Gate());
        const Engine::Vector2 position = IconPosition();
        EXPECT_NEAR(position.x, ICON_X + offsets[frame], 1e-3) << frame;
        EXPECT_FLOAT_EQ(position.y, ICON_Y) << frame;
    }
    // The gate outlasts the shake: after 22 frames, or 1.1 s, it is still there with the icon at
    // rest. Three more make 1.25 s, by which time it has closed.
    Frames(6, STEP);
    ASSERT_TRUE(Gate());
    EXPECT_EQ(IconPosition(), (Engine::Vector2{ICON_X, ICON_Y}));

    Frames(3, STEP);
    EXPECT_FALSE(Gate());
    Frames(20, STEP);
    EXPECT_FALSE(Clr().promoView);
}

// In 2024 these are a year to come, an age of 14 and an age of 101; the accepted years run from
// 1924 to 2006.
INSTANTIATE_TEST_SUITE_P(ValidationViewRejected, ValidationViewFailTest,
                         ::testing::Values(FailCase{"FutureYear", "2030"}, FailCase{"TooYoung", "2010"},
                                           FailCase{"OlderThanTheSpan", "1923"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ValidationViewTest, CloseButtonPressesAndClosesWithoutThePage) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate());
    // A click recorded earlier would let the check below pass without this button making a sound.
    ForgetClick();
    Engine::Transform* close = Gate()->GetChild("BtnClose");
    auto* button = close->GetGameObject()->GetComponent<ButtonObject>();
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->zoomInScaleX, 1.25f);
    EXPECT_FLOAT_EQ(button->zoomOutScaleX, 1.0f);
    auto* events = Core::UIEventSystem::Get(*close->GetGameObject());
    events->OnPointerEvent(PointerEventKind::PointerDown, {});
    EXPECT_TRUE(ClickPlayed());
    EXPECT_EQ(button->anim, ButtonObject::Anim::ZoomIn);
    Frames(1);
    EXPECT_GT(close->GetLocalScale().x, 1.0f);
    // Leaving the button before release must turn the zoom back out.
    events->OnPointerEvent(PointerEventKind::PointerExit, {});
    EXPECT_EQ(button->anim, ButtonObject::Anim::ZoomOut);

    Tap(close);
    EXPECT_FALSE(Gate());
    Frames(30, STEP);
    EXPECT_FALSE(Clr().promoView);
}

TEST_F(ValidationViewTest, ClosingDuringAPassingCheckNeverOpensThePage) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate());
    Press("2000");
    // Closes while the half second is still running. The 1.5 s that follow outlast it, so a check
    // left pending would open the page.
    Tap(Gate()->GetChild("BtnClose"));
    EXPECT_FALSE(Gate());
    Frames(30, STEP);
    EXPECT_FALSE(Clr().promoView);
}

TEST_F(ValidationViewTest, ReopeningAfterAResultStartsEmpty) {
    ASSERT_NO_FATAL_FAILURE(StartAndOpenGate());
    Press("2010");
    // The 1.5 s outlast the shake and the pause after it, so the gate closes by itself.
    Frames(30, STEP);
    ASSERT_FALSE(Gate());
    ASSERT_NO_FATAL_FAILURE(OpenGate());
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Gate()->curNumIndex, 0);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(IconPosition(), (Engine::Vector2{ICON_X, ICON_Y}));
}

// One row of settings, given as text, with the year to check; nullopt stands for no year.
struct BoundCase {
    const char* minimumAge;
    const char* acceptedSpan;
    std::optional<int> year;
    bool passes;
};

TEST_F(ValidationViewTest, YearBoundsFollowTheSettings) {
    ASSERT_NO_FATAL_FAILURE(StartTitle());
    // The latest accepted year is 2024 less the minimum age, and the earliest lies a further span
    // back: 21 and 10 give 2003 and 1993. Settings that are blank or not numbers give 2006 as the
    // latest. A year to come fails even with a minimum age of -5, which by itself would allow
    // 2029.
    const std::vector<BoundCase> rows = {
        {"", "", 2006, true},
        {"", "", 2007, false},
        {"", "", 1924, true},
        {"", "", 1923, false},
        {"", "", CURRENT_YEAR + 1, false},
        {"", "", std::nullopt, false},
        {"21", "10", 2003, true},
        {"21", "10", 2004, false},
        {"21", "10", 1993, true},
        {"21", "10", 1992, false},
        {"0", "5", CURRENT_YEAR, true},
        {"0", "5", CURRENT_YEAR + 1, false},
        {"-5", "10", CURRENT_YEAR + 1, false},
        {"adult", "many", 2006, true},
        {"adult", "many", 2007, false},
    };
    for (const BoundCase& row : rows) {
        SCOPED_TRACE(std::string(row.minimumAge) + "/" + row.acceptedSpan + "/" +
                     (row.year ? std::to_string(*row.year) : "none"));
        Engine::Settings::Set("ageGateMinimumAge", row.minimumAge);
        Engine::Settings::Set("ageGateAcceptedSpan", row.acceptedSpan);
        ASSERT_NO_FATAL_FAILURE(OpenGate());
        // Calls the check directly, which also allows a missing year to be passed.
        Gate()->ValidateAge(row.year);
        EXPECT_TRUE(MaskShown());
        Frames(30, STEP);
        EXPECT_FALSE(Gate());
        EXPECT_EQ(static_cast<bool>(Clr().promoView), row.passes);
        // Closes the page that a passing row opened, or the next rejected row would find it still
        // there.
        Clr().OCPromoView(false, true);
    }
}

}  // namespace
}  // namespace Game::Main::View
