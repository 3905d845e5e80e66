/*
 * Checks how touches become down, drag, exit, up and click events on interface objects. A test
 * puts pointer input in and runs a frame, in which the events are sent; triggers on two targets
 * write what they receive into a shared log. The press decides the target: later events of that
 * finger go to it wherever the finger moves, and a click needs a release over it.
 */
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

const char* KindName(PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::PointerDown:
            return "down";
        case PointerEventKind::PointerUp:
            return "up";
        case PointerEventKind::PointerClick:
            return "click";
        case PointerEventKind::Drag:
            return "drag";
        case PointerEventKind::PointerExit:
            return "exit";
    }
    // Reached just for a value outside the named kinds. With no default in the switch, a compiler
    // can warn when a new kind is not handled.
    return "?";
}

// Screen 400 x 300: button A on the left, button B on the right, each with a trigger logging "A down" and so on.
class PointerEventsTest : public ::testing::Test {
protected:
    // Makes an image and gives it a handler for each of the five kinds. The handlers copy name and
    // kind but reach the log through the fixture, so they are good for as long as the fixture
    // lives.
    PointerEventTrigger* MakeTarget(const std::string& name, Vector2 anchored) {
        Image* image = UiTest::MakeImage(name, canvas, anchored, {100, 100});
        auto* trigger = image->GetGameObject()->AddComponent<PointerEventTrigger>();
        for (PointerEventKind kind :
             {PointerEventKind::PointerDown, PointerEventKind::PointerUp, PointerEventKind::PointerClick,
              PointerEventKind::Drag, PointerEventKind::PointerExit}) {
            trigger->GetEntries().push_back(
                {kind, {[this, name, kind](const PointerEventData&) { log.push_back(name + " " + KindName(kind)); }}});
        }
        return trigger;
    }

    void Frame() { runner.Frame(0.02f); }

    Runner runner{RunnerOptions{400, 300}};
    GameObject* canvas = UiTest::MakeCanvas();
    std::vector<std::string> log;
    // Uses the runner, canvas and log, which therefore have to be declared above. A is centred on
    // 200 - 100 = 100 and covers 50..150 across; B covers 250..350. Both cover 100..200 down, so
    // NOWHERE at 20 is over neither.
    PointerEventTrigger* a = MakeTarget("A", {-100, 0});
    PointerEventTrigger* b = MakeTarget("B", {100, 0});
    static constexpr Vector2 ON_A{100, 150};
    static constexpr Vector2 ON_B{300, 150};
    static constexpr Vector2 NOWHERE{200, 20};
};

using Log = std::vector<std::string>;

TEST_F(PointerEventsTest, PressAndReleaseOnTheSameTargetClicks) {
    // Input is seen by the targets when a frame runs, so press and release each get a frame of
    // their own.
    Input::PointerDown(0, ON_A);
    Frame();
    EXPECT_EQ(log, Log{"A down"});
    Input::PointerUp(0, ON_A);
    Frame();
    EXPECT_EQ(log, (Log{"A down", "A up", "A click"}));
}

TEST_F(PointerEventsTest, ReleaseElsewhereGoesUpToThePressedTargetWithoutClick) {
    struct Case {
        std::string name;
        Vector2 release;
        Log expected;
    } cases[] = {
        {"over another target", ON_B, {"A down", "A drag", "A exit", "A up"}},
        {"over nothing", NOWHERE, {"A down", "A drag", "A exit", "A up"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Input::PointerDown(0, ON_A);
        Frame();
        // The move gives a drag and an exit in one frame. The release at the same point adds no
        // further drag, and B hears nothing although the finger ends on it.
        Input::PointerMove(0, c.release);
        Frame();
        Input::PointerUp(0, c.release);
        Frame();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(PointerEventsTest, ACancelledTouchGoesUpWithoutClick) {
    Input::PointerDown(0, ON_A);
    Frame();
    // The finger is still over A, so it is the cancelling alone that keeps the click away.
    Input::PointerCancel(0);
    Frame();
    EXPECT_EQ(log, (Log{"A down", "A up"}));
}

TEST_F(PointerEventsTest, PressOverNothingThenReleaseOnATargetDoesNothing) {
    Input::PointerDown(0, NOWHERE);
    Frame();
    // A press that found no target stays without one; moving onto B later does not make B the
    // target.
    Input::PointerMove(0, ON_B);
    Frame();
    Input::PointerUp(0, ON_B);
    Frame();
    EXPECT_EQ(log, Log{});
}

TEST_F(PointerEventsTest, DragsWithEveryMoveAndExitsOnceWhenLeaving) {
    std::vector<Vector2> deltas;
    // A second drag handler beside the logging one records the movement. Each delta counts from
    // the frame before, not from the press: (110, 150) to (120, 140) gives (10, -10).
    a->GetEntries().push_back(
        {PointerEventKind::Drag, {[&](const PointerEventData& data) { deltas.push_back(data.delta); }}});
    Input::PointerDown(0, ON_A);
    Frame();
    Input::PointerMove(0, {110, 150});
    Frame();
    Frame();  // a still finger does not drag
    Input::PointerMove(0, {120, 140});
    Frame();
    Input::PointerMove(0, NOWHERE);
    Frame();
    Input::PointerMove(0, {210, 20});
    Frame();
    // Coming back does not undo the exit or send another one later, and since the release is over
    // A, the click still follows. The five moves make five drags, two of them after the exit.
    Input::PointerMove(0, ON_A);
    Frame();
    Input::PointerUp(0, ON_A);
    Frame();
    EXPECT_EQ(log, (Log{"A down", "A drag", "A drag", "A drag", "A exit", "A drag", "A drag", "A up", "A click"}));
    ASSERT_EQ(deltas.size(), 5u);
    EXPECT_EQ(deltas[0], (Vector2{10, 0}));
    EXPECT_EQ(deltas[1], (Vector2{10, -10}));
}

TEST_F(PointerEventsTest, EachFingerHasItsOwnPointer) {
    Input::PointerDown(0, ON_A);
    Input::PointerDown(1, ON_B);
    Frame();
    // The second finger goes up first, and each finger still clicks the target it pressed.
    Input::PointerUp(1, ON_B);
    Frame();
    Input::PointerUp(0, ON_A);
    Frame();
    EXPECT_EQ(log, (Log{"A down", "B down", "B up", "B click", "A up", "A click"}));
}

TEST_F(PointerEventsTest, EventsGoToTheNearestAncestorWithAHandler) {
    // The label lies on top of A and is hit first, but has no handler, so the events climb to its
    // parent A.
    Image* label = UiTest::MakeImage("Label", a->GetGameObject(), {0, 0}, {50, 50});
    Input::PointerDown(0, ON_A);
    Frame();
    Input::PointerUp(0, ON_A);
    Frame();
    EXPECT_EQ(log, (Log{"A down", "A up", "A click"}));
    ASSERT_EQ(PointerEvents::TargetAt(runner.GetWorld(), ON_A), a->GetGameObject());
    label->SetRaycastTarget(false);
    // A's image is still hit, but its disabled trigger no longer counts as a handler, and the
    // canvas above has none to offer.
    a->SetEnabled(false);
    EXPECT_EQ(PointerEvents::TargetAt(runner.GetWorld(), ON_A), nullptr) << "a disabled handler takes nothing";
}

TEST_F(PointerEventsTest, ADestroyedTargetEndsItsPressQuietly) {
    Input::PointerDown(0, ON_A);
    Frame();
    // The finger is still down when its target goes. The later move and release must not reach the
    // destroyed object, so the log stays at the press.
    Destroy(a->GetGameObject());
    Frame();
    Input::PointerMove(0, {110, 150});
    Frame();
    Input::PointerUp(0, ON_A);
    Frame();
    EXPECT_EQ(log, Log{"A down"});
}

TEST_F(PointerEventsTest, ButtonClicksOnlyWhileInteractable) {
    auto* button = b->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });
    // A whole click takes two frames, one for the press and one for the release.
    auto click = [&](Vector2 at) {
        Input::PointerDown(0, at);
        Frame();
        Input::PointerUp(0, at);
        Frame();
    };
    click(ON_B);
    EXPECT_EQ(clicks, 1);
    click(ON_A);
    EXPECT_EQ(clicks, 1) << "a click elsewhere";
    button->SetInteractable(false);
    click(ON_B);
    EXPECT_EQ(clicks, 1) << "not interactable";
    button->SetInteractable(true);
    // The group sits on the canvas, above B, and blocks the button although the button's own flag
    // is true again. Both have to allow the click, and so the count reaches 2 once the group does
    // too.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    click(ON_B);
    EXPECT_EQ(clicks, 1) << "a group above is not interactable";
    group->SetInteractable(true);
    click(ON_B);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Engine
