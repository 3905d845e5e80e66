/*
 * Feeds pointer events to the static Input and checks which touches a frame then shows. Events are
 * queued between frames, Runner::Frame applies them, and the touches are read afterwards. A finger
 * shows one phase per frame, so events that would need a second phase wait for the next frame.
 * Most single-finger tests describe this as a list of steps for RunSteps, while the tests with
 * several fingers drive the frames by hand.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/runner/Runner.h"

namespace Engine {
namespace {

// Returns a copy, so the result stays valid after later frames change the touch list.
std::optional<Touch> FindTouch(int fingerId) {
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.fingerId == fingerId) return touch;
    }
    return std::nullopt;
}

// What one finger looks like after a frame; no phase means no touch.
struct FingerStep {
    // Null when the frame gets no new event, as in the steps that expect Stationary.
    std::function<void()> queue;
    std::optional<TouchPhase> phase;
    // Position and delta are compared only when a phase is expected.
    Vector2 position;
    Vector2 delta;
};

void RunSteps(Runner& runner, int fingerId, const std::vector<FingerStep>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const FingerStep& step = steps[i];
        if (step.queue) step.queue();
        runner.Frame(0.02f);

        std::optional<Touch> touch = FindTouch(fingerId);
        // A failed ASSERT leaves only this helper, not the calling test. It also guards the reads
        // below, since after it both optionals are either set or empty.
        ASSERT_EQ(touch.has_value(), step.phase.has_value()) << "step " << i;
        if (!touch) continue;
        EXPECT_EQ(touch->phase, *step.phase) << "step " << i;
        EXPECT_EQ(touch->position, step.position) << "step " << i;
        EXPECT_EQ(touch->deltaPosition, step.delta) << "step " << i;
    }
}

class InputTest : public ::testing::Test {
protected:
    // Input is static, but each test gets a new fixture and so a new runner, which clears the
    // touches of the test before.
    Runner runner;
};

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    RunSteps(runner, 0,
             {
                 {[] {
                      Input::PointerDown(0, {10, 20});
                  },
                  TouchPhase::Began,
                  {10, 20},
                  {0, 0}},
                 {nullptr, TouchPhase::Stationary, {10, 20}, {0, 0}},
                 {[] {
                      Input::PointerMove(0, {15, 25});
                  },
                  TouchPhase::Moved,
                  {15, 25},
                  {5, 5}},
                 {nullptr, TouchPhase::Stationary, {15, 25}, {0, 0}},
                 {[] {
                      // Two moves in one frame merge into one: the delta runs from the last
                      // frame's (15, 25) to (18, 27), which is (3, 2).
                      Input::PointerMove(0, {16, 25});
                      Input::PointerMove(0, {18, 27});
                  },
                  TouchPhase::Moved,
                  {18, 27},
                  {3, 2}},
                 {[] {
                      Input::PointerUp(0, {19, 27});
                  },
                  TouchPhase::Ended,
                  {19, 27},
                  {1, 0}},
                 {nullptr, std::nullopt, {}, {}},
             });
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothPhases) {
    RunSteps(runner, 3,
             {
                 {[] {
                      // The move still counts for the first frame, but the release waits. The
                      // second frame then ends the touch at (4, 1), with a delta of 4 - 2 = 2.
                      Input::PointerDown(3, {1, 1});
                      Input::PointerMove(3, {2, 1});
                      Input::PointerUp(3, {4, 1});
                  },
                  TouchPhase::Began,
                  {2, 1},
                  {1, 0}},
                 {nullptr, TouchPhase::Ended, {4, 1}, {2, 0}},
                 {nullptr, std::nullopt, {}, {}},
             });
}

TEST_F(InputTest, ReleaseAndPressAgainInOneFrameStartsANewTouchNextFrame) {
    RunSteps(runner, 0,
             {
                 {[] {
                      Input::PointerDown(0, {1, 1});
                  },
                  TouchPhase::Began,
                  {1, 1},
                  {0, 0}},
                 {[] {
                      // The old touch has to show Ended first, so the new press of the same finger
                      // is held for one more frame.
                      Input::PointerUp(0, {1, 1});
                      Input::PointerDown(0, {9, 9});
                  },
                  TouchPhase::Ended,
                  {1, 1},
                  {0, 0}},
                 {nullptr, TouchPhase::Began, {9, 9}, {0, 0}},
                 {nullptr, TouchPhase::Stationary, {9, 9}, {0, 0}},
             });
}

TEST_F(InputTest, ACancelledTouchEndsWhereItLastWasAfterItsFirstFrame) {
    RunSteps(runner, 2,
             {
                 {[] {
                      Input::PointerDown(2, {4, 4});
                      // A cancel carries no position, so the touch keeps the one from its press.
                      Input::PointerCancel(2);
                  },
                  TouchPhase::Began,
                  {4, 4},
                  {0, 0}},
                 {nullptr, TouchPhase::Canceled, {4, 4}, {0, 0}},
                 {nullptr, std::nullopt, {}, {}},
             });
}

TEST_F(InputTest, EventsOfAnUnknownFingerAreIgnored) {
    Input::PointerMove(7, {1, 1});
    Input::PointerUp(7, {1, 1});

    // The second frame would reveal an event that had been held back instead of dropped.
    runner.RunFrames(2, 0.02f);

    EXPECT_EQ(Input::GetTouchCount(), 0);
}

TEST_F(InputTest, SeveralFingersKeepTheirOwnPhases) {
    Input::PointerDown(0, {0, 0});
    runner.Frame(0.02f);
    Input::PointerDown(1, {100, 0});
    Input::PointerMove(0, {5, 0});
    runner.Frame(0.02f);

    // Stops the test before the lookups below dereference an empty optional.
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(FindTouch(1)->phase, TouchPhase::Began);

    Input::PointerUp(0, {5, 0});
    Input::PointerMove(1, {100, 8});
    runner.Frame(0.02f);

    EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(FindTouch(1)->phase, TouchPhase::Moved);
    EXPECT_EQ(FindTouch(1)->position, (Vector2{100, 8}));

    runner.Frame(0.02f);

    ASSERT_EQ(Input::GetTouchCount(), 1);
    // GetTouch takes an index, not a finger id: with finger 0 gone, finger 1 has moved up to index
    // 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, QuickTapOfOneFingerDoesNotHoldBackAnother) {
    Input::PointerDown(0, {0, 0});
    Input::PointerUp(0, {0, 0});
    // Finger 0's release has to wait a frame, but this press is queued behind it and must still
    // begin now.
    Input::PointerDown(1, {50, 50});

    runner.Frame(0.02f);

    EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(FindTouch(1)->phase, TouchPhase::Began);
}

// Uses no fixture, because a fixture's runner would be alive beside the two made here.
TEST(InputResetTest, NewRunnerStartsWithoutTouches) {
    {
        Runner first;
        Input::PointerDown(0, {0, 0});
        first.Frame(0.02f);
        // Queued after the frame, so the first runner leaves behind both a live touch and a
        // pending press.
        Input::PointerDown(1, {0, 0});
    }
    Runner second;

    // A press left in the queue would only turn into a touch during a frame.
    second.Frame(0.02f);

    EXPECT_EQ(Input::GetTouchCount(), 0);
}

}  // namespace
}  // namespace Engine
