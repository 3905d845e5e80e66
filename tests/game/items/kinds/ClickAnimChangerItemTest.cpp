/*
 * Drives the tulip, whose tap swaps between two states, A and B. State and collider box change
 * within the tap, while the four-frame animation, f0 to f3, catches up afterwards, forward towards
 * B and backward towards A. Tests therefore check state and box right after TapOn and the sprite
 * after some frames. Build hands over the sounds and makes the scene, Revisit leaves it and comes
 * back to test the saved state, and the sound cases reuse the same fixture.
 */
#include "game/items/base/kinds/ClickAnimChangerItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/managers/AudioManager.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

using State = ClickAnimChangerItem::State;
using TestSupport::Shown;

class ClickAnimChangerItemTest : public TestSupport::TapChangerWorld {
protected:
    // An empty list leaves the kind's own setting alone, which is the case where the button sound
    // is expected. The list goes onto the kind before the scene makes the tulip.
    void Build(const std::vector<std::string>& sounds = {}) {
        if (!sounds.empty()) Kind("tulip").quicklyClickSound = sounds;
        ASSERT_NO_FATAL_FAILURE(BuildPlace());
        tulip = Item<ClickAnimChangerItem>("tulip");
        // A failed ASSERT leaves just this helper, so callers wrap Build in
        // ASSERT_NO_FATAL_FAILURE to end the test before a null tulip is used.
        ASSERT_NE(tulip, nullptr);
    }

    float BoxHeight() const { return tulip->coll->GetSize().y; }

    ClickAnimChangerItem* tulip = nullptr;
};

TEST_F(ClickAnimChangerItemTest, ATapFlipsTheStateAndBoxAtOnceAndPlaysTheAnimationForwardOrBack) {
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_EQ(tulip->state, State::A);

    TapOn(tulip);
    EXPECT_EQ(tulip->state, State::B);
    EXPECT_FLOAT_EQ(BoxHeight(), 1.2f);
    EXPECT_NEAR(tulip->coll->GetOffset().y, 0, 1e-6f);
    Frames(13);
    EXPECT_EQ(Shown(tulip->frameAnim.Get()), "f1");
    // Ignored while it plays.
    TapOn(tulip);
    EXPECT_EQ(tulip->state, State::B);
    Frames(40);
    EXPECT_EQ(Shown(tulip->frameAnim.Get()), "f3");
    EXPECT_FALSE(tulip->frameAnim->isPlaying);

    TapOn(tulip);
    EXPECT_EQ(tulip->state, State::A);
    EXPECT_FLOAT_EQ(BoxHeight(), 1);
    // Backward from f3, one step gives f2; a play from the start would show f1 here.
    Frames(13);
    EXPECT_EQ(Shown(tulip->frameAnim.Get()), "f2");
    Frames(40);
    EXPECT_EQ(Shown(tulip->frameAnim.Get()), "f0");
}

TEST_F(ClickAnimChangerItemTest, ASavedBStartsWithTheLastFrameAndTheSecondStatesBox) {
    ASSERT_NO_FATAL_FAILURE(Build());
    TapOn(tulip);
    Frames(60);
    ASSERT_NO_FATAL_FAILURE(Revisit());
    // Looked up again, as the pointer from Build belongs to the scene that was left.
    tulip = Item<ClickAnimChangerItem>("tulip");
    EXPECT_EQ(tulip->state, State::B);
    EXPECT_EQ(Shown(tulip->frameAnim.Get()), "f3");
    EXPECT_FLOAT_EQ(BoxHeight(), 1.2f);
}

struct SoundCase {
    std::vector<std::string> names;
    // What the first tap (in A) and the second (in B) play.
    std::vector<std::string> heard;
};

class ClickAnimChangerSoundTest : public ClickAnimChangerItemTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(ClickAnimChangerSoundTest, TheTapSoundIsTheButtonsARandomOneOrTheStatesOwn) {
    ASSERT_NO_FATAL_FAILURE(Build(GetParam().names));
    auto& times = Manager::AudioManager::Instance()->playTimes;
    for (const std::string& expected : GetParam().heard) {
        // Cleared before the tap, so a size of 1 below means that this tap played one sound name
        // and no second one beside it.
        times.clear();
        TapOn(tulip);
        EXPECT_EQ(times.size(), 1u) << expected;
        EXPECT_TRUE(times.contains(expected)) << expected;
        // Lets the animation end; a tap during it is ignored and the second sound would not be
        // heard.
        Frames(60);
    }
}

// With three names the tap in A plays the first and the tap in B the second, so sound_wilt is not
// expected. A single name serves both states.
INSTANTIATE_TEST_SUITE_P(Lists, ClickAnimChangerSoundTest,
                         testing::Values(SoundCase{{}, {"sound_btn_1", "sound_btn_1"}},
                                         SoundCase{{"sound_bud"}, {"sound_bud", "sound_bud"}},
                                         SoundCase{{"sound_bud", "sound_bloom", "sound_wilt"}, {"sound_bud", "sound_bloom"}}));

TEST_F(ClickAnimChangerItemTest, WithoutItsStateShapesItLogsOnceAndKeepsItsBox) {
    ASSERT_NO_FATAL_FAILURE(Build());
    // Opened after Build and before the bare tulip is made, because the message is logged while
    // the item is being made.
    Engine::LogCapture log;
    auto* bare = AddItemAs<ClickAnimChangerItem>("tulip", 20, FLOOR_TOP);
    EXPECT_TRUE(log.Contains("item kind tulip has no \"State1\" and \"State2\" child with a box collider on its model"));
    bare->SetState(State::B);
    EXPECT_EQ(bare->state, State::B);
    // State B brings a height of 1.2 when the shapes exist; without them the state changes and the
    // box stays at 1.
    EXPECT_FLOAT_EQ(bare->coll->GetSize().y, 1);
}

}  // namespace
}  // namespace Game::Component
