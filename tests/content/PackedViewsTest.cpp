#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameComponents.h"
#include "game/core/SingletonRegistry.h"
#include "game/managers/UIManager.h"

namespace ContentTests {
namespace {

using Engine::AssetBundle;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::RectTransform;
using Engine::Vector2;

const std::string DATA = PLAY_PACKED_DATA_DIR;
constexpr float SCREEN_WIDTH = 1280;
constexpr float SCREEN_HEIGHT = 720;

struct View {
    const char* path;
    const char* name;
};

constexpr View LOADING{"prefabs/ui/loadingview", "LoadingView"};
constexpr View GAME{"prefabs/ui/gameview", "GameView"};
constexpr View MESSAGE{"prefabs/ui/messageview", "MessageView"};
constexpr View MAIN{"prefabs/ui/mainview", "MainView"};
constexpr View MAP{"prefabs/ui/mapview", "MapView"};
constexpr View VIEWS[] = {LOADING, GAME, MESSAGE, MAIN, MAP};

// What the views draw with, opened beside them.
constexpr const char* SHARED_BUNDLES[] = {"assets/ui/views"};

std::string Problems(const LogCapture& capture) {
    std::string lines;
    for (const auto& entry : capture.Entries()) {
        if (entry.level != LogLevel::Info) lines += entry.message + "\n";
    }
    return lines;
}

// The view bundles of the packed data folder open, and a canvas with the interface layer the views go under.
class PackedViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::Core::RegisterGameComponents();
        std::vector<std::string> paths(std::begin(SHARED_BUNDLES), std::end(SHARED_BUNDLES));
        for (const View& view : VIEWS) paths.push_back(view.path);
        std::map<std::string, std::shared_ptr<Engine::BundleRequest>> requests;
        for (const std::string& path : paths) requests[path] = AssetBundle::LoadFromFileAsync(DATA + "/" + path);
        for (int frame = 0; frame < 10; ++frame) runner.RunFrames(1, 1.0f / 60);
        for (const auto& [path, request] : requests) {
            ASSERT_TRUE(request->IsDone() && request->bundle) << path;
            bundles[path] = request->bundle;
        }
        GameObject* canvas =
            GameObject::Create(Game::Manager::UIManager::CANVAS_NAME, nullptr, Engine::TransformKind::Rect);
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        layer = GameObject::Create(Game::Manager::UIManager::UI_LAYER_NAME, canvas->GetTransform(),
                                   Engine::TransformKind::Rect);
        RectTransform* rect = RectTransform::Of(*layer);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    ~PackedViewsTest() override {
        AssetBundle::UnloadAll();
        Game::Core::SingletonRegistry::DestroyAll();
    }

    std::shared_ptr<Engine::Template> TemplateOf(const View& view) {
        return std::dynamic_pointer_cast<Engine::Template>(
            bundles.at(view.path)->LoadAsset(std::string(view.name) + ".prefab"));
    }

    // Built and placed the way a view places its layout: made on its own, then put under the layer.
    GameObject* Open(const View& view) {
        auto tree = TemplateOf(view);
        if (!tree) return nullptr;
        GameObject* instance = Engine::Instantiate(*tree);
        if (instance) instance->GetTransform()->SetParent(layer->GetTransform(), false);
        return instance;
    }

    static GameObject* Find(GameObject* root, const std::string& path) {
        Engine::Transform* node = root->GetTransform()->Find(path);
        return node ? node->GetGameObject() : nullptr;
    }

    Engine::Runner runner{Engine::RunnerOptions{static_cast<int>(SCREEN_WIDTH), static_cast<int>(SCREEN_HEIGHT)}};
    std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
    GameObject* layer = nullptr;
};

TEST_F(PackedViewsTest, EveryViewLoadsAndBuildsWithoutALogLine) {
    LogCapture capture;
    for (const View& view : VIEWS) {
        GameObject* root = Open(view);
        ASSERT_TRUE(root) << view.path;
        EXPECT_EQ(root->GetName(), view.name);
        EXPECT_TRUE(RectTransform::Of(*root)) << view.path;
    }
    runner.RunFrames(3, 1.0f / 60);
    EXPECT_EQ(Problems(capture), "");
}

struct ChildCase {
    View view;
    std::vector<const char*> paths;
};

TEST_F(PackedViewsTest, EveryViewHasTheChildrenItsCodeLooksUp) {
    const ChildCase cases[] = {
        {LOADING, {"Icon"}},
        {GAME, {"BtnBack", "Mask"}},
        {MESSAGE, {"BG", "BG/BtnConfirm"}},
        {MAIN, {"BGIcon", "Logo", "BtnStart", "BtnRecommend", "Mask"}},
        {MAP,
         {"Sky",
          "MainContent",
          "MainContent/BtnSceneA/Image",
          "MainContent/BtnSceneB/Image",
          "MainContent/BtnSceneC/Image",
          "MainContent/BtnSceneD/Image",
          "MainContent/BtnSceneE/Image",
          "MainContent/BtnSun/Image",
          "MainContent/BtnSun/Sun/Eye",
          "MainContent/BtnSun/Sun/Light",
          "MainContent/BtnSun/Moon/Eye",
          "MainContent/BtnSun/Moon/Light",
          "MainContent/DayMask",
          "MainContent/NightMask",
          "MainContent/CarTop/Up",
          "MainContent/CarTop/Down",
          "MainContent/CarBottom/Up",
          "MainContent/CarBottom/Down",
          "MainContent/Clound1",
          "MainContent/Clound2",
          "MainContent/Cat1",
          "MainContent/Cat2",
          "MainContent/Cat3",
          "MainContent/Cat4",
          "MainContent/Clock1/Hour",
          "MainContent/Clock1/Minute",
          "MainContent/Clock1/Second",
          "TipsMask",
          "BtnReset/FillBG",
          "BtnReset/Icon",
          "BtnBack",
          "Mask"}},
    };
    for (const ChildCase& c : cases) {
        GameObject* root = Open(c.view);
        ASSERT_TRUE(root) << c.view.path;
        for (const char* path : c.paths) {
            GameObject* child = Find(root, path);
            ASSERT_TRUE(child) << c.view.name << "/" << path;
            EXPECT_TRUE(RectTransform::Of(*child)) << c.view.name << "/" << path;
        }
    }
}

struct ActiveCase {
    View view;
    const char* path;
    bool active;
};

TEST_F(PackedViewsTest, NodesTheCodeShowsLaterStartHidden) {
    const ActiveCase cases[] = {
        {GAME, "Mask", true},
        {MAIN, "Mask", false},
        {MAIN, "BtnRecommend", false},
        {MAP, "Mask", false},
        {MAP, "MainContent/BtnSun/Sun", true},
        {MAP, "MainContent/BtnSun/Moon", false},
    };
    for (const ActiveCase& c : cases) {
        GameObject* root = Open(c.view);
        ASSERT_TRUE(root) << c.view.path;
        GameObject* node = Find(root, c.path);
        ASSERT_TRUE(node) << c.view.name << "/" << c.path;
        EXPECT_EQ(node->IsActiveSelf(), c.active) << c.view.name << "/" << c.path;
    }
}

// Masks cover the whole screen, show nothing and take every tap below them.
TEST_F(PackedViewsTest, TheMasksCoverTheScreenInvisibly) {
    const std::pair<View, const char*> cases[] = {{GAME, "Mask"}, {MAIN, "Mask"}, {MAP, "Mask"}};
    for (const auto& [view, path] : cases) {
        GameObject* root = Open(view);
        ASSERT_TRUE(root) << view.path;
        GameObject* mask = Find(root, path);
        ASSERT_TRUE(mask) << view.name;
        auto* image = mask->GetComponent<Engine::Image>();
        ASSERT_TRUE(image) << view.name;
        EXPECT_TRUE(image->IsRaycastTarget()) << view.name;
        EXPECT_EQ(image->GetColor().a, 0) << view.name;
        const auto corners = RectTransform::Of(*mask)->GetCanvasCorners();
        EXPECT_NEAR(corners[0].x, 0, 0.5f) << view.name;
        EXPECT_NEAR(corners[0].y, 0, 0.5f) << view.name;
        EXPECT_NEAR(corners[2].x, SCREEN_WIDTH, 0.5f) << view.name;
        EXPECT_NEAR(corners[2].y, SCREEN_HEIGHT, 0.5f) << view.name;
    }
}

struct TapCase {
    View view;
    const char* button;
    // The object the tap at the button's centre lands on, below the view's root.
    const char* hit;
};

// A tap at the centre of each button reaches it: the button lies on the screen and nothing drawn above takes it.
TEST_F(PackedViewsTest, EveryButtonTakesATapAtItsCentre) {
    const TapCase cases[] = {
        {GAME, "BtnBack", "Mask"},
        {MESSAGE, "BG/BtnConfirm", "BG/BtnConfirm"},
        {MAIN, "BtnStart", "BtnStart"},
        {MAP, "MainContent/BtnSceneA", "MainContent/BtnSceneA/Image"},
        {MAP, "MainContent/BtnSceneB", "MainContent/BtnSceneB/Image"},
        {MAP, "MainContent/BtnSceneC", "MainContent/BtnSceneC/Image"},
        {MAP, "MainContent/BtnSceneD", "MainContent/BtnSceneD/Image"},
        {MAP, "MainContent/BtnSceneE", "MainContent/BtnSceneE/Image"},
        {MAP, "MainContent/BtnSun", "MainContent/BtnSun/Image"},
        {MAP, "BtnReset", "BtnReset"},
        {MAP, "BtnBack", "BtnBack"},
    };
    for (const TapCase& c : cases) {
        const std::string label = std::string(c.view.name) + "/" + c.button;
        GameObject* root = Open(c.view);
        ASSERT_TRUE(root) << label;
        GameObject* button = Find(root, c.button);
        ASSERT_TRUE(button) << label;
        const auto corners = RectTransform::Of(*button)->GetCanvasCorners();
        EXPECT_GE(corners[0].x, 0) << label;
        EXPECT_GE(corners[0].y, 0) << label;
        EXPECT_LE(corners[2].x, SCREEN_WIDTH) << label;
        EXPECT_LE(corners[2].y, SCREEN_HEIGHT) << label;
        const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        const auto hits = Engine::GraphicRaycaster::RaycastAll(runner.GetWorld(), centre);
        ASSERT_FALSE(hits.empty()) << label;
        EXPECT_EQ(hits.front().gameObject, Find(root, c.hit))
            << label << " is hit at " << hits.front().gameObject->GetName();
        root->SetActive(false);
    }
}

struct CornerCase {
    View view;
    const char* path;
    // Screen corner, in pixels from the bottom left.
    Vector2 corner;
};

// The views are made before they are put under the layer, so the corner buttons must still end up in their corners.
TEST_F(PackedViewsTest, CornerButtonsSitInTheirCorners) {
    constexpr float REACH = 200;
    const CornerCase cases[] = {
        {GAME, "BtnBack", {0, SCREEN_HEIGHT}},
        {MAP, "BtnBack", {0, SCREEN_HEIGHT}},
        {MAP, "MainContent/BtnSun", {SCREEN_WIDTH, SCREEN_HEIGHT}},
        {MAP, "BtnReset", {SCREEN_WIDTH, 0}},
    };
    for (const CornerCase& c : cases) {
        const std::string label = std::string(c.view.name) + "/" + c.path;
        GameObject* root = Open(c.view);
        ASSERT_TRUE(root) << label;
        GameObject* button = Find(root, c.path);
        ASSERT_TRUE(button) << label;
        const auto corners = RectTransform::Of(*button)->GetCanvasCorners();
        const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        EXPECT_LT(std::abs(centre.x - c.corner.x), REACH) << label << " centre x " << centre.x;
        EXPECT_LT(std::abs(centre.y - c.corner.y), REACH) << label << " centre y " << centre.y;
        root->SetActive(false);
    }
}

TEST_F(PackedViewsTest, TheConfirmButtonIsAButton) {
    GameObject* root = Open(MESSAGE);
    ASSERT_TRUE(root);
    GameObject* confirm = Find(root, "BG/BtnConfirm");
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->GetComponent<Engine::Button>());
}

TEST_F(PackedViewsTest, TheResetRingStartsEmpty) {
    GameObject* root = Open(MAP);
    ASSERT_TRUE(root);
    GameObject* ring = Find(root, "BtnReset/FillBG");
    ASSERT_TRUE(ring);
    auto* image = ring->GetComponent<Engine::Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetFillMethod(), Engine::FillMethod::Radial360);
    EXPECT_EQ(image->GetFillAmount(), 0);
}

// The curtain fades as a whole and its icon on its own; each icon is a picture, one shown at a time.
TEST_F(PackedViewsTest, TheCurtainIsOpaqueWithFadersAndPictures) {
    GameObject* root = Open(LOADING);
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->GetComponent<Engine::CanvasGroup>());
    auto* curtain = root->GetComponent<Engine::Image>();
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->GetColor().a, 1);
    GameObject* icon = Find(root, "Icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->GetComponent<Engine::CanvasGroup>());
    Engine::Transform* icons = icon->GetTransform();
    EXPECT_GE(icons->GetChildCount(), 3);
    int shown = 0;
    for (int i = 0; i < icons->GetChildCount(); ++i) {
        GameObject* picture = icons->GetChild(i)->GetGameObject();
        auto* image = picture->GetComponent<Engine::Image>();
        ASSERT_TRUE(image && image->GetSprite()) << picture->GetName();
        if (picture->IsActiveSelf()) ++shown;
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace ContentTests
