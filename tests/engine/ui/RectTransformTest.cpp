/*
 * Checks how anchors, pivot, size delta and anchored position turn into canvas pixels, how
 * rectangles follow a resized parent or screen, how screen points map back into a rectangle, and
 * how templates and copies carry the layout. The tests share a fixture with a 400 x 300 screen and
 * a root canvas, and build their own objects under it. Canvas coordinates start at the bottom left
 * with y up, so a rectangle centred in the canvas sits around (200, 150). The expected corners are
 * worked out by hand from these sizes and must change with them.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/platform/Device.h"
#include "engine/runner/Runner.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

constexpr float EPSILON = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << what;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << what;
}

class RectTransformTest : public ::testing::Test {
protected:
    Runner runner{RunnerOptions{400, 300}};
    // Members are built in declaration order, so the runner and its 400 x 300 screen exist before
    // the canvas is made. Keep the two in this order.
    GameObject* canvas = UiTest::MakeCanvas();
};

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
    // No frame has run yet, so the canvas must cover the screen as soon as it is made. Corner 0 is
    // the bottom left, 1 the bottom right and 2 the top right.
    auto corners = RectTransform::Of(*canvas)->GetCanvasCorners();
    ExpectNear(corners[0], {0, 0}, "bottom left");
    ExpectNear(corners[2], {400, 300}, "top right");
}

struct LayoutCase {
    std::string name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Canvas pixels of the bottom left and top right corners, under a 200 x 100 parent at (100, 100).
    Vector2 bottomLeft, topRight;
};

TEST_F(RectTransformTest, LaysOutInTheParentRectangle) {
    // On each axis the size is the parent's span between the two anchors plus sizeDelta. For
    // "stretched with inset" the width is 200 - 20 = 180 around x 200, which gives 110 to 290. In
    // the last case the pivot is on the top edge, at 200 - 10 = 190, and the height of 30 puts the
    // bottom at 160.
    const LayoutCase cases[] = {
        {"fixed centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {190, 145}, {210, 155}},
        {"fixed centre moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {30, -5}, {220, 140}, {240, 150}},
        {"fixed bottom left, pivot corner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}, {105, 105}, {125, 115}},
        {"fixed top right, pivot corner", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {0, 0}, {280, 190}, {300, 200}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {300, 200}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {110, 105}, {290, 195}},
        {"stretched across, fixed height at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -10}, {100, 160}, {300, 190}},
    };
    GameObject* parent = UiTest::MakeRect("Parent", canvas, {0, 0}, {200, 100});
    for (const LayoutCase& c : cases) {
        // A new child for each case keeps one case's anchors and pivot out of the next.
        GameObject* child = GameObject::Create(c.name, parent->GetTransform(), TransformKind::Rect);
        RectTransform* rect = RectTransform::Of(*child);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        auto corners = rect->GetCanvasCorners();
        ExpectNear(corners[0], c.bottomLeft, c.name);
        ExpectNear(corners[2], c.topRight, c.name);
        ExpectNear(rect->GetCanvasCenter(), (c.bottomLeft + c.topRight) * 0.5f, c.name + ": centre");
        ExpectNear(rect->GetAnchoredPosition(), c.anchoredPosition, c.name + ": anchored position reads back");
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    GameObject* parent = UiTest::MakeRect("Parent", canvas, {0, 0}, {200, 100});
    GameObject* corner = GameObject::Create("Corner", parent->GetTransform(), TransformKind::Rect);
    RectTransform* cornerRect = RectTransform::Of(*corner);
    cornerRect->SetAnchorMin({1, 1});
    cornerRect->SetAnchorMax({1, 1});
    cornerRect->SetSizeDelta({10, 10});
    // The pivot is left at its default, the centre, so (-5, -5) puts the 10 x 10 square exactly
    // into the parent's top right corner.
    cornerRect->SetAnchoredPosition({-5, -5});
    GameObject* fill = GameObject::Create("Fill", parent->GetTransform(), TransformKind::Rect);
    RectTransform::Of(*fill)->SetAnchorMin({0, 0});
    RectTransform::Of(*fill)->SetAnchorMax({1, 1});
    RectTransform::Of(*fill)->SetSizeDelta({0, 0});

    // The parent stays centred on (200, 150) and now spans 50 to 350 across and 50 to 250 up. The
    // children are not touched again, so their new corners must come from their anchors.
    RectTransform::Of(*parent)->SetSizeDelta({300, 200});

    ExpectNear(cornerRect->GetAnchoredPosition(), {-5, -5}, "anchored position kept");
    ExpectNear(cornerRect->GetCanvasCorners()[2], {350, 250}, "corner follows the top right");
    ExpectNear(RectTransform::Of(*fill)->GetCanvasCorners()[0], {50, 50}, "stretched child follows");
}

TEST_F(RectTransformTest, ChildrenFollowTheScreenSize) {
    GameObject* corner = GameObject::Create("Corner", canvas->GetTransform(), TransformKind::Rect);
    RectTransform* rect = RectTransform::Of(*corner);
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({1, 0});
    rect->SetSizeDelta({10, 10});
    rect->SetAnchoredPosition({0, 0});

    Screen::SetSize(800, 600);
    runner.Frame(0.02f);

    ExpectNear(rect->GetCanvasCorners()[1], {800, 0}, "bottom right corner of the larger screen");
}

TEST_F(RectTransformTest, ScreenPointToLocalPoint) {
    GameObject* panel = UiTest::MakeRect("Panel", canvas, {50, 0}, {100, 100});
    RectTransform* rect = RectTransform::Of(*panel);
    // The panel's centre is at screen (250, 150). At scale 2 the point (270, 170) lies 20 pixels
    // from it on each axis, which is 10 local units.
    rect->SetLocalScale({2, 2, 1});
    struct Case {
        Vector2 screen;
        Vector2 local;
    } cases[] = {{{250, 150}, {0, 0}}, {{270, 170}, {10, 10}}, {{150, 50}, {-50, -50}}};
    for (const Case& c : cases) {
        std::optional<Vector2> local = rect->ScreenPointToLocalPointInRectangle(c.screen);
        ASSERT_TRUE(local);
        ExpectNear(*local, c.local, "screen " + std::to_string(c.screen.x) + ", " + std::to_string(c.screen.y));
    }
    // With a scale of 0 in x, many local points share one screen point, so there is no single
    // answer to give back.
    rect->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect->ScreenPointToLocalPointInRectangle({250, 150})) << "a flat rectangle meets no point";
    GameObject* loose = GameObject::Create("Loose", nullptr, TransformKind::Rect);
    EXPECT_FALSE(RectTransform::Of(*loose)->ScreenPointToLocalPointInRectangle({0, 0})) << "outside any canvas";
}

TEST_F(RectTransformTest, TemplatesAndCopiesCarryTheLayout) {
    std::string error;
    auto tree = Template::ParseTree(R"({"name": "Panel", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0.5, 0], "sizeDelta": [-20, 40], "anchoredPosition": [0, 10], "scale": [1, 1, 1]},
        "children": [{"name": "Icon", "rectTransform": {"sizeDelta": [16, 16], "anchoredPosition": [4, 0]}},
                     {"name": "Plain", "transform": {"position": [1, 2, 3]}},
                     {"name": "Broken", "rectTransform": {"sizeDelta": "wide"}}]})",
                                    error);
    ASSERT_TRUE(tree) << error;
    Template source("panel.prefab", *tree, {});
    GameObject* panel = Instantiate(source, canvas->GetTransform());
    ASSERT_NE(panel, nullptr);
    GameObject* copy = Instantiate(*panel, canvas->GetTransform());

    for (GameObject* root : {panel, copy}) {
        RectTransform* rect = RectTransform::Of(*root);
        ASSERT_NE(rect, nullptr);
        ExpectNear(rect->GetCanvasCorners()[0], {10, 10}, "panel bottom left");
        ExpectNear(rect->GetCanvasCorners()[2], {390, 50}, "panel top right");
        RectTransform* icon = RectTransform::Of(*root->GetTransform()->Find("Icon")->GetGameObject());
        ASSERT_NE(icon, nullptr);
        // The icon names no anchors or pivot and gets centred ones: the panel's centre (200, 30)
        // plus (4, 0), less half of 16 on each axis, is (196, 22).
        ExpectNear(icon->GetCanvasCorners()[0], {196, 22}, "icon bottom left");
        EXPECT_EQ(RectTransform::Of(*root->GetTransform()->Find("Plain")->GetGameObject()), nullptr);
        RectTransform* broken = RectTransform::Of(*root->GetTransform()->Find("Broken")->GetGameObject());
        ASSERT_NE(broken, nullptr);
        ExpectNear(broken->GetSizeDelta(), {100, 100}, "a malformed value falls back");
    }
}

}  // namespace
}  // namespace Engine
