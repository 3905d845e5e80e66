/*
 * Follows an eye through waiting, closing and opening by its vertical scale, its flag and its
 * remaining time. The random waits are predicted by a second generator with the same seed as the
 * main one. A separate test shows that fixed steps, not frames, move the countdown.
 */
#include "game/components/BlinkObject.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::BlinkObject;

namespace {

constexpr float STEP = Engine::Time::FIXED_DELTA_TIME;
// Frames of one fixed step each; the longest wait is 7 s.
constexpr int MAX_WAIT_STEPS = 400;

class BlinkObjectTest : public TestSupport::GameTest {
protected:
    BlinkObject* MakeEye() {
        eye = Engine::GameObject::Create("Eye");
        return eye->AddComponent<BlinkObject>();
    }

    float ScaleY() const { return eye->GetTransform()->GetLocalScale().y; }

    // Steps until the eye starts blinking; the number of steps taken.
    int StepsUntilBlink(const BlinkObject& blink) {
        int steps = 0;
        // The cap turns a blink that does not start into a failed check instead of an endless
        // loop.
        while (!blink.isBlink && steps < MAX_WAIT_STEPS) {
            Runner().Frame(STEP);
            ++steps;
        }
        return steps;
    }

    Engine::GameObject* eye = nullptr;
};

TEST_F(BlinkObjectTest, WaitsWholeSecondsThenClosesAndOpensAndWaitsAgain) {
    for (uint64_t seed : {3u, 17u, 2024u}) {
        BlinkObject* blink = MakeEye();
        // The prediction holds only while nothing but the eye draws from the main generator.
        Engine::Random::SeedMain(seed);
        Engine::Random probe(seed);
        float firstWait = static_cast<float>(probe.RangeInclusive(3, 7));
        float secondWait = static_cast<float>(probe.RangeInclusive(3, 7));

        Runner().Frame(STEP);
        EXPECT_EQ(blink->time, firstWait) << seed;
        // The first frame only draws the wait, so counting starts from the full value. Rounding
        // may shift the start by a step.
        EXPECT_NEAR(StepsUntilBlink(*blink) * STEP, firstWait, STEP * 1.5f) << seed;
        EXPECT_EQ(blink->time, 0) << seed;

        Runner().RunFrames(5, STEP);
        // Each step changes the scale by 0.1: shut after 10, open after 20, when the next wait is
        // drawn.
        EXPECT_NEAR(ScaleY(), 0.5f, 1e-4f) << seed;
        Runner().RunFrames(5, STEP);
        EXPECT_NEAR(ScaleY(), 0, 1e-4f) << seed;
        Runner().RunFrames(5, STEP);
        EXPECT_NEAR(ScaleY(), 0.5f, 1e-4f) << seed;
        Runner().RunFrames(5, STEP);
        EXPECT_EQ(ScaleY(), 1) << seed;
        EXPECT_FALSE(blink->isBlink) << seed;
        EXPECT_EQ(blink->time, secondWait) << seed;
        // An eye left alive could take draws meant for the next one.
        Engine::Destroy(eye);
    }
}

TEST_F(BlinkObjectTest, RunsOncePerFixedStepWhateverTheFrameRate) {
    BlinkObject* blink = MakeEye();
    Runner().Frame(STEP);
    float wait = blink->time;
    // Ten fixed steps in one long frame, then ten in fifty short ones.
    Runner().Frame(10 * STEP);
    EXPECT_NEAR(blink->time, wait - 10 * STEP, 1e-4f);
    Runner().RunFrames(50, STEP / 5);
    EXPECT_NEAR(blink->time, wait - 20 * STEP, 1e-4f);
}

}  // namespace
