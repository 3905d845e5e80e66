/*
 * Checks the wiggle of a MapViewTouchItemA, first its shape in frames of a millisecond, then its
 * answer to taps. Touch or Tap starts it, and frames carry it on until isPlayAnim falls. The
 * strength in difVal drops by one for each half swing, so the first test uses it as the key under
 * which frames are gathered.
 */
#include "game/components/mapview/MapViewTouchItemA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "tests/game/components/mapview/TapTargetTest.h"

namespace {

using MapViewTests::HalfSwing;

using BasicScript::Component::MapViewTouchItemA;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float STEP = 0.001f;

class MapViewTouchItemATest : public MapViewTests::TapTargetTest<MapViewTouchItemA> {
protected:
    MapViewTouchItemA* MakeWiggler() { return Make("Bush"); }
};

TEST_F(MapViewTouchItemATest, FiveHalfSwingsOfFiveDownToOneDegreeAlternatingThenRest) {
    MapViewTouchItemA* wiggler = MakeWiggler();
    wiggler->Touch();
    std::map<float, HalfSwing> halves;
    for (int frame = 0; frame < 10000 && wiggler->isPlayAnim; ++frame) {
        // Read before the frame, which may already move on to the next strength. The values are
        // whole numbers, so they work as exact float keys.
        const float strength = wiggler->difVal;
        Runner().Frame(STEP);
        HalfSwing& half = halves[strength];
        const float angle = Angle(*wiggler);
        if (std::abs(angle) > std::abs(half.peak)) half.peak = angle;
        half.seconds += STEP;
    }
    ASSERT_FALSE(wiggler->isPlayAnim);
    EXPECT_NEAR(Angle(*wiggler), 0, 1e-4f);
    ASSERT_EQ(halves.size(), 5u);
    const float expectedPeaks[] = {5, -4, 3, -2, 1};
    for (float peak : expectedPeaks) {
        const HalfSwing& half = halves[std::abs(peak)];
        EXPECT_NEAR(half.peak, peak, 1e-3f) << peak;
        EXPECT_NEAR(half.seconds, PI / 10, 2 * STEP) << peak;
    }
}

TEST_F(MapViewTouchItemATest, ATapWigglesWithASoundAndAnotherTapWhileWigglingDoesNothing) {
    MapViewTouchItemA* wiggler = MakeWiggler();
    Tap();
    ASSERT_TRUE(wiggler->isPlayAnim);
    EXPECT_TRUE(wiggler->isUp);
    const float firstSound = LastSound();
    Frames(25);
    ASSERT_EQ(wiggler->difVal, 4) << "in the second half swing";
    Tap();
    EXPECT_EQ(LastSound(), firstSound);
    // A wiggle started afresh would have strength 5 again, so a value below 4.5 shows that the
    // second tap did not restart it.
    EXPECT_LT(wiggler->difVal, 4.5f) << "the wiggle went on, not over";

    Frames(120);
    ASSERT_FALSE(wiggler->isPlayAnim);
    Tap();
    EXPECT_TRUE(wiggler->isPlayAnim);
    EXPECT_GT(LastSound(), firstSound);
}

}  // namespace
