/*
 * Serves a promotion from three local HTTP servers and follows it from the title through the age
 * gate to the page of apps. The data forms a chain: the promoUrl setting leads to a descriptor,
 * the descriptor to a list, and both name icons. Each text holds addresses of servers that must
 * already exist, so the servers are built from the end of the chain to its start. Replies come in
 * over several frames, so the test waits with NetworkFramesUntil before it uses each view.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/LocalHttpServer.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Client.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/MainView.h"
#include "game/main/view/PromoView.h"
#include "game/main/view/ValidationView.h"
#include "tests/game/main/view/SceneTestWorld.h"
#include "tests/support/SolidPng.h"

namespace ContentTests {
namespace {

using Game::Main::Controller::SceneController;

class RecommendationsEndToEndTest : public TestSupport::SceneTestWorld {
protected:
    // The constructor runs before gtest calls SetUp(), so the flag is already set by then.
    RecommendationsEndToEndTest() { keepController = true; }

    // Follows both pointers unchecked, so it is called only after StartPackedGame().
    SceneController& Controller() const { return *Client::Instance->sceneClr; }

    // The wait for the icons takes a null result as a row that is not there yet.
    Engine::Transform* Child(Game::Main::View::BaseView& view, const std::string& path) const {
        return view.GetChild(path);
    }
};

// The promotion served from 127.0.0.1: the title shows the recommend button where the descriptor says,
// the age gate passes with a valid year and the page shows the apps with their icons.
TEST_F(RecommendationsEndToEndTest, TheTitlesPromotionLeadsThroughTheAgeGateToThePage) {
    LocalHttpServer content{{
        {"/icon.png", HttpRoute(200, TestSupport::SolidPng(64, 64, 250, 120, 40), "image/png")},
        {"/a.png", HttpRoute(200, TestSupport::SolidPng(32, 32, 40, 200, 90), "image/png")},
        {"/b.png", HttpRoute(200, TestSupport::SolidPng(32, 32, 90, 40, 200), "image/png")},
    }};
    // The raw text is broken off where an icon's address goes in, because content.Url() gives it
    // only at run time.
    const std::string list = R"([{"id": "demo.a", "title": "First", "des": "One", "star": 3, "icon": ")" +
                             content.Url("/a.png") + R"(", "url": "https://example.com/a"},
        {"id": "demo.b", "title": "Second", "des": "Two", "star": 2, "icon": ")" +
                             content.Url("/b.png") + R"(", "url": "https://example.com/b"}])";
    LocalHttpServer lists{{{"/list.json", HttpRoute(200, list, "application/json")}}};
    const std::string descriptor = R"({"icon": ")" + content.Url("/icon.png") + R"(", "url": ")" +
                                   lists.Url("/list.json") + R"(", "pos": "480,-200", "ver": 100})";
    LocalHttpServer descriptors{{{"/promo.json", HttpRoute(200, descriptor, "application/json")}}};
    // Set before the game starts, so that the start already finds the address.
    Engine::Settings::Set("promoUrl", descriptors.Url("/promo.json"));

    StartPackedGame(PLAY_PACKED_DATA_DIR);
    // Both are awaited, the button being shown and the loading view being gone, since the button
    // is tapped next.
    ASSERT_TRUE(NetworkFramesUntil([this] {
        auto view = Controller().mainView;
        return view && view->isBtnRecommendShow && !Controller().loadingView;
    }));
    Game::Main::View::MainView& title = *Controller().mainView;
    const auto* place = Engine::RectTransform::Of(*title.btnRecommend->GetGameObject());
    // The descriptor's "pos" is one text, "480,-200", which has to arrive as x 480 and y -200.
    EXPECT_EQ(place->GetAnchoredPosition().x, 480);
    EXPECT_EQ(place->GetAnchoredPosition().y, -200);
    // The list is kept word for word, so it is compared with the served text and not entry by
    // entry.
    EXPECT_EQ(Game::Main::Model::SceneModel::Instance()->promoTxt, list);

    Tap(title.btnRecommend.Get());
    ASSERT_TRUE(
        NetworkFramesUntil([this] { return Controller().validationView && Controller().validationView->IsOpen(); }));
    Game::Main::View::ValidationView& gate = *Controller().validationView;
    // Enters the year 1985 digit by digit. Nothing is tapped to confirm it, so the fourth digit
    // has to open the page.
    for (const char* key : {"1", "9", "8", "5"}) Tap(Child(gate, std::string("Nums/") + key));

    ASSERT_TRUE(NetworkFramesUntil([this] { return Controller().promoView && Controller().promoView->IsOpen(); }));
    // The controller has let go of the gate, so the gate reference is not used from here on.
    EXPECT_FALSE(Controller().validationView);
    Game::Main::View::PromoView& page = *Controller().promoView;
    const std::string rows = "Content/ScrollView/Viewport/Content/";
    // A missing row, image or sprite only means another frame, until both rows show an icon.
    ASSERT_TRUE(NetworkFramesUntil([&] {
        for (const char* row : {"0", "1"}) {
            Engine::Transform* icon = Child(page, rows + row + "/Icon");
            auto* image = icon ? icon->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
            if (!image || !image->GetSprite()) return false;
        }
        return true;
    }));
    // The exact list shows that each picture was asked for once, the title's icon first and then
    // those of the rows in order.
    EXPECT_EQ(content.RequestedPaths(), (std::vector<std::string>{"/icon.png", "/a.png", "/b.png"}));
}

}  // namespace
}  // namespace ContentTests
