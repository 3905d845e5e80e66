/*
 * Opens the promo page on a list given as JSON text and checks the rows it builds: their order,
 * texts, stars, icons, list height and what a tap opens. The text goes into the scene model, and
 * the page reads it while it is being built, so another list needs a new page; ReopenPage closes
 * the old one, stores the text and opens again in that order. Settings such as the installed apps,
 * the row limit and the address opener are likewise set before the page opens. Icons come from a
 * local server that records the paths requested, which makes the download order visible.
 */
#include "game/main/view/PromoView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LocalHttpServer.h"
#include "engine/core/Log.h"
#include "engine/platform/InstalledApps.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/components/UIEventSystem.h"
#include "game/components/WWWImage.h"
#include "game/core/Client.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/MainView.h"
#include "tests/game/main/view/SceneTestWorld.h"
#include "tests/support/NestedJson.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/SolidPng.h"
#include "tests/support/UiLayout.h"

namespace Game::Main::View {
namespace {

using Engine::PointerEventKind;
using Json = nlohmann::ordered_json;
using TestSupport::Button;
using TestSupport::Hidden;
using TestSupport::Rect;

// A negative width that no measured size would give, so a page that overwrote x while setting the
// height would be noticed.
constexpr float LIST_WIDTH = -40;
constexpr const char* LIST_PATH = "Content/ScrollView/Viewport/Content";

const Json IMAGE = {{"type", "Image"}, {"fields", {{"color", {1, 1, 1, 1}}}}};
const Json FADER = {{"type", "CanvasGroup"}};

// The text "template" makes an untouched label visible: an expected empty string proves that the
// page wrote to it.
Json Label() { return {{"type", "Text"}, {"fields", {{"text", "template"}}}}; }

// The template's anchors, its position (5, 5) and its hidden state all differ from what a finished
// row needs, so a copy that is not adjusted fails the checks. It holds one star, from which the
// others are made.
Json RowTemplate() {
    return Hidden(
        {{"name", "Demo"},
         {"rectTransform",
          {{"anchorMin", {0.5, 1}}, {"anchorMax", {0.5, 1}}, {"sizeDelta", {600, 160}}, {"anchoredPosition", {5, 5}}}},
         {"components", Json::array({IMAGE, {{"type", "Button"}}})},
         {"children", Json::array({Rect("Title", Label()), Rect("Description", Label()), Rect("Icon", IMAGE),
                                   Rect("Btn", Json::array(), {Rect("Complete"), Rect("Down")}),
                                   Rect("Stars", Json::array(), Button("0", 10, 10, 20))})}});
}

// The list is nested to match LIST_PATH, and the row template is its single child before the page
// is built.
Json PageLayout() {
    Json list = {
        {"name", "Content"},
        {"rectTransform",
         {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {LIST_WIDTH, 400}}}},
        {"children", Json::array({RowTemplate()})}};
    return Rect("PromoView", Json::array(),
                Rect("Content", Json::array(),
                     {Button("BtnClose", 1200, 650, 80),
                      Rect("ScrollView", Json::array(), Rect("Viewport", Json::array(), list))}));
}

// Keys in extra replace the defaults and the rest stays: App("a", {{"star", 9}}) is still titled
// "title a" but has 9 stars. By default an app has 3 stars, an empty address and no icon.
Json App(const std::string& id, const Json& extra = Json::object()) {
    Json app = {{"id", id}, {"title", "title " + id}, {"des", "about " + id}, {"star", 3}, {"url", ""}};
    for (const auto& [key, value] : extra.items()) app[key] = value;
    return app;
}

class PromoViewTest : public TestSupport::SceneTestWorld {
protected:
    PromoViewTest() {
        keepController = true;
        bundles.WriteTemplateBundle("prefabs/ui/loadingview", "LoadingView.prefab",
                                    Rect("LoadingView", {FADER, IMAGE}, {Rect("Icon", {FADER})}));
        bundles.WriteTemplateBundle("prefabs/ui/mainview", "MainView.prefab", Rect("MainView"));
        bundles.WriteTemplateBundle("prefabs/ui/promoview", "PromoView.prefab", PageLayout());
    }

    Controller::SceneController& Clr() const { return *Client::Instance->sceneClr; }
    PromoView* Page() const { return Clr().promoView.get(); }

    // The title on screen with the curtain gone, then the page opened on this list.
    void OpenPage(const std::string& promoTxt) {
        StartGame();
        // The page is opened only when the title is ready and the loading view gone, so that the
        // running scene change cannot interfere.
        ASSERT_TRUE(
            FramesUntil([this] { return Clr().mainView && Clr().mainView->isInitComplete && !Clr().loadingView; }));
        // A fatal failure inside a helper ends just that helper; this macro passes it on, and the
        // tests wrap their own calls for the same reason.
        ASSERT_NO_FATAL_FAILURE(ReopenPage(promoTxt));
    }

    // A new page, built on this list.
    void ReopenPage(const std::string& promoTxt) {
        // Also runs before the first page exists, when OpenPage calls this. Closing comes before
        // the new text is set, so the next call builds a page instead of showing the old one.
        Clr().OCPromoView(false, true);
        Model::SceneModel::Instance()->promoTxt = promoTxt;
        Clr().OCPromoView(true, false);
        // The page may not exist in the first frames, hence the check of Page() before its flag.
        ASSERT_TRUE(FramesUntil([this] { return Page() && Page()->isInitComplete; }));
    }

    Engine::Transform* List() const { return Page()->GetChild(LIST_PATH); }
    // Rows are named by their position from 0, so Row(2) is the object called "2".
    Engine::Transform* Row(int index) const { return List()->Find(std::to_string(index)); }
    // The hidden template stays in the list as a child and is not counted.
    int RowCount() const { return List()->GetChildCount() - 1; }

    std::string TextOf(int row, const std::string& path) const {
        return Row(row)->Find(path)->GetGameObject()->GetComponent<Engine::Text>()->GetText();
    }
    bool Shown(int row, const std::string& path) const { return Row(row)->Find(path)->GetGameObject()->IsActiveSelf(); }
    // Tells whether a picture arrived: the template's image has no sprite, so one can come only
    // from a download.
    bool IconLoaded(int row) const {
        return Row(row)->Find("Icon")->GetGameObject()->GetComponent<Engine::Image>()->GetSprite() != nullptr;
    }
    float ListHeight() const { return Engine::RectTransform::Of(*List()->GetGameObject())->GetSizeDelta().y; }
    void Click(int row) const {
        Row(row)->GetGameObject()->GetComponent<Engine::Button>()->OnPointerEvent(PointerEventKind::PointerClick, {});
    }

    // There is no route for /b.png, so an icon with that path serves as the failing download.
    LocalHttpServer icons{{
        {"/a.png", {200, TestSupport::SolidPng(16, 16, 200, 0, 0), "image/png"}},
        {"/c.png", {200, TestSupport::SolidPng(16, 16, 0, 200, 0), "image/png"}},
        {"/d.png", {200, TestSupport::SolidPng(16, 16, 0, 0, 200), "image/png"}},
    }};
};

TEST_F(PromoViewTest, InstalledAppsComeLastInTheirOrderWithTheCompleteButton) {
    Engine::Settings::Set("installedApps", "pkg.a,pkg.c");
    // The "install" field of pkg.b must have no effect; being installed is decided by the setting
    // alone, which names a and c.
    Json list = Json::array({App("pkg.a"), App("pkg.b", {{"install", true}}), App("pkg.c"), App("pkg.d")});
    ASSERT_NO_FATAL_FAILURE(OpenPage(list.dump()));

    ASSERT_EQ(RowCount(), 4);
    // From a, b, c, d the installed a and c move behind b and d, and both groups keep their order.
    const std::vector<std::string> ids = {"b", "d", "a", "c"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool installed = i >= 2;
        Engine::GameObject* row = Row(i)->GetGameObject();
        EXPECT_TRUE(row->IsActiveSelf());
        EXPECT_EQ(row->GetTransform()->GetLocalScale(), (Engine::Vector3{1, 1, 1}));
        // Rows lie 170 apart, their height of 160 and a gap of 10, below a margin of 20: row 2 is
        // at -360. The x of -300 is half the width of 600.
        EXPECT_EQ(Engine::RectTransform::Of(*row)->GetAnchoredPosition(), (Engine::Vector2{-300, -170.0f * i - 20}));
        EXPECT_EQ(TextOf(i, "Title"), "title pkg." + ids[i]);
        EXPECT_EQ(TextOf(i, "Description"), "about pkg." + ids[i]);
        EXPECT_EQ(Shown(i, "Btn/Complete"), installed);
        EXPECT_EQ(Shown(i, "Btn/Down"), !installed);
    }
    EXPECT_FALSE(List()->Find("Demo")->GetGameObject()->IsActiveSelf());
}

TEST_F(PromoViewTest, StarsFollowTheRatingClampedToFive) {
    struct StarCase {
        Json star;
        int shown;
    };
    // Whole numbers are held between 1 and 5, and values that are not whole numbers, such as "3",
    // 2.5 and null, count as 1. The last case is the largest unsigned 64-bit number: read as a
    // signed value it would become -1 and show one star instead of five.
    const std::vector<StarCase> cases = {{1, 1},  {0, 1},   {3, 3},   {5, 5},       {9, 5},
                                         {-2, 1}, {"3", 1}, {2.5, 1}, {nullptr, 1}, {Json(18446744073709551615ull), 5}};
    Json list = Json::array();
    for (const StarCase& row : cases) list.push_back(App("pkg", {{"star", row.star}}));
    ASSERT_NO_FATAL_FAILURE(OpenPage(list.dump()));

    ASSERT_EQ(RowCount(), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].star.dump());
        Engine::Transform* stars = Row(static_cast<int>(i))->Find("Stars");
        ASSERT_EQ(stars->GetChildCount(), cases[i].shown);
        // Child 0 is the template's own star, so copies start at 1, each 24 further right: the
        // fifth is at 96.
        for (int k = 1; k < cases[i].shown; ++k) {
            Engine::GameObject* star = stars->GetChild(k)->GetGameObject();
            EXPECT_TRUE(star->IsActiveSelf());
            EXPECT_EQ(Engine::RectTransform::Of(*star)->GetAnchoredPosition(), (Engine::Vector2{24.0f * k, 0}));
        }
    }
}

TEST_F(PromoViewTest, ListHeightCountsTheRowsBuilt) {
    struct HeightCase {
        Json list;
        int rows;
    };
    const Json three = Json::array({App("a"), App("b"), App("c")});
    // Two of the six entries are objects. The app inside the inner array must not be found, as the
    // page does not look into nested lists.
    const Json mixed = Json::array({1, "text", nullptr, App("a"), Json::array({App("b")}), App("c")});
    ASSERT_NO_FATAL_FAILURE(OpenPage(""));
    for (const HeightCase& row : {HeightCase{three, 3}, HeightCase{mixed, 2}, HeightCase{Json::array(), 0}}) {
        SCOPED_TRACE(row.list.dump());
        ASSERT_NO_FATAL_FAILURE(ReopenPage(row.list.dump()));
        EXPECT_EQ(RowCount(), row.rows);
        // Three rows give 530, two give 360, and an empty list keeps the margin of 20. The height
        // follows the rows built, not the entries in the list.
        EXPECT_EQ(ListHeight(), 170.0f * row.rows + 20);
        EXPECT_EQ(Engine::RectTransform::Of(*List()->GetGameObject())->GetSizeDelta().x, LIST_WIDTH);
    }
}

TEST_F(PromoViewTest, FieldOfTheWrongTypeCountsAsAbsent) {
    // The setting holds the text 7 and the app the number 7; they must not match, so the row shows
    // the download button.
    Engine::Settings::Set("installedApps", "7");
    Json list = Json::array({{{"id", 7}, {"title", 12}, {"des", Json::array({"x"})}, {"star", "4"}}});
    ASSERT_NO_FATAL_FAILURE(OpenPage(list.dump()));

    ASSERT_EQ(RowCount(), 1);
    EXPECT_EQ(TextOf(0, "Title"), "");
    EXPECT_EQ(TextOf(0, "Description"), "");
    EXPECT_TRUE(Shown(0, "Btn/Down"));
    EXPECT_EQ(Row(0)->Find("Stars")->GetChildCount(), 1);
}

TEST_F(PromoViewTest, IconsLoadOneAfterAnotherAndAFailureMovesOn) {
    Json list = Json::array({App("a", {{"icon", icons.Url("/a.png")}}), App("b", {{"icon", icons.Url("/b.png")}}),
                             App("c", {{"icon", icons.Url("/c.png")}})});
    ASSERT_NO_FATAL_FAILURE(OpenPage(list.dump()));
    // One loader waits for each icon, and a loader leaves the list once its download has ended,
    // whether it succeeded or failed.
    ASSERT_EQ(Page()->iconLoaders.size(), 3u);

    ASSERT_TRUE(NetworkFramesUntil([this] { return Page()->iconLoaders.empty(); }));
    // The server saw the requests in row order, and /c.png was still asked for after /b.png had
    // failed.
    EXPECT_EQ(icons.RequestedPaths(), (std::vector<std::string>{"/a.png", "/b.png", "/c.png"}));
    EXPECT_TRUE(IconLoaded(0));
    EXPECT_FALSE(IconLoaded(1));
    EXPECT_TRUE(IconLoaded(2));
}

TEST_F(PromoViewTest, NextIconWaitsForTheOneBefore) {
    HttpRoute held(200, "never sent", "image/png");
    // The server accepts this request but holds back the answer, which keeps the first download
    // open for as long as the test runs.
    held.hold = true;
    LocalHttpServer slow{{{"/held.png", held}}};
    Json list = Json::array({App("a", {{"icon", slow.Url("/held.png")}}), App("b", {{"icon", icons.Url("/a.png")}})});
    ASSERT_NO_FATAL_FAILURE(OpenPage(list.dump()));

    // Waits until the first request has really arrived; otherwise the 40 frames might pass before
    // any download began.
    ASSERT_TRUE(slow.WaitForRequests(1));
    NetworkFrames(40);
    EXPECT_EQ(icons.RequestCount(), 0);
    // Both loaders are still there: one is waiting for its answer, the other for its turn.
    EXPECT_EQ(Page()->iconLoaders.size(), 2u);
}

TEST_F(PromoViewTest, IconsOutsideTheWebAreSkippedWithoutStoppingTheChain) {
    Json list = Json::array({App("a", {{"icon", icons.Url("/a.png")}}), App("b", {{"icon", ""}}),
                             App("c", {{"icon", "file:///etc/passwd"}}), App("d", {{"icon", 5}}),
                             App("e", {{"icon", icons.Url("/d.png")}})});
    ASSERT_NO_FATAL_FAILURE(OpenPage(list.dump()));
    // The empty address, the file address and the number get no loader, so two of five remain.
    // Their rows are still built, which is why the icon of e is looked up in row 4.
    EXPECT_EQ(Page()->iconLoaders.size(), 2u);

    ASSERT_TRUE(NetworkFramesUntil([this] { return Page()->iconLoaders.empty(); }));
    EXPECT_EQ(icons.RequestedPaths(), (std::vector<std::string>{"/a.png", "/d.png"}));
    EXPECT_TRUE(IconLoaded(0));
    EXPECT_TRUE(IconLoaded(4));
}

TEST_F(PromoViewTest, ListThatIsNotAnArrayGivesNoRowsAndTheCloseButtonStillWorks) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(""));
    // In turn: no text, text that is not JSON, an object, an array that breaks off, and a string
    // that merely contains brackets. None of them may keep the page from opening.
    for (const char* text : {"", "not json", "{\"id\": \"pkg.a\"}", "[{\"id\": ", "\"[]\""}) {
        SCOPED_TRACE(text);
        ASSERT_NO_FATAL_FAILURE(ReopenPage(text));
        EXPECT_EQ(RowCount(), 0);
        EXPECT_TRUE(Page()->IsOpen());
        Core::UIEventSystem::Get(*Page()->btnClose->GetGameObject())
            ->OnPointerEvent(PointerEventKind::PointerClick, {});
        // The close button leaves the page object in place and only ends its open state; the next
        // ReopenPage replaces it.
        ASSERT_NE(Page(), nullptr);
        EXPECT_FALSE(Page()->IsOpen());
    }
}

TEST_F(PromoViewTest, AtMostTheSetNumberOfRowsIsBuiltFromTheStartOfTheList) {
    struct CapCase {
        const char* maxRows;  // null: not set
        int apps;
        int rows;
        const char* lastTitle;  // null: no rows
        bool logged;
    };
    const CapCase cases[] = {
        {nullptr, 60, 50, "title pkg.50", true},
        {nullptr, 50, 50, "title pkg.last", false},
        {"3", 5, 3, "title pkg.3", true},
        {"0", 2, 0, nullptr, true},
        {"-4", 2, 0, nullptr, true},
        {"many", 60, 50, "title pkg.50", true},
    };
    // The last app of the list is installed: kept out by the cap, it never moves up.
    Engine::Settings::Set("installedApps", "pkg.last");
    ASSERT_NO_FATAL_FAILURE(OpenPage(""));
    for (const CapCase& row : cases) {
        SCOPED_TRACE(std::string(row.maxRows ? row.maxRows : "default") + ", " + std::to_string(row.apps) + " apps");
        Engine::Settings::Set("promoMaxRows", row.maxRows ? row.maxRows : "");
        // The leading number is no app and must not use up a place: with 50 apps the list has 51
        // entries, yet all 50 rows are built and no line is logged.
        Json list = Json::array({1});
        for (int i = 1; i < row.apps; ++i) list.push_back(App("pkg." + std::to_string(i)));
        list.push_back(App("pkg.last"));
        // A new capture for each case, so a line logged by an earlier list is not counted for this
        // one.
        Engine::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(ReopenPage(list.dump()));

        ASSERT_EQ(RowCount(), row.rows);
        EXPECT_EQ(ListHeight(), 170.0f * row.rows + 20);
        // The limit is applied before the installed apps are moved to the end. With a limit of 3
        // and 5 apps the last row is therefore pkg.3; a setting that is not a number, such as
        // "many", gives the default of 50.
        if (row.lastTitle) {
            EXPECT_EQ(TextOf(row.rows - 1, "Title"), row.lastTitle);
        }
        EXPECT_EQ(log.Contains("rows shown"), row.logged);
    }
}

TEST_F(PromoViewTest, ListNestedDeeperThanTheLimitGivesNoRows) {
    // The list and its object are the first two levels.
    const auto list = [](int depth) {
        // The outer array and the object take two levels, so a depth of 64 means 62 arrays inside
        // "extra".
        return "[{\"id\": \"pkg.a\", \"extra\": " + TestSupport::NestedArrays(depth - 2) + "}]";
    };
    ASSERT_NO_FATAL_FAILURE(OpenPage(list(64)));
    EXPECT_EQ(RowCount(), 1);

    // Starts after the accepted list, so the message can come only from the one with 65 levels.
    Engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(ReopenPage(list(65)));
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(log.Contains("nested deeper than 64 levels"));
}

TEST_F(PromoViewTest, FailingInstalledAppQueryIsLoggedAndNothingCountsAsInstalled) {
    Engine::Settings::Set("installedApps", "pkg.a");
    // Has to be set before the page opens, since the page asks for the installed apps while it is
    // being built.
    Engine::InstalledApps::FailNextQuery("bridge down");
    Engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenPage(Json::array({App("pkg.a"), App("pkg.b")}).dump()));

    EXPECT_TRUE(log.Contains("bridge down"));
    ASSERT_EQ(RowCount(), 2);
    // Had pkg.a counted as installed, it would stand behind pkg.b; the failed query leaves the
    // list in its own order.
    EXPECT_EQ(TextOf(0, "Title"), "title pkg.a");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Shown(i, "Btn/Complete")) << i;
        EXPECT_TRUE(Shown(i, "Btn/Down")) << i;
    }
}

TEST_F(PromoViewTest, RowTapOpensItsWebAddressOnly) {
    TestSupport::RecordingOpener opener;
    Engine::Settings::Set("urlOpener", opener.Path());
    // The question mark and ampersand check that the address reaches the opener whole.
    const std::string store = "https://store.example/app?id=pkg.d&from=promo";
    Json list = Json::array({App("a", {{"url", "javascript:alert(1)"}}), App("b", {{"url", "file:///etc/passwd"}}),
                             App("c", {{"url", 42}}), App("d", {{"url", store}})});
    ASSERT_NO_FATAL_FAILURE(OpenPage(list.dump()));

    // The one row with a web address is clicked last, after the script address, the file address
    // and the number have had their chance to open something.
    for (int i = 0; i < 4; ++i) Click(i);
    ASSERT_TRUE(opener.WaitForOpened(1));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{store});
}

}  // namespace
}  // namespace Game::Main::View
