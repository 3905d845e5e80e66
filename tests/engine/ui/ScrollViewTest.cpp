/*
 * Checks how a scroll view moves its content inside a viewport, where that movement stops, how it
 * converts to a normalized position, and what the viewport clips. Templates and copies are covered
 * too. The fixture hangs the content from the top of a 200 x 100 viewport and hands drag events
 * straight to the component, with no frame run in between. Each drag starts from where the content
 * already stands, so the steps within a test depend on their order.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/runner/Runner.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

constexpr float EPSILON = 1e-3f;
constexpr Vector2 SCREEN_CENTRE{200, 150};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << what;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << what;
}

class ScrollViewTest : public ::testing::Test {
protected:
    // A 200 x 100 viewport; the content hangs from its top edge, centred across.
    ScrollView* MakeScrollView(Vector2 contentSize) {
        GameObject* viewport = UiTest::MakeRect("Viewport", canvas, {0, 0}, {200, 100});
        GameObject* contentObject = GameObject::Create("Content", viewport->GetTransform(), TransformKind::Rect);
        content = RectTransform::Of(*contentObject);
        // Anchor and pivot are both the middle of a top edge, so the anchored position is (0, 0)
        // when the two tops meet, and a y of 80 means the content has moved up by 80. The expected
        // positions below rest on this.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta(contentSize);
        content->SetAnchoredPosition({0, 0});
        ScrollView* scroll = viewport->AddComponent<ScrollView>();
        scroll->SetContent(content);
        return scroll;
    }

    // Sends one drag event on its own, as if the pointer had been pressed at the screen centre,
    // which lies inside the viewport, and had moved by delta.
    static void Drag(ScrollView& scroll, Vector2 delta) {
        PointerEventData data;
        data.position = SCREEN_CENTRE + delta;
        data.pressPosition = SCREEN_CENTRE;
        data.delta = delta;
        scroll.OnPointerEvent(PointerEventKind::Drag, data);
    }

    Runner runner{RunnerOptions{400, 300}};
    GameObject* canvas = UiTest::MakeCanvas();
    // Null until MakeScrollView runs, which points it at the content it has just made.
    RectTransform* content = nullptr;
};

struct DragCase {
    Vector2 delta;
    Vector2 anchoredAfter;
    std::string what;
};

TEST_F(ScrollViewTest, DragMovesTallContentWithinTheViewport) {
    ScrollView* scroll = MakeScrollView({200, 300});
    // Content 300 tall in a viewport 100 tall can move up by 200, so y stays within 0 to 200. The
    // second step asks for 80 + 150 = 230 and stops at 200; the last asks for 140 - 500 and stops
    // at 0.
    const DragCase steps[] = {
        {{0, 80}, {0, 80}, "up part of the way"},
        {{0, 150}, {0, 200}, "stops with its bottom on the viewport's bottom"},
        {{0, -60}, {0, 140}, "back down"},
        {{0, -500}, {0, 0}, "stops with its top on the viewport's top"},
    };
    for (const DragCase& step : steps) {
        Drag(*scroll, step.delta);
        ExpectNear(content->GetAnchoredPosition(), step.anchoredAfter, step.what);
    }
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewportStaysAtTheTop) {
    ScrollView* scroll = MakeScrollView({200, 60});
    for (float dy : {50.0f, -50.0f}) {
        Drag(*scroll, {0, dy});
        ExpectNear(content->GetAnchoredPosition(), {0, 0}, "drag by " + std::to_string(dy));
    }
    // Moves the content out of range behind the scroll view's back, so the next drag has to
    // correct the whole position and not just hold back its own movement.
    content->SetAnchoredPosition({0, -20});
    Drag(*scroll, {0, -5});
    ExpectNear(content->GetAnchoredPosition(), {0, 0}, "a drag puts displaced short content back at the top");
}

TEST_F(ScrollViewTest, OnlyEnabledAxesMove) {
    ScrollView* scroll = MakeScrollView({400, 300});
    Drag(*scroll, {50, 30});
    ExpectNear(content->GetAnchoredPosition(), {0, 30}, "horizontal off by default: x ignored");

    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    Drag(*scroll, {-60, 30});
    ExpectNear(content->GetAnchoredPosition(), {-60, 30}, "horizontal only: y ignored");
    // Content 400 wide in a viewport 200 wide may move (400 - 200) / 2 = 100 either way, so -60 -
    // 200 stops at -100. While vertical is off, y keeps the 30 of the first drag.
    Drag(*scroll, {-200, 0});
    ExpectNear(content->GetAnchoredPosition(), {-100, 30}, "stops with its right edge on the viewport's");
    Drag(*scroll, {500, 0});
    ExpectNear(content->GetAnchoredPosition(), {100, 30}, "stops with its left edge on the viewport's");
}

TEST_F(ScrollViewTest, NormalizedPositionRoundTrips) {
    ScrollView* scroll = MakeScrollView({400, 300});
    struct Case {
        Vector2 set;
        Vector2 read;
        Vector2 anchored;
    };
    // x goes from 0 at the left (anchored 100) to 1 at the right (-100), y from 1 at the top (0)
    // to 0 at the bottom (200). So x 0.25 gives 100 - 0.25 * 200 = 50. The last case is clamped to
    // 0..1. Horizontal dragging is still off here, yet setting the position moves x.
    const Case cases[] = {
        {{0, 1}, {0, 1}, {100, 0}},
        {{1, 0}, {1, 0}, {-100, 200}},
        {{0.25f, 0.75f}, {0.25f, 0.75f}, {50, 50}},
        {{-1, 2}, {0, 1}, {100, 0}},
    };
    for (const Case& c : cases) {
        std::string what = "set (" + std::to_string(c.set.x) + ", " + std::to_string(c.set.y) + ")";
        scroll->SetNormalizedPosition(c.set);
        ExpectNear(scroll->GetNormalizedPosition(), c.read, what);
        ExpectNear(content->GetAnchoredPosition(), c.anchored, what);
    }
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTopLeft) {
    ScrollView* scroll = MakeScrollView({100, 60});
    scroll->SetNormalizedPosition({1, 0});
    // With the left edges together, content 100 wide has its centre 50 to the left of the
    // viewport's. There is no room to scroll, so the (1, 0) asked for changes nothing.
    ExpectNear(content->GetAnchoredPosition(), {-50, 0}, "left edge and top on the viewport's");
    ExpectNear(scroll->GetNormalizedPosition(), {0, 1}, "left and top");
}

TEST_F(ScrollViewTest, TemplatesSetTheFieldsAndCopiesPointAtTheirOwnContent) {
    std::string error;
    auto tree = Template::ParseTree(R"({"name": "Viewport", "rectTransform": {"sizeDelta": [200, 100]},
        "components": [{"type": "ScrollView",
                        "fields": {"content": {"object": "Content"}, "vertical": false, "horizontal": true}}],
        "children": [{"name": "Content", "rectTransform": {"sizeDelta": [400, 100]}}]})",
                                    error);
    ASSERT_TRUE(tree) << error;
    Template source("scroll.prefab", *tree, {});
    GameObject* original = Instantiate(source, canvas->GetTransform());
    ASSERT_NE(original, nullptr);
    GameObject* copy = Instantiate(*original, canvas->GetTransform());
    ASSERT_NE(copy, nullptr);

    for (GameObject* root : {original, copy}) {
        auto* scroll = root->GetComponent<ScrollView>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->IsVertical());
        EXPECT_TRUE(scroll->IsHorizontal());
        // The template names no viewport, so the scroll view's own rectangle serves as one. In the
        // copy both pointers must lead to the copy's objects.
        EXPECT_EQ(scroll->GetViewport(), RectTransform::Of(*root));
        EXPECT_EQ(scroll->GetContent(), RectTransform::Of(*root->GetTransform()->Find("Content")->GetGameObject()));
    }
}

TEST_F(ScrollViewTest, ClipsTheObjectsItsViewportHoldsToTheViewportOnScreen) {
    // The viewport covers 100..300 across and 100..200 up; the content hangs 300 tall from its top.
    ScrollView* outer = MakeScrollView({200, 300});
    GameObject* viewport = outer->GetGameObject();
    GameObject* row = UiTest::MakeRect("Row", content->GetGameObject(), {0, -100}, {200, 50});
    GameObject* beside = UiTest::MakeRect("Beside", canvas, {150, 0}, {50, 50});
    // An inner scroll view over the outer viewport's right edge, its viewport a child of its own.
    GameObject* inner = UiTest::MakeRect("Inner", content->GetGameObject(), {100, 100}, {100, 100});
    GameObject* innerView = UiTest::MakeRect("InnerView", inner, {0, 0}, {100, 100});
    inner->AddComponent<ScrollView>()->SetViewport(RectTransform::Of(*innerView));
    GameObject* innerBar = UiTest::MakeRect("InnerBar", inner, {0, 0}, {10, 100});
    GameObject* innerItem = UiTest::MakeRect("InnerItem", innerView, {0, 0}, {20, 20});

    const ScreenRect outerView{{100, 100}, {300, 200}};
    struct Case {
        GameObject* object;
        std::optional<ScreenRect> clip;
    };
    // The clip comes from the viewports around an object, not from its own rectangle: the row lies
    // wholly below the outer viewport and still gets it. The inner viewport spans 250 to 350
    // across and is cut at 300 by the outer one. The bar is a child of the inner object but not of
    // its viewport, so only the outer one clips it.
    const Case cases[] = {
        {viewport, outerView},  {content->GetGameObject(), outerView},           {row, outerView},
        {innerBar, outerView},  {innerItem, ScreenRect{{250, 100}, {300, 200}}}, {beside, std::nullopt},
        {canvas, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<ScreenRect> clip = ScrollView::ClipOf(*c.object);
        ASSERT_EQ(clip.has_value(), c.clip.has_value()) << c.object->GetName();
        if (!clip) continue;
        ExpectNear(clip->min, c.clip->min, c.object->GetName() + " min");
        ExpectNear(clip->max, c.clip->max, c.object->GetName() + " max");
    }

    Drag(*outer, {0, 60});
    // The inner viewport now spans 160 to 260 up, and the outer one still cuts it at 200.
    ExpectNear(ScrollView::ClipOf(*innerItem)->min, {250, 160}, "the inner viewport moves with the content");
}

}  // namespace
}  // namespace Engine
