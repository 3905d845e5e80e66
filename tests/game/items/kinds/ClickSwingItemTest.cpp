/*
 * Follows a swing that a tap sets going: one full swing at the starting amplitude, then half
 * swings that shrink by a fifth until the amplitude is 0.8 degrees or less and the swing comes to
 * rest. The tests step frame by frame and read shakeStage, shakeAngle and curVal beside the
 * rotation of the child. The amplitude comes from the kind's parameter, which Build sets before
 * the scene is made, with 24 degrees as the default.
 */
#include "game/items/base/kinds/ClickSwingItem.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

constexpr float FRAME = 1.0f / 60;

class ClickSwingItemTest : public TestSupport::TapChangerWorld {
protected:
    ClickSwingItem* Build(const std::string& params = "") {
        Kind("swing").scriptParams = params;
        BuildPlace();
        return Item<ClickSwingItem>("swing");
    }

    // The rotation of the swing's child, in -180 to 180.
    static float SwingAngle(const ClickSwingItem* item) {
        const float angle = item->swing->GetLocalRotationZ();
        // For example, 350 becomes -10, so that fabs gives the distance from rest.
        return angle > 180 ? angle - 360 : angle;
    }
};

TEST_F(ClickSwingItemTest, TheFullSwingAt24DegreesIsFollowedByHalfSwingsDampedByAFifthUntilOneIs08OrLess) {
    ClickSwingItem* swing = Build();
    ASSERT_NE(swing, nullptr);
    TapOn(swing);
    ASSERT_TRUE(swing->isShake);
    EXPECT_FLOAT_EQ(swing->shakeAngle, 24);

    // The amplitude of every half swing, the widest angle each reaches, and the half swings' count.
    std::vector<float> amplitudes;
    float widest = 0;
    float widestFullSwing = 0;
    // Stops after 1800 frames, 30 seconds, so a swing that does not end fails the check below
    // instead of hanging the test.
    for (int frame = 0; frame < 60 * 30 && swing->isShake; ++frame) {
        // Stage and amplitude are read before the frame, because the frame may move on to the next
        // half swing and change both.
        const int stage = swing->shakeStage;
        const float amplitude = swing->shakeAngle;
        Frames(1, FRAME);
        if (stage == 0) {
            widestFullSwing = std::max(widestFullSwing, std::fabs(SwingAngle(swing)));
            continue;
        }
        // An amplitude lasts for many frames; it is added just when it differs from the last one.
        if (amplitudes.empty() || amplitudes.back() != amplitude) amplitudes.push_back(amplitude);
        widest = std::max(widest, std::fabs(SwingAngle(swing)));
    }
    EXPECT_FALSE(swing->isShake);
    // The angle is seen once a frame and may miss the very peak, hence the wide tolerance.
    EXPECT_NEAR(widestFullSwing, 24, 0.1f);
    EXPECT_LE(widest, 19.2f + 1e-3f);
    ASSERT_GE(amplitudes.size(), 4u);
    // The first entry is still the full 24, read after the stage has left 0, although the angles
    // reached from then on stay within 19.2.
    EXPECT_FLOAT_EQ(amplitudes[0], 24);
    EXPECT_FLOAT_EQ(amplitudes[1], 19.2f);
    EXPECT_FLOAT_EQ(amplitudes[2], 15.36f);
    // After fifteen dampings the amplitude is about 0.844, still above 0.8; a sixteenth would make
    // it 0.676, so the swing ends there.
    for (size_t i = 1; i < amplitudes.size(); ++i) EXPECT_NEAR(amplitudes[i], amplitudes[i - 1] * 0.8f, 1e-4f);
    // The last half swing is the last above 0.8 degrees: 24 x 0.8^15.
    EXPECT_NEAR(amplitudes.back(), 24 * std::pow(0.8f, 15), 1e-4f);
    EXPECT_FLOAT_EQ(swing->shakeAngle, 0);
    EXPECT_NEAR(SwingAngle(swing), 0, 1e-3f);
}

TEST_F(ClickSwingItemTest, ATapWhileItSwingsChangesNothing) {
    ClickSwingItem* swing = Build();
    TapOn(swing);
    // Twenty frames stay within the full swing, as the stage of 0 below confirms.
    Frames(20, FRAME);
    const float phase = swing->curVal;
    TapOn(swing);
    // No frame runs between the two readings, so a changed phase could come from the tap alone.
    EXPECT_FLOAT_EQ(swing->curVal, phase);
    EXPECT_EQ(swing->shakeStage, 0);
}

// The kind's parameter, the amplitude the swing then uses, and whether the parameter is reported
// as unusable.
struct AmplitudeCase {
    const char* params;
    float amplitude;
    bool logged;
};

class ClickSwingAmplitudeTest : public ClickSwingItemTest, public testing::WithParamInterface<AmplitudeCase> {};

// An amplitude of 0 or less would stall the phase, which is divided by it: the default stands in.
TEST_P(ClickSwingAmplitudeTest, ANumberAboveZeroReplacesTheDefaultAmplitudeAndAnythingElseIsLoggedAndLeaves24) {
    const AmplitudeCase& c = GetParam();
    // Opened before Build, since the parameter is read and reported while the scene makes the
    // swing.
    Engine::LogCapture log;
    ClickSwingItem* swing = Build(c.params);
    EXPECT_FLOAT_EQ(swing->SHAKE_ANGLE, c.amplitude);
    EXPECT_EQ(log.Contains("item kind swing: swing amplitude \"" + std::string(c.params) +
                           "\" is no number above 0, it swings the default 24 degrees"),
              c.logged);
    TapOn(swing);
    Frames(60 * 30, FRAME);
    EXPECT_FALSE(swing->isShake);
    // Dividing by an amplitude of 0 would make the phase infinite or not a number, and this would
    // catch it.
    EXPECT_TRUE(std::isfinite(swing->curVal));
    EXPECT_NEAR(SwingAngle(swing), 0, 1e-3f);
}

// An empty parameter means the default and is not reported. "0" and "-10" are numbers but not
// above 0, and "nan" is turned down like a word.
INSTANTIATE_TEST_SUITE_P(Parameters, ClickSwingAmplitudeTest,
                         testing::Values(AmplitudeCase{"", 24, false}, AmplitudeCase{"30", 30, false},
                                         AmplitudeCase{"12.5", 12.5f, false}, AmplitudeCase{"0", 24, true},
                                         AmplitudeCase{"-10", 24, true}, AmplitudeCase{"wide", 24, true},
                                         AmplitudeCase{"nan", 24, true}));

}  // namespace
}  // namespace Game::Component
