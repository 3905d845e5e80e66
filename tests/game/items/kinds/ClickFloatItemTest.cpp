/*
 * Tests the balloon, whose model dips by half a unit and rises back along half a sine wave after a
 * tap. The dip lasts pi/2 seconds, with the phase running at twice the time, and isPlayAnim is
 * true until it ends. The tests step the time by hand or count frames.
 */
#include "game/items/base/kinds/ClickFloatItem.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

class ClickFloatItemTest : public TestSupport::TapChangerWorld {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildPlace());
        balloon = Item<ClickFloatItem>("balloon");
        ASSERT_NE(balloon, nullptr);
    }

    float ModelY() const { return balloon->model->GetLocalPosition().y; }

    ClickFloatItem* balloon = nullptr;
};

TEST_F(ClickFloatItemTest, ATapDipsTheModelHalfAUnitAlongASineAndBackInAQuarterTurnOfASecond) {
    // The model sits at half the balloon's height of 2.
    EXPECT_FLOAT_EQ(balloon->originalY, 1);
    TapOn(balloon);
    EXPECT_TRUE(Played("sound_btn_1"));
    // A quarter of pi/2 s in: the phase is pi/4.
    Frames(1, std::numbers::pi_v<float> / 8);
    // The sine of pi/4 is about 0.707, so the model stands near 1 - 0.354 = 0.646.
    EXPECT_NEAR(ModelY(), 1 - 0.5f * std::sin(std::numbers::pi_v<float> / 4), 1e-4f);
    // The phase is now pi/2, the lowest point.
    Frames(1, std::numbers::pi_v<float> / 8);
    EXPECT_NEAR(ModelY(), 0.5f, 1e-4f);
    Frames(1, std::numbers::pi_v<float> / 8);
    EXPECT_TRUE(balloon->isPlayAnim);
    // The extra millisecond carries the time past the end despite rounding.
    Frames(1, std::numbers::pi_v<float> / 8 + 0.001f);
    EXPECT_FALSE(balloon->isPlayAnim);
    EXPECT_FLOAT_EQ(ModelY(), 1);
}

TEST_F(ClickFloatItemTest, ATapDuringADipDoesNotStartItAgain) {
    TapOn(balloon);
    Frames(30);
    const float timer = balloon->animTimer;
    TapOn(balloon);
    EXPECT_FLOAT_EQ(balloon->animTimer, timer);
    // At sixty frames a second, 100 frames since the first tap are 1.67 s, past the 1.57 s of a
    // dip. Started again by the second tap, it would still be running after these 70.
    Frames(70);
    EXPECT_FALSE(balloon->isPlayAnim);
    EXPECT_FLOAT_EQ(ModelY(), 1);
}

}  // namespace
}  // namespace Game::Component
