/*
 * Drives a MapViewSwingItem with touches, taps and short frames, and checks its phase, angle,
 * timing and sound. The fixture puts the item on an image in the middle of the screen, where Tap
 * presses. Touch picks the start phase at random, so the measuring test overwrites it, then sorts
 * the frames by shakeStage and nextIndex to get the peak and length of the swings.
 */
#include "game/components/mapview/MapViewSwingItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/game/components/mapview/TapTargetTest.h"

namespace {

using MapViewTests::HalfSwing;

using BasicScript::Component::MapViewSwingItem;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float STEP = 0.001f;

class MapViewSwingItemTest : public MapViewTests::TapTargetTest<MapViewSwingItem> {
protected:
    MapViewSwingItem* MakeSwing() { return Make("Sign"); }
};

TEST_F(MapViewSwingItemTest, TheFirstSwingStartsAtZeroOrHalfWayEachSeen) {
    MapViewSwingItem* swing = MakeSwing();
    std::set<float> phases;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::SeedMain(seed);
        // Clearing the flag lets the next Touch start a new swing instead of meeting one in
        // progress.
        swing->isShake = false;
        swing->Touch();
        phases.insert(swing->curVal);
        EXPECT_EQ(swing->shakeAngle, MapViewSwingItem::SHAKE_ANGLE);
        EXPECT_EQ(swing->shakeStage, 0);
        EXPECT_EQ(swing->nextIndex, 0);
    }
    // After twenty seeds the set holds exactly these two values, so both starts came up and no
    // third one did.
    EXPECT_EQ(phases, (std::set<float>{0, PI}));
}

TEST_F(MapViewSwingItemTest, AFullSwingThenHalfSwingsShrinkingToFourFifthsAndQuickeningUntilRest) {
    struct Case {
        float startPhase;
        float firstHigh;
        float firstLow;
        float firstSeconds;
    };
    // From phase 0 the first stage is a whole turn, up to 10 and down to -10; from PI only the
    // downward half is left, in half the time.
    const Case cases[] = {{0, 10, -10, PI / 2}, {PI, 0, -10, PI / 4}};
    for (const Case& c : cases) {
        MapViewSwingItem* swing = MakeSwing();
        swing->Touch();
        swing->curVal = c.startPhase;
        float high = 0;
        float low = 0;
        float firstSeconds = 0;
        std::map<int, HalfSwing> halves;
        for (int frame = 0; frame < 10000 && swing->isShake; ++frame) {
            // Stage and index are read before the frame, so its time and angle count for the half
            // swing in which it began.
            const int stage = swing->shakeStage;
            const int index = swing->nextIndex;
            Runner().Frame(STEP);
            const float angle = Angle(*swing);
            EXPECT_LE(std::abs(angle), swing->shakeAngle + 1e-3f);
            if (stage == 0) {
                high = std::max(high, angle);
                low = std::min(low, angle);
                firstSeconds += STEP;
                continue;
            }
            HalfSwing& half = halves[index];
            if (std::abs(angle) > std::abs(half.peak)) half.peak = angle;
            half.seconds += STEP;
        }
        SCOPED_TRACE(c.startPhase);
        EXPECT_NEAR(high, c.firstHigh, 1e-2f);
        EXPECT_NEAR(low, c.firstLow, 1e-2f);
        EXPECT_NEAR(firstSeconds, c.firstSeconds, 2 * STEP);
        ASSERT_FALSE(swing->isShake);
        EXPECT_EQ(swing->shakeAngle, 0);
        EXPECT_NEAR(Angle(*swing), 0, 1e-4f);
        ASSERT_EQ(halves.size(), 12u) << "the stage's first frame, then eleven half swings";
        float amplitude = MapViewSwingItem::SHAKE_ANGLE;
        for (int index = 1; index <= 11; ++index) {
            amplitude *= 0.8f;
            const float expectedPeak = index % 2 == 1 ? amplitude : -amplitude;
            EXPECT_NEAR(halves[index].peak, expectedPeak, 1e-2f) << index;
            // A half swing gets shorter with its amplitude: PI * 8 / 40 is about 0.63 s, PI * 6.4
            // / 40 about 0.50 s.
            EXPECT_NEAR(halves[index].seconds, PI * amplitude / 40, 2 * STEP) << index;
        }
        // The eleventh amplitude is about 0.86; one more step would give 0.69, which is within the
        // bound, so the item rests instead.
        EXPECT_LE(amplitude * 0.8f, 0.8f);
    }
}

TEST_F(MapViewSwingItemTest, ATapSwingsWithASoundAndAnotherTapWhileSwingingDoesNothing) {
    MapViewSwingItem* swing = MakeSwing();
    Tap();
    ASSERT_TRUE(swing->isShake);
    const float firstSound = LastSound();
    Frames(18);
    const float phase = swing->curVal;
    Tap();
    EXPECT_EQ(LastSound(), firstSound);
    EXPECT_EQ(swing->shakeStage, 0);
    EXPECT_GT(swing->curVal, phase) << "the swing went on, not over";

    Frames(600);
    ASSERT_FALSE(swing->isShake);
    Tap();
    EXPECT_TRUE(swing->isShake);
    EXPECT_GT(LastSound(), firstSound);
}

}  // namespace
