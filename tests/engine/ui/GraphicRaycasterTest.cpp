/*
 * Checks which graphics a ray cast at a screen point reports, and in what order. The fixture
 * builds a small scene of two overlapping images, and the tests change one thing at a time and
 * compare the names of the hit objects, topmost first. Order comes from the canvas sorting order
 * and, within a canvas, from the drawing order, while disabled, inactive, non-blocking or clipped
 * graphics drop out of the result.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runner/Runner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

// Screen 400 x 300: a back panel over the middle, a front card over its right half drawn later.
class GraphicRaycasterTest : public ::testing::Test {
protected:
    // Keeps the order RaycastAll returns, so the first name is the topmost hit.
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : GraphicRaycaster::RaycastAll(runner.GetWorld(), point))
            names.push_back(hit.gameObject->GetName());
        return names;
    }
    std::string Top(Vector2 point) {
        std::vector<std::string> names = HitNames(point);
        return names.empty() ? "" : names.front();
    }

    // Members are initialised in the order they are declared: the runner has to exist before the
    // canvas, and the canvas before the images placed in it.
    Runner runner{RunnerOptions{400, 300}};
    GameObject* canvas = UiTest::MakeCanvas();
    // Positions are offsets from the parent's middle. Back is centred on (200, 150) and covers
    // 100..300 across and 100..200 down; Front is centred 50 further right and covers 200..300. So
    // LEFT lies on Back alone and RIGHT on both.
    Image* back = UiTest::MakeImage("Back", canvas, {0, 0}, {200, 100});
    Image* front = UiTest::MakeImage("Front", back->GetGameObject(), {50, 0}, {100, 100});
    static constexpr Vector2 LEFT{150, 150};
    static constexpr Vector2 RIGHT{250, 150};
};

TEST_F(GraphicRaycasterTest, LaterDrawnImagesAreHitFirst) {
    EXPECT_EQ(HitNames(RIGHT), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(Top(LEFT), "Back");
    EXPECT_EQ(Top({20, 20}), "") << "over no image";
    // Front's right edge is at 200 + 50 + 50 = 300, and a point exactly on it still hits.
    EXPECT_EQ(Top({300, 150}), "Front") << "the edge belongs to the rectangle";

    Image* sibling = UiTest::MakeImage("Sibling", canvas, {0, 0}, {400, 300});
    EXPECT_EQ(Top(RIGHT), "Sibling") << "a later sibling covers the earlier one's children";
    // As first sibling it is drawn before Back and Back's child, so both come out on top of it
    // again.
    sibling->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(Top(RIGHT), "Front");
}

TEST_F(GraphicRaycasterTest, SkipsWhatCannotBeHit) {
    // One change to the scene and the name expected on top at RIGHT afterwards, empty when nothing
    // may be hit.
    struct Case {
        std::string name;
        std::function<void()> change;
        std::string top;
    } cases[] = {
        {"front not a raycast target", [&] { front->SetRaycastTarget(false); }, "Back"},
        {"front image disabled", [&] { front->SetEnabled(false); }, "Back"},
        {"front object inactive", [&] { front->GetGameObject()->SetActive(false); }, "Back"},
        {"back inactive takes its child along", [&] { back->GetGameObject()->SetActive(false); }, ""},
        {"group letting ray casts through",
         [&] { front->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Back"},
        {"group on the parent covers the child",
         [&] { back->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, ""},
        {"disabled group has no say",
         [&] {
             auto* group = back->GetGameObject()->AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(false);
             group->SetEnabled(false);
         },
         "Front"},
        {"canvas without ray caster", [&] { canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, ""},
        {"inactive canvas", [&] { canvas->SetActive(false); }, ""},
    };
    for (const Case& c : cases) {
        // A new runner and scene for each case keep one change from carrying over into the next.
        // The fixture's pointers are set again because the lambdas read them through the fixture
        // when they are called, so the change must come after these lines.
        Runner fresh{RunnerOptions{400, 300}};
        canvas = UiTest::MakeCanvas();
        back = UiTest::MakeImage("Back", canvas, {0, 0}, {200, 100});
        front = UiTest::MakeImage("Front", back->GetGameObject(), {50, 0}, {100, 100});
        c.change();
        std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(fresh.GetWorld(), RIGHT);
        EXPECT_EQ(hits.empty() ? "" : hits.front().gameObject->GetName(), c.top) << c.name;
    }
}

TEST_F(GraphicRaycasterTest, HigherSortingOrderCanvasIsOnTop) {
    GameObject* overlay = UiTest::MakeCanvas("Overlay", 5);
    UiTest::MakeImage("Popup", overlay, {0, 0}, {400, 300});
    // Popup covers the whole screen with order 5. Against 10 it comes last although its canvas was
    // made later, and against 0 it comes first.
    canvas->GetComponent<Canvas>()->SetSortingOrder(10);
    EXPECT_EQ(HitNames(RIGHT), (std::vector<std::string>{"Front", "Back", "Popup"}));
    canvas->GetComponent<Canvas>()->SetSortingOrder(0);
    EXPECT_EQ(Top(RIGHT), "Popup");
}

TEST_F(GraphicRaycasterTest, TextsAreHitOnlyWhenTheyAreRaycastTargets) {
    GameObject* label = UiTest::MakeRect("Label", front->GetGameObject(), {0, 0}, {100, 100});
    Text* text = label->AddComponent<Text>();
    // A text is no raycast target until told so, unlike the images here; the label fills Front
    // exactly and would otherwise be the first hit.
    EXPECT_EQ(Top(RIGHT), "Front");
    text->SetRaycastTarget(true);
    EXPECT_EQ(HitNames(RIGHT), (std::vector<std::string>{"Label", "Front", "Back"}));
}

TEST_F(GraphicRaycasterTest, ImagesAreHitOnlyInsideTheirScrollViewport) {
    // The viewport covers 50..150 across over the back panel's left end; the row sticks out to 200.
    GameObject* viewport = UiTest::MakeRect("Viewport", canvas, {-100, 0}, {100, 100});
    viewport->AddComponent<ScrollView>();
    // Row is centred on 100 + 50 = 150 and covers 100..200. The first point, 125, is inside both
    // Row and the viewport; 175 is inside Row but past the viewport's end at 150, so just Back is
    // left.
    UiTest::MakeImage("Row", viewport, {50, 0}, {100, 100});
    EXPECT_EQ(HitNames({125, 150}), (std::vector<std::string>{"Row", "Back"})) << "the shown part";
    EXPECT_EQ(HitNames({175, 150}), (std::vector<std::string>{"Back"})) << "the clipped-off part";
}

}  // namespace
}  // namespace Engine
