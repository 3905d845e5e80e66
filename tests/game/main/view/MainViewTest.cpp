#include "game/main/view/MainView.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/LocalHttpServer.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Client.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AudioManager.h"
#include "tests/game/main/view/SceneTestWorld.h"
#include "tests/support/NestedJson.h"
#include "tests/support/SolidPng.h"
#include "tests/support/UiLayout.h"

namespace Game::Main::View {
namespace {

using Controller::SceneType;
using Json = nlohmann::ordered_json;
using Model::SceneModel;
using TestSupport::Button;
using TestSupport::Hidden;
using TestSupport::Rect;

constexpr int PICTURE_WIDTH = 64;
constexpr int PICTURE_HEIGHT = 32;
constexpr const char* LIST_TEXT = "[{\"name\": \"an app\"}]";
constexpr const char* PREVIOUS_PROMO = "previous list";

const Json IMAGE = {{"type", "Image"}, {"fields", {{"color", {1, 1, 1, 1}}}}};
const Json FADER = {{"type", "CanvasGroup"}};

// Replaces every "@name" with the address of that path on the server.
std::string WithAddresses(std::string text, const LocalHttpServer& server) {
    for (const char* path : {"list.txt", "icon.png", "words", "missing"}) {
        const std::string mark = std::string("@") + path;
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, mark.size(), server.Url(std::string("/") + path));
        }
    }
    return text;
}

std::string Descriptor(const Json& ver, const std::string& pos = "480,-200") {
    return Json{{"icon", "@icon.png"}, {"url", "@list.txt"}, {"pos", pos}, {"ver", ver}}.dump();
}

class MainViewTest : public TestSupport::SceneTestWorld {
protected:
    MainViewTest() {
        keepController = true;
        bundles.WriteTemplateBundle("prefabs/ui/loadingview", "LoadingView.prefab",
                                    Rect("LoadingView", {FADER, IMAGE}, {Rect("Icon", {FADER})}));
        bundles.WriteTemplateBundle(
            "prefabs/ui/mainview", "MainView.prefab",
            Rect("MainView", Json::array(),
                 {Rect("Logo"), Rect("BGIcon"), Button("BtnStart", 640, 200, 200),
                  Hidden(Button("BtnRecommend", 100, 100, 200)), Hidden(Rect("Mask", {IMAGE}))}));
    }

    MainView* Title() const { return Client::Instance->sceneClr->mainView.get(); }
    Controller::SceneController& Clr() const { return *Client::Instance->sceneClr; }

    // Starts the game and stops in the frame the title view was built, before any of its tasks stepped.
    void OpenTitle() {
        StartGame();
        ASSERT_TRUE(FramesUntil([this] { return Title() && Title()->isInitComplete; }));
        SceneModel::Instance()->promoTxt = PREVIOUS_PROMO;
    }

    bool RecommendShown() const { return Title()->btnRecommend->GetGameObject()->IsActiveSelf(); }

    float ScaleOf(const Engine::Ref<Engine::Transform>& object) const { return object->GetLocalScale().x; }

    LocalHttpServer content{{
        {"/list.txt", {200, LIST_TEXT}},
        {"/icon.png", {200, TestSupport::SolidPng(PICTURE_WIDTH, PICTURE_HEIGHT, 10, 200, 30), "image/png"}},
        {"/words", {200, "plain words"}},
    }};
};

// The frame that builds the view already steps it by 1/60 s; frames of 0.375 s
// then move the sweep by 1/8 and the pulse by 0.5625.
TEST_F(MainViewTest, LogoSweepsAndStartButtonPulsesFromTheMiddle) {
    struct Row {
        int frames;
        float logoX;
        float bgIconX;
        bool isLogoMoveLeft;
        float startScale;
        bool isStartAnimZoomOut;
    };
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    EXPECT_EQ(Manager::AudioManager::Instance()->musicName, "music_main_view");
    MainView* view = Title();
    int framesRun = 0;
    for (const Row& row :
         {Row{0, -0.22222f, 0.33333f, false, 1.005f, false}, Row{1, -5.22222f, 7.83333f, false, 1.1f, true},
          Row{2, -10.22222f, 15.33333f, false, 0.9875f, true}, Row{4, -20, 30, true, 1.0125f, false},
          Row{5, -15, 22.5f, true, 1.1f, true}}) {
        Frames(row.frames - framesRun, 0.375f);
        framesRun = row.frames;
        SCOPED_TRACE(row.frames);
        EXPECT_NEAR(view->logo->GetLocalPosition().x, row.logoX, 1e-4);
        EXPECT_NEAR(view->bgIcon->GetLocalPosition().x, row.bgIconX, 1e-4);
        EXPECT_EQ(view->isLogoMoveLeft, row.isLogoMoveLeft);
        const Engine::Vector3 scale = view->btnStart->GetLocalScale();
        EXPECT_NEAR(scale.x, row.startScale, 1e-5);
        EXPECT_EQ(scale, (Engine::Vector3{scale.x, scale.x, scale.x}));
        EXPECT_EQ(view->isStartAnimZoomOut, row.isStartAnimZoomOut);
    }
    EXPECT_FALSE(view->isBtnRecommendShow);
}

TEST_F(MainViewTest, StartPressGrowsTheButtonToTheTargetThenAsksForTheMap) {
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_TRUE(FramesUntil([this] { return !Clr().loadingView; }));
    MainView* view = Title();
    const float pulseScale = ScaleOf(view->btnStart);
    Tap(view->btnStart.Get());

    EXPECT_TRUE(Manager::AudioManager::Instance()->playTimes.contains("sound_btn_1"));
    EXPECT_TRUE(view->mask->IsActiveSelf());
    EXPECT_FALSE(view->isStartAnimPlaying);
    // The press frame and the release frame each grow it.
    EXPECT_NEAR(ScaleOf(view->btnStart), pulseScale + 2.0f / 60, 1e-4);

    for (int frame = 0; Clr().sceneType != SceneType::MAP_VIEW; ++frame) {
        ASSERT_LT(frame, 100);
        const float before = ScaleOf(view->btnStart);
        Frames(1, 0.05f);
        if (Clr().sceneType != SceneType::MAP_VIEW) {
            EXPECT_NEAR(ScaleOf(view->btnStart) - before, 0.05f, 1e-4);
        }
    }
    EXPECT_FLOAT_EQ(ScaleOf(view->btnStart), MainView::BTN_START_TARGET_VAL);
    EXPECT_EQ(Clr().sceneType, SceneType::MAP_VIEW);
    EXPECT_TRUE(Clr().loadingView);

    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(ScaleOf(view->btnStart), MainView::BTN_START_TARGET_VAL - 0.25f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(ScaleOf(view->btnStart), MainView::BTN_START_TARGET_VAL - 0.5f);
}

TEST_F(MainViewTest, LayoutWithoutChildrenStillOpensAndRuns) {
    LocalHttpServer descriptors{{{"/promo.json", {200, WithAddresses(Descriptor(100), content)}}}};
    Engine::Settings::Set("promoUrl", descriptors.Url("/promo.json"));
    bundles.WriteTemplateBundle("prefabs/ui/mainview", "MainView.prefab", Rect("MainView"));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_TRUE(NetworkFramesUntil([this] { return content.RequestCount() == 2; }));
    NetworkFrames(30);

    EXPECT_TRUE(Title()->IsOpen());
    EXPECT_FALSE(Title()->isBtnRecommendShow);
    EXPECT_EQ(SceneModel::Instance()->promoTxt, PREVIOUS_PROMO);
}

struct ShownCase {
    const char* name;
    const char* appVersion;
    int ver;
};

void PrintTo(const ShownCase& row, std::ostream* out) { *out << row.name; }

class MainViewPromoShownTest : public MainViewTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(MainViewPromoShownTest, PromotionShowsThePictureAtItsPositionAndKeepsTheList) {
    LocalHttpServer descriptors{{{"/promo.json", {200, WithAddresses(Descriptor(GetParam().ver), content)}}}};
    Engine::Settings::Set("appVersion", GetParam().appVersion);
    Engine::Settings::Set("promoUrl", descriptors.Url("/promo.json"));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_TRUE(NetworkFramesUntil([this] { return Title()->isBtnRecommendShow; }));

    MainView* view = Title();
    EXPECT_TRUE(RecommendShown());
    EXPECT_EQ(SceneModel::Instance()->promoTxt, LIST_TEXT);
    auto* rect = Engine::RectTransform::Of(*view->btnRecommend->GetGameObject());
    EXPECT_EQ(rect->GetAnchoredPosition(), (Engine::Vector2{480, -200}));
    EXPECT_EQ(rect->GetSizeDelta(), (Engine::Vector2{PICTURE_WIDTH, PICTURE_HEIGHT}));
    const std::shared_ptr<Engine::Sprite>& sprite = view->recomendImage->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.width, PICTURE_WIDTH);
    EXPECT_EQ(sprite->rect.height, PICTURE_HEIGHT);
    EXPECT_EQ(sprite->pivot, (Engine::Vector2{0, 0}));
    EXPECT_FALSE(view->isBtnRecommendAppear);

    const float timer = view->btnRecomendAnimTimer;
    EXPECT_LT(timer, 0.1f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(view->btnRecomendAnimTimer, timer + 0.375f);
    EXPECT_FLOAT_EQ(ScaleOf(view->btnRecommend), 1.1f - 0.1f * (timer + 0.375f));
    EXPECT_EQ(content.RequestedPaths(), (std::vector<std::string>{"/list.txt", "/icon.png"}));
}

INSTANTIATE_TEST_SUITE_P(MainViewVersions, MainViewPromoShownTest,
                         ::testing::Values(ShownCase{"SameVersion", "1.5", 105},
                                           ShownCase{"OlderRequirement", "1.5", 100},
                                           ShownCase{"TwoDigitMinor", "1.10", 110},
                                           ShownCase{"TwoDigitMinorIsNewerThanNine", "1.10", 109}),
                         [](const auto& info) { return info.param.name; });

struct HiddenCase {
    const char* name;
    const char* appVersion;
    std::string descriptor;
    int status;
    // Requests expected once the task has ended.
    int contentRequests;
};

void PrintTo(const HiddenCase& row, std::ostream* out) { *out << row.name; }

class MainViewPromoHiddenTest : public MainViewTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(MainViewPromoHiddenTest, FailureLeavesTheButtonHiddenAndTheListAlone) {
    const HiddenCase& row = GetParam();
    LocalHttpServer descriptors{{{"/promo.json", {row.status, WithAddresses(row.descriptor, content)}}}};
    Engine::Settings::Set("appVersion", row.appVersion);
    Engine::Settings::Set("promoUrl", descriptors.Url("/promo.json"));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_TRUE(NetworkFramesUntil([&] { return content.RequestCount() >= row.contentRequests; }));
    NetworkFrames(30);

    EXPECT_FALSE(RecommendShown());
    EXPECT_FALSE(Title()->isBtnRecommendShow);
    EXPECT_EQ(SceneModel::Instance()->promoTxt, PREVIOUS_PROMO);
    EXPECT_EQ(content.RequestCount(), row.contentRequests);
}

INSTANTIATE_TEST_SUITE_P(
    MainViewFailures, MainViewPromoHiddenTest,
    ::testing::Values(
        HiddenCase{"ServerError", "1.5", Descriptor(100), 500, 0}, HiddenCase{"BadJson", "1.5", "{\"icon\": ", 200, 0},
        HiddenCase{"NotAnObject", "1.5", "[1, 2]", 200, 0},
        HiddenCase{"NestedTooDeep", "1.5",
                   R"({"icon": "@icon.png", "url": "@list.txt", "pos": "1,2", "ver": 100, "extra": )" +
                       TestSupport::NestedArrays(64) + "}",
                   200, 0},
        HiddenCase{"VerTooHigh", "1.5", Descriptor(106), 200, 0},
        HiddenCase{"NineIsOlderThanTen", "1.9", Descriptor(110), 200, 0},
        HiddenCase{"ThreePartVersion", "1.5.2", Descriptor(100), 200, 0},
        HiddenCase{"OnePartVersion", "1", Descriptor(0), 200, 0},
        HiddenCase{"ThreeDigitMinor", "1.100", Descriptor(0), 200, 0},
        HiddenCase{"SignedVersion", "1.-5", Descriptor(0), 200, 0},
        HiddenCase{"VerNotInteger", "1.5", Descriptor(1.5), 200, 0},
        HiddenCase{"VerAsText", "1.5", Descriptor("100"), 200, 0},
        HiddenCase{"NoIcon", "1.5", R"({"url": "@list.txt", "pos": "1,2", "ver": 100})", 200, 0},
        HiddenCase{"EmptyIcon", "1.5", R"({"icon": "", "url": "@list.txt", "pos": "1,2", "ver": 100})", 200, 0},
        HiddenCase{"EmptyUrl", "1.5", R"({"icon": "@icon.png", "url": "", "pos": "1,2", "ver": 100})", 200, 0},
        HiddenCase{"FtpUrl", "1.5", R"({"icon": "@icon.png", "url": "ftp://127.0.0.1/l", "pos": "1,2", "ver": 100})",
                   200, 0},
        HiddenCase{"FileIcon", "1.5", R"({"icon": "file:///etc/passwd", "url": "@list.txt", "pos": "1,2", "ver": 100})",
                   200, 0},
        HiddenCase{"PosNotANumber", "1.5", Descriptor(100, "1,x"), 200, 0},
        HiddenCase{"PosOneNumber", "1.5", Descriptor(100, "1"), 200, 0},
        HiddenCase{"PosNan", "1.5", Descriptor(100, "nan,2"), 200, 0},
        HiddenCase{"PosThreeNumbers", "1.5", Descriptor(100, "1,2,3"), 200, 0},
        HiddenCase{"PosNotText", "1.5", R"({"icon": "@icon.png", "url": "@list.txt", "pos": [1, 2], "ver": 100})", 200,
                   0},
        HiddenCase{"ListMissing", "1.5", R"({"icon": "@icon.png", "url": "@missing", "pos": "1,2", "ver": 100})", 200,
                   1},
        HiddenCase{"IconNotAPicture", "1.5", R"({"icon": "@words", "url": "@list.txt", "pos": "1,2", "ver": 100})", 200,
                   2}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainViewTest, NoAddressFetchesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    NetworkFrames(30);
    EXPECT_FALSE(RecommendShown());
    EXPECT_EQ(SceneModel::Instance()->promoTxt, PREVIOUS_PROMO);
    EXPECT_EQ(content.RequestCount(), 0);
}

TEST_F(MainViewTest, LeavingTheTitleWhileFetchingLeavesTheModelAlone) {
    LocalHttpServer descriptors{{{"/promo.json", {200, WithAddresses(Descriptor(100), content)}}}};
    Engine::Settings::Set("promoUrl", descriptors.Url("/promo.json"));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    // The descriptor cannot have arrived yet: results come in a later frame.
    Clr().OCMainView(false);
    ASSERT_TRUE(descriptors.WaitForRequests(1));
    NetworkFrames(30);

    EXPECT_EQ(SceneModel::Instance()->promoTxt, PREVIOUS_PROMO);
    EXPECT_EQ(content.RequestCount(), 0);
}

}  // namespace
}  // namespace Game::Main::View
