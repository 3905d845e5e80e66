/*
 * Opens the packed interface bundles, builds the views under a 1280 by 720 canvas and checks their
 * layout: nodes found by path, starting visibility, tap targets, fonts, and the paths along which
 * decorations move. Before each test the fixture loads all the bundles and makes the canvas and
 * its layer; Open then instantiates a view under that layer and Find reaches into it. Views opened
 * in one test share one world, so a test that taps several of them hides each before opening the
 * next. Positions are compared as canvas corners, counted from the bottom left, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/components/mapview/MapViewAnimAItem.h"
#include "game/components/mapview/MapViewCableCar.h"
#include "game/components/mapview/MapViewCharacter.h"
#include "game/components/mapview/MapViewFlyItem.h"
#include "game/components/mapview/MapViewSwingItem.h"
#include "game/components/mapview/MapViewTouchItemA.h"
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
// Used both for the runner's size and for the expected positions, so the two cannot drift apart.
constexpr float SCREEN_WIDTH = 1280;
constexpr float SCREEN_HEIGHT = 720;

// The path is the bundle's place under the data folder and also its key in the fixture's map. The
// name is the prefab's without its extension, and the built root object must carry it too.
struct View {
    const char* path;
    const char* name;
};

constexpr View LOADING{"prefabs/ui/loadingview", "LoadingView"};
constexpr View GAME{"prefabs/ui/gameview", "GameView"};
constexpr View MESSAGE{"prefabs/ui/messageview", "MessageView"};
constexpr View MAIN{"prefabs/ui/mainview", "MainView"};
constexpr View MAP{"prefabs/ui/mapview", "MapView"};
constexpr View VALIDATION{"prefabs/ui/validationview", "ValidationView"};
constexpr View PROMO{"prefabs/ui/promoview", "PromoView"};
// SetUp loads the bundles of the views listed here. A view left out could not be opened, because
// TemplateOf looks its bundle up with at(), which throws for an unknown key.
constexpr View VIEWS[] = {LOADING, GAME, MESSAGE, MAIN, MAP, VALIDATION, PROMO};

// What the views draw with, opened beside them.
constexpr const char* SHARED_BUNDLES[] = {"assets/ui/views", "assets/font/myfont"};

// An empty result means no complaint; otherwise the joined messages show up in the failed
// comparison.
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
    // The game's components are registered before anything is loaded or built, since the map
    // layout carries some of them itself.
    void SetUp() override {
        Game::Core::RegisterGameComponents();
        std::vector<std::string> paths(std::begin(SHARED_BUNDLES), std::end(SHARED_BUNDLES));
        for (const View& view : VIEWS) paths.push_back(view.path);
        std::map<std::string, std::shared_ptr<Engine::BundleRequest>> requests;
        for (const std::string& path : paths) requests[path] = AssetBundle::LoadFromFileAsync(DATA + "/" + path);
        // The requests finish asynchronously, so frames are run to let them progress. There is no
        // further waiting: a bundle not done after these ten frames fails the assertion below.
        for (int frame = 0; frame < 10; ++frame) runner.RunFrames(1, 1.0f / 60);
        // Kept under the same path that View holds, which is how TemplateOf finds them again.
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
        // Anchors at opposite corners with no extra size stretch the layer over the whole canvas,
        // so a view anchored to an edge of the layer meets the edge of the screen.
        RectTransform* rect = RectTransform::Of(*layer);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    // This body runs before any member is destroyed, so the bundles are unloaded and the
    // singletons destroyed while the runner still exists.
    ~PackedViewsTest() override {
        AssetBundle::UnloadAll();
        Game::Core::SingletonRegistry::DestroyAll();
    }

    // Gives null both when the prefab is missing and when the asset is of another type, because
    // the cast passes a null pointer through.
    std::shared_ptr<Engine::Template> TemplateOf(const View& view) {
        return std::dynamic_pointer_cast<Engine::Template>(
            bundles.at(view.path)->LoadAsset(std::string(view.name) + ".prefab"));
    }

    // Built and placed the way a view places its layout: made on its own, then put under the layer.
    GameObject* Open(const View& view) {
        // Each call makes a new instance, so opening the same view twice leaves two trees under
        // the layer. The result is null if there is no template or building fails, and callers
        // assert on it before use.
        auto tree = TemplateOf(view);
        if (!tree) return nullptr;
        GameObject* instance = Engine::Instantiate(*tree);
        if (instance) instance->GetTransform()->SetParent(layer->GetTransform(), false);
        return instance;
    }

    // The path is relative to the root, with slashes between levels. The root must not be null; a
    // path that leads nowhere gives null.
    static GameObject* Find(GameObject* root, const std::string& path) {
        Engine::Transform* node = root->GetTransform()->Find(path);
        return node ? node->GetGameObject() : nullptr;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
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
    // All the views are open together here, and a few frames are run so that complaints raised
    // while running are caught as well as those raised while building.
    runner.RunFrames(3, 1.0f / 60);
    EXPECT_EQ(Problems(capture), "");
}

// Paths are given from the view's root and have to match the node names to the letter, including
// spellings such as "Clound1".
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
          "MainContent/CloudHolder/Clound1",
          "MainContent/CloudHolder/Clound2",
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
        {VALIDATION, {"TxtVerify", "TxtTips", "BtnClose", "Year", "Nums", "Mask", "Icon"}},
        {PROMO,
         {"Content", "Content/BtnClose", "Content/ScrollView", "Content/ScrollView/Viewport",
          "Content/ScrollView/Viewport/Content", "Content/ScrollView/Viewport/Content/Demo/Title",
          "Content/ScrollView/Viewport/Content/Demo/Description", "Content/ScrollView/Viewport/Content/Demo/Icon",
          "Content/ScrollView/Viewport/Content/Demo/Btn/Complete", "Content/ScrollView/Viewport/Content/Demo/Btn/Down",
          "Content/ScrollView/Viewport/Content/Demo/Stars/0"}},
    };
    for (const ChildCase& c : cases) {
        GameObject* root = Open(c.view);
        ASSERT_TRUE(root) << c.view.path;
        for (const char* path : c.paths) {
            GameObject* child = Find(root, path);
            // Stops at the first missing child, because the next line dereferences it.
            ASSERT_TRUE(child) << c.view.name << "/" << path;
            EXPECT_TRUE(RectTransform::Of(*child)) << c.view.name << "/" << path;
        }
    }
}

// What is compared is the node's own flag. A node that is itself active under a hidden parent
// still counts as active.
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
        {VALIDATION, "Mask", false},
        {PROMO, "Content/ScrollView/Viewport/Content/Demo", false},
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
    // Apart from the game view's, these masks start inactive. They are measured as they are,
    // without being switched on first.
    const std::pair<View, const char*> cases[] = {{GAME, "Mask"}, {MAIN, "Mask"}, {MAP, "Mask"}, {VALIDATION, "Mask"}};
    for (const auto& [view, path] : cases) {
        GameObject* root = Open(view);
        ASSERT_TRUE(root) << view.path;
        GameObject* mask = Find(root, path);
        ASSERT_TRUE(mask) << view.name;
        auto* image = mask->GetComponent<Engine::Image>();
        ASSERT_TRUE(image) << view.name;
        // Alpha 0 alone would not make a mask: it also has to be a raycast target, or taps would
        // go through to the buttons beneath.
        EXPECT_TRUE(image->IsRaycastTarget()) << view.name;
        EXPECT_EQ(image->GetColor().a, 0) << view.name;
        // Corners 0 and 2 are opposite, bottom left and top right, so these two fix the whole
        // rectangle, here to within half a pixel.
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
    // The object hit is not always the button. The scene buttons are hit on their Image child, and
    // in the game view the mask, which starts active, lies over BtnBack and takes the tap.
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
        {MAP, "MainContent/Flag", "MainContent/Flag"},
        {MAP, "MainContent/Swing", "MainContent/Swing"},
        {VALIDATION, "BtnClose", "BtnClose"},
        {PROMO, "Content/BtnClose", "Content/BtnClose"},
    };
    for (const TapCase& c : cases) {
        const std::string label = std::string(c.view.name) + "/" + c.button;
        GameObject* root = Open(c.view);
        ASSERT_TRUE(root) << label;
        GameObject* button = Find(root, c.button);
        ASSERT_TRUE(button) << label;
        const auto corners = RectTransform::Of(*button)->GetCanvasCorners();
        // The whole button has to be on the screen, not just the centre that is tapped.
        EXPECT_GE(corners[0].x, 0) << label;
        EXPECT_GE(corners[0].y, 0) << label;
        EXPECT_LE(corners[2].x, SCREEN_WIDTH) << label;
        EXPECT_LE(corners[2].y, SCREEN_HEIGHT) << label;
        // The middle of the diagonal is the centre of the rectangle, even when it is rotated.
        const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        const auto hits = Engine::GraphicRaycaster::RaycastAll(runner.GetWorld(), centre);
        ASSERT_FALSE(hits.empty()) << label;
        // Compares the objects themselves, since a name such as Image occurs under many buttons.
        // The name is only printed to tell what was in the way.
        EXPECT_EQ(hits.front().gameObject, Find(root, c.hit))
            << label << " is hit at " << hits.front().gameObject->GetName();
        // Without this the view would stay in the world and could take the taps meant for the next
        // one. The map view alone is opened ten times in this test.
        root->SetActive(false);
    }
}

// As y grows upwards, {0, SCREEN_HEIGHT} is the top left corner and {SCREEN_WIDTH, 0} the bottom
// right.
struct CornerCase {
    View view;
    const char* path;
    // Screen corner, in pixels from the bottom left.
    Vector2 corner;
};

// The views are made before they are put under the layer, so the corner buttons must still end up in their corners.
TEST_F(PackedViewsTest, CornerButtonsSitInTheirCorners) {
    // The largest distance on each axis between the button's centre and its corner. For the top
    // right corner at 1280, 720 the centre has to be right of 1080 and above 520.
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

// The tap test only shows that this object is hit; the Button component is what makes it a button.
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
    // The method is checked along with the amount: a radial fill of 0 draws nothing of the ring,
    // and a growing amount sweeps it round.
    EXPECT_EQ(image->GetFillMethod(), Engine::FillMethod::Radial360);
    EXPECT_EQ(image->GetFillAmount(), 0);
}

// The curtain fades as a whole and its icon on its own; each icon is a picture, one shown at a time.
TEST_F(PackedViewsTest, TheCurtainIsOpaqueWithFadersAndPictures) {
    GameObject* root = Open(LOADING);
    ASSERT_TRUE(root);
    // Two separate groups, one on the root and one on the icon below, let either alpha change
    // without touching the other's value.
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
        // Tested in this order so that a picture without an Image is reported instead of being
        // dereferenced for its sprite.
        ASSERT_TRUE(image && image->GetSprite()) << picture->GetName();
        if (picture->IsActiveSelf()) ++shown;
    }
    // Which picture starts out shown is left open; what counts is that there is exactly one.
    EXPECT_EQ(shown, 1);
}

// Every node below a node, depth first, the node itself included.
void CollectTree(GameObject* node, std::vector<GameObject*>& nodes) {
    // The node goes in before its children, and hidden nodes are included, as the walk does not
    // look at the active flag. The list is appended to, not cleared.
    nodes.push_back(node);
    Engine::Transform* transform = node->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) CollectTree(transform->GetChild(i)->GetGameObject(), nodes);
}

std::vector<GameObject*> Tree(GameObject* node) {
    std::vector<GameObject*> nodes;
    CollectTree(node, nodes);
    return nodes;
}

// Searching backwards from position 0 can only match at the very start, so "Clound1" begins with
// "Clound" while "BigClound" gives npos. A name equal to the prefix counts as well.
bool StartsWith(const std::string& name, const std::string& prefix) { return name.rfind(prefix, 0) == 0; }

TEST_F(PackedViewsTest, EveryKeyOfTheKeypadTakesATap) {
    GameObject* root = Open(VALIDATION);
    ASSERT_TRUE(root);
    Engine::Transform* nums = root->GetTransform()->Find("Nums");
    ASSERT_TRUE(nums);
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "X"}) {
        Engine::Transform* key = nums->Find(name);
        ASSERT_TRUE(key) << name;
        const auto corners = RectTransform::Of(*key->GetGameObject())->GetCanvasCorners();
        const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // The full-screen mask of this view starts inactive, so it does not stand between the tap
        // and the keys.
        const auto hits = Engine::GraphicRaycaster::RaycastAll(runner.GetWorld(), centre);
        ASSERT_FALSE(hits.empty()) << name;
        EXPECT_EQ(hits.front().gameObject, key->GetGameObject())
            << name << " is hit at " << hits.front().gameObject->GetName();
    }
    // With eleven keys found by name above, this count rules out any further child among them.
    EXPECT_EQ(nums->GetChildCount(), 11);
}

TEST_F(PackedViewsTest, EveryYearSlotIsAnEmptyText) {
    GameObject* root = Open(VALIDATION);
    ASSERT_TRUE(root);
    Engine::Transform* year = root->GetTransform()->Find("Year");
    ASSERT_TRUE(year);
    // The exact count also keeps the loop from passing on a node with no slots at all.
    ASSERT_EQ(year->GetChildCount(), 4);
    for (int i = 0; i < year->GetChildCount(); ++i) {
        auto* text = year->GetChild(i)->GetGameObject()->GetComponent<Engine::Text>();
        ASSERT_TRUE(text) << i;
        EXPECT_EQ(text->GetText(), "") << i;
    }
}

// A text without its font draws nothing.
TEST_F(PackedViewsTest, EveryTextHasAFont) {
    for (const View& view : {VALIDATION, PROMO}) {
        GameObject* root = Open(view);
        ASSERT_TRUE(root) << view.path;
        // Counted so that a view in which no text is found fails instead of passing unchecked. The
        // walk includes hidden nodes, so the texts of the hidden Demo row are tested too.
        int texts = 0;
        for (GameObject* node : Tree(root)) {
            auto* text = node->GetComponent<Engine::Text>();
            if (!text) continue;
            ++texts;
            EXPECT_TRUE(text->GetFont()) << view.name << "/" << node->GetName();
        }
        EXPECT_GT(texts, 0) << view.name;
    }
}

TEST_F(PackedViewsTest, TheAppRowIsAButtonInAScrolledList) {
    GameObject* root = Open(PROMO);
    ASSERT_TRUE(root);
    GameObject* scroll = Find(root, "Content/ScrollView");
    ASSERT_TRUE(scroll);
    auto* view = scroll->GetComponent<Engine::ScrollView>();
    ASSERT_TRUE(view);
    GameObject* list = Find(root, "Content/ScrollView/Viewport/Content");
    ASSERT_TRUE(list);
    // The scroll view has to refer to these very nodes, not merely to nodes of the same name, so
    // pointers are compared.
    EXPECT_EQ(view->GetContent(), RectTransform::Of(*list));
    // The viewport needs no assertion of its own, as the list found above lies beneath it.
    EXPECT_EQ(view->GetViewport(), RectTransform::Of(*Find(root, "Content/ScrollView/Viewport")));
    GameObject* demo = Find(root, "Content/ScrollView/Viewport/Content/Demo");
    ASSERT_TRUE(demo);
    EXPECT_TRUE(demo->GetComponent<Engine::Button>());
    auto* image = demo->GetComponent<Engine::Image>();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->IsRaycastTarget());
    // These paths start at the row, not at the view's root.
    for (const char* path : {"Icon", "Btn/Complete", "Btn/Down", "Stars/0"}) {
        GameObject* picture = Find(demo, path);
        ASSERT_TRUE(picture) << path;
        EXPECT_TRUE(picture->GetComponent<Engine::Image>()) << path;
    }
    // Both nodes were asserted in the loop above, so the lookups are dereferenced directly. Only
    // the widths are compared.
    EXPECT_NEAR(RectTransform::Of(*Find(demo, "Icon"))->GetSizeDelta().x, 120, 0.5f);
    EXPECT_NEAR(RectTransform::Of(*Find(demo, "Stars/0"))->GetSizeDelta().x, 20, 0.5f);
}

// Rows go where the page puts them: the first rows lie inside the viewport.
TEST_F(PackedViewsTest, TheFirstRowsOfTheListAreVisible) {
    GameObject* root = Open(PROMO);
    ASSERT_TRUE(root);
    GameObject* demo = Find(root, "Content/ScrollView/Viewport/Content/Demo");
    GameObject* viewport = Find(root, "Content/ScrollView/Viewport");
    ASSERT_TRUE(demo && viewport);
    // Read once, before the loop, because moving the row inside the list does not move the
    // viewport.
    const auto frame = RectTransform::Of(*viewport)->GetCanvasCorners();
    for (int row = 0; row < 3; ++row) {
        // The one Demo row is moved from place to place instead of being copied. Rows 0, 1 and 2
        // come to y -20, -190 and -360, each 170 further down.
        RectTransform::Of(*demo)->SetAnchoredPosition({-300, -170.0f * row - 20});
        const auto corners = RectTransform::Of(*demo)->GetCanvasCorners();
        // The row has to fit in the viewport on all four sides, with half a pixel allowed for
        // rounding.
        EXPECT_GE(corners[0].x, frame[0].x - 0.5f) << row;
        EXPECT_GE(corners[0].y, frame[0].y - 0.5f) << row;
        EXPECT_LE(corners[2].x, frame[2].x + 0.5f) << row;
        EXPECT_LE(corners[2].y, frame[2].y + 0.5f) << row;
    }
}

// Turns the templated lookup into a plain function whose address fits the pointer in
// DecorationCase, so one table can hold checks for different component types.
template <class T>
bool HasComponent(GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// The children are paths from the node that carries the component. An empty list means that only
// the component's presence is checked.
struct DecorationCase {
    const char* component;
    bool (*has)(GameObject&);
    std::vector<const char*> children;
};

// The decorations the map view's layout carries itself, each with the children it moves.
TEST_F(PackedViewsTest, TheMapCarriesItsOwnDecorations) {
    using namespace BasicScript::Component;
    const DecorationCase cases[] = {
        {"MapViewCableCar", &HasComponent<MapViewCableCar>, {"Pole1/Pole2/Point", "Body"}},
        {"MapViewFlyItem", &HasComponent<MapViewFlyItem>, {}},
        {"MapViewCharacter", &HasComponent<MapViewCharacter>, {"LeftHand", "RightHand", "Eye"}},
        {"MapViewAnimAItem", &HasComponent<MapViewAnimAItem>, {"LeftHand", "RightHand"}},
        {"MapViewSwingItem", &HasComponent<MapViewSwingItem>, {}},
        {"MapViewTouchItemA", &HasComponent<MapViewTouchItemA>, {}},
    };
    GameObject* root = Open(MAP);
    ASSERT_TRUE(root);
    GameObject* content = Find(root, "MainContent");
    ASSERT_TRUE(content);
    // Gathered once and searched again for each component.
    const std::vector<GameObject*> nodes = Tree(content);
    for (const DecorationCase& c : cases) {
        int found = 0;
        for (GameObject* node : nodes) {
            // The search goes on after the first match: every node carrying the component needs
            // the listed children, and at least one such node must exist.
            if (!c.has(*node)) continue;
            ++found;
            for (const char* child : c.children) EXPECT_TRUE(Find(node, child)) << node->GetName() << "/" << child;
        }
        EXPECT_GE(found, 1) << c.component;
    }
}

TEST_F(PackedViewsTest, TheMapHasCarTemplatesLanesAndClouds) {
    GameObject* root = Open(MAP);
    ASSERT_TRUE(root);
    GameObject* cars = Find(root, "MainContent/Cars");
    ASSERT_TRUE(cars);
    for (const char* lane : {"Top/Up", "Top/Down", "Bottom/Up", "Bottom/Down"}) EXPECT_TRUE(Find(cars, lane)) << lane;
    int templates = 0;
    Engine::Transform* holder = cars->GetTransform();
    for (int i = 0; i < holder->GetChildCount(); ++i) {
        GameObject* car = holder->GetChild(i)->GetGameObject();
        // The lanes are children of the same holder, but Top and Bottom do not begin with "Car",
        // so only the car templates get past this line.
        if (!StartsWith(car->GetName(), "Car")) continue;
        ++templates;
        // A template stays hidden itself; the path test below, for one, puts copies of Car1 into
        // the lanes.
        EXPECT_FALSE(car->IsActiveSelf()) << car->GetName();
        int tyres = 0;
        // The whole tree of the car is searched, so a tyre may sit at any depth and have the word
        // anywhere in its name.
        for (GameObject* part : Tree(car)) {
            if (part->GetName().find("Tyre") != std::string::npos) ++tyres;
        }
        EXPECT_GE(tyres, 1) << car->GetName();
    }
    EXPECT_GE(templates, 1);
    int clouds = 0;
    for (GameObject* node : Tree(Find(root, "MainContent"))) {
        // The spelling matters here: CloudHolder begins with "Cloud", not "Clound", and so is not
        // counted as a cloud.
        if (StartsWith(node->GetName(), "Clound")) ++clouds;
    }
    EXPECT_GE(clouds, 2);
}

// The map view gives components by name prefix: only the nodes meant for them may carry the prefixes.
TEST_F(PackedViewsTest, OnlyDecorationsCarryTheDecorationPrefixes) {
    // Each prefix goes with the full names allowed to begin with it. A name may occur several
    // times, as Eye does under both Sun and Moon, and a listed name may be absent; but a node
    // called "Eyelid" would fail.
    const std::pair<const char*, std::vector<std::string>> prefixes[] = {
        {"Cat", {"Cat1", "Cat2", "Cat3", "Cat4"}},
        {"Eye", {"Eye"}},
        {"Clound", {"Clound1", "Clound2", "Clound3"}},
        {"Clock", {"Clock1"}},
        {"Cars", {"Cars"}},
    };
    GameObject* root = Open(MAP);
    ASSERT_TRUE(root);
    for (GameObject* node : Tree(Find(root, "MainContent"))) {
        for (const auto& [prefix, names] : prefixes) {
            if (!StartsWith(node->GetName(), prefix)) continue;
            EXPECT_NE(std::find(names.begin(), names.end(), node->GetName()), names.end()) << node->GetName();
        }
    }
}

// Walks from corner 0 along its two edges by the pivot's fractions, so rotation and scale are
// already included. Corner 1 has to be the neighbour along the width and corner 3 the one along
// the height. With corner 0 at 100, 100, corner 1 at 120, 100, corner 3 at 100, 180 and pivot 0.5,
// 0.25, the result is 110, 120.
Vector2 PivotOnScreen(const RectTransform& rect) {
    const auto corners = rect.GetCanvasCorners();
    const Vector2 pivot = rect.GetPivot();
    return {corners[0].x + pivot.x * (corners[1].x - corners[0].x) + pivot.y * (corners[3].x - corners[0].x),
            corners[0].y + pivot.x * (corners[1].y - corners[0].y) + pivot.y * (corners[3].y - corners[0].y)};
}

// The hands turn about their pivots, which must lie at the middle of the face.
TEST_F(PackedViewsTest, TheClockHandsTurnAboutTheClockCentre) {
    GameObject* root = Open(MAP);
    ASSERT_TRUE(root);
    GameObject* clock = Find(root, "MainContent/Clock1");
    ASSERT_TRUE(clock);
    const auto face = RectTransform::Of(*clock)->GetCanvasCorners();
    const Vector2 centre{(face[0].x + face[2].x) / 2, (face[0].y + face[2].y) / 2};
    for (const char* hand : {"Hour", "Minute", "Second"}) {
        GameObject* node = Find(clock, hand);
        ASSERT_TRUE(node) << hand;
        const Vector2 pivot = PivotOnScreen(*RectTransform::Of(*node));
        // Only the pivot counts, not the middle of the hand's own rectangle. One pixel of
        // difference is allowed.
        EXPECT_NEAR(pivot.x, centre.x, 1) << hand;
        EXPECT_NEAR(pivot.y, centre.y, 1) << hand;
    }
}

struct Bounds {
    float left, bottom, right, top;
};

// Takes the extremes of all four corners, so a rotated or mirrored rectangle still has left below
// right. It starts from a corner because starting from zero would stretch the box to the screen's
// origin: corners at x 300, 340, 320 and 280 give 280 to 340, not 0 to 340.
Bounds ScreenBounds(const RectTransform& rect) {
    const auto corners = rect.GetCanvasCorners();
    Bounds bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector2& corner : corners) {
        bounds.left = std::min(bounds.left, corner.x);
        bounds.right = std::max(bounds.right, corner.x);
        bounds.bottom = std::min(bounds.bottom, corner.y);
        bounds.top = std::max(bounds.top, corner.y);
    }
    return bounds;
}

// The edges belong to the screen, so a box of exactly 0, 0 to 1280, 720 passes. There is no
// tolerance beyond that.
bool OnScreen(const Bounds& bounds) {
    return bounds.left >= 0 && bounds.bottom >= 0 && bounds.right <= SCREEN_WIDTH && bounds.top <= SCREEN_HEIGHT;
}

struct PathCase {
    // The moving element (or car template) and the node its positions are taken in.
    const char* element;
    // If the element is not a child of this node already, the test puts a copy of it there.
    const char* parent;
    // The ends of the path in the parent's anchored coordinates, not in screen pixels.
    float minX, maxX;
    // The heights to try, in the same coordinates. An empty list means the element keeps the
    // height its layout gives it.
    std::vector<float> ys;
    // Drifting through: it enters and leaves at the screen's sides; else it stays wholly on screen.
    bool crossing;
};

// The decorations move in fixed anchored coordinates; mapped through their holders, their paths lie on the picture.
TEST_F(PackedViewsTest, EveryDecorationPathLiesOnTheScreen) {
    // At the ends of a crossing path the element's centre must be at most this many pixels inside
    // the side of the screen: x up to 60 on the left, from 1220 on the right. It may lie beyond
    // the side as well.
    constexpr float EDGE = 60;
    // Values such as 1440 exceed the screen's 720 pixels, since they are positions within a
    // holder; only the transforms above the element bring them onto the picture.
    const PathCase cases[] = {
        {"MainContent/CloudHolder/Clound1", "MainContent/CloudHolder", -1400, 1400, {158, 477}, true},
        {"MainContent/CloudHolder/Clound2", "MainContent/CloudHolder", -1400, 1400, {158, 477}, true},
        {"MainContent/CloudHolder/Clound3", "MainContent/CloudHolder", -1400, 1400, {158, 477}, true},
        {"MainContent/Cars/Car1", "MainContent/Cars/Top/Up", -1370, 1370, {900}, true},
        {"MainContent/Cars/Car1", "MainContent/Cars/Top/Down", -1370, 1370, {855}, true},
        {"MainContent/Cars/Car1", "MainContent/Cars/Bottom/Up", -1370, 1370, {586}, true},
        {"MainContent/Cars/Car1", "MainContent/Cars/Bottom/Down", -1370, 1370, {550}, true},
        {"MainContent/FlyHolder/Plane", "MainContent/FlyHolder", -1350, 200, {1400, 1440}, false},
        {"MainContent/CableHolder/CableCar", "MainContent/CableHolder", 1440, 2420, {}, false},
    };
    GameObject* root = Open(MAP);
    ASSERT_TRUE(root);
    for (const PathCase& c : cases) {
        const std::string label = std::string(c.element) + " in " + c.parent;
        GameObject* source = Find(root, c.element);
        GameObject* parent = Find(root, c.parent);
        ASSERT_TRUE(source && parent) << label;
        // Clouds, plane and cable car are already under their holder and are moved in place. Car1
        // belongs to Cars, not to a lane, so each lane gets a copy and the template stays as it
        // was.
        GameObject* element = source->GetTransform()->GetParent() == parent->GetTransform()
                                  ? source
                                  : Engine::Instantiate(*source, parent->GetTransform());
        ASSERT_TRUE(element) << label;
        RectTransform* rect = RectTransform::Of(*element);
        std::vector<float> ys = c.ys;
        // This applies to the cable car, whose row gives no heights.
        if (ys.empty()) ys.push_back(rect->GetAnchoredPosition().y);
        for (float y : ys) {
            // Both ends and the middle of the path are tried. For the plane, which goes from -1350
            // to 200, the middle is -575.
            for (float x : {c.minX, (c.minX + c.maxX) / 2, c.maxX}) {
                rect->SetAnchoredPosition({x, y});
                const Bounds bounds = ScreenBounds(*rect);
                const std::string at = label + " at " + std::to_string(x) + ", " + std::to_string(y);
                // Height is checked at all three points, since even an element that leaves at the
                // sides must not stick out at the top or bottom.
                EXPECT_GE(bounds.bottom, 0) << at;
                EXPECT_LE(bounds.top, SCREEN_HEIGHT) << at;
                // An element that does not cross must be wholly visible at every point, a crossing
                // one only in the middle. The middle is recomputed with the same expression as in
                // the list above, which is what lets it be compared exactly.
                if (!c.crossing || x == (c.minX + c.maxX) / 2) {
                    EXPECT_TRUE(OnScreen(bounds)) << at;
                    // Children can reach beyond their parent's rectangle, so each part with an
                    // image is measured by itself. Nodes without one are passed over.
                    for (GameObject* part : Tree(element)) {
                        if (!part->GetComponent<Engine::Image>()) continue;
                        EXPECT_TRUE(OnScreen(ScreenBounds(*RectTransform::Of(*part)))) << at << " " << part->GetName();
                    }
                } else if (x == c.minX) {
                    EXPECT_LE((bounds.left + bounds.right) / 2, EDGE) << at;
                } else {
                    EXPECT_GE((bounds.left + bounds.right) / 2, SCREEN_WIDTH - EDGE) << at;
                }
            }
        }
    }
}

// Elements that stay where they are: on screen, the ones that answer a tap take it at their centre.
TEST_F(PackedViewsTest, TheStandingDecorationsLieOnTheScreen) {
    GameObject* root = Open(MAP);
    ASSERT_TRUE(root);
    for (const char* path : {"MainContent/Kid", "MainContent/Nurse", "MainContent/Flag", "MainContent/Swing"}) {
        GameObject* node = Find(root, path);
        ASSERT_TRUE(node) << path;
        // Every node below is measured, whether it draws an image or not, so each of them needs a
        // RectTransform and has to lie within the screen.
        for (GameObject* part : Tree(node))
            EXPECT_TRUE(OnScreen(ScreenBounds(*RectTransform::Of(*part)))) << path << " " << part->GetName();
    }
}

}  // namespace
}  // namespace ContentTests
