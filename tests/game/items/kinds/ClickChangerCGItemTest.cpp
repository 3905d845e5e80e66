/*
 * Compares two items that run an animation together with a looping sound: the windmill, which
 * halts on the frame it has reached and goes on from there, and the fountain, which starts from
 * its first frame and returns to it. A tap starts or stops both animation and loop, and the loop's
 * audioPlayer is the sign that it runs. Changes to a kind are made before Build, so that the items
 * are made with them. Further tests check that dragging leaves the loop as it is and that an item
 * without an animation stays off.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/items/base/kinds/ClickChangerCItem.h"
#include "game/items/base/kinds/ClickChangerGItem.h"
#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

using TestSupport::Shown;

class ClickChangerCGItemTest : public TestSupport::TapChangerWorld {
protected:
    void Build() { ASSERT_NO_FATAL_FAILURE(BuildPlace()); }

    // The item holds its audio player while the loop runs and has none once it has stopped.
    static bool LoopRuns(const BaseItem* item) { return bool(item->audioPlayer); }

    // A finger takes the item, lifts it and lets it go after half a second; it falls back where it stood.
    void Drag(BaseItem* item) {
        // Read once before the press; the item moves with the finger, so asking again would shift
        // the path.
        const Engine::Vector2 from = ScreenOf(item);
        Press(0, from);
        EXPECT_TRUE(item->isDrag);
        // Thirty moves of 4 add up to 120, the point where the finger is then released.
        for (int step = 1; step <= 30; ++step) MoveTo(0, from + Engine::Vector2{0, static_cast<float>(step) * 4});
        Release(0, from + Engine::Vector2{0, 120});
        Frames(60);
    }
};

TEST_F(ClickChangerCGItemTest, TheWindmillRunsFromWhereItStoodAndStopsThereWithItsLoop) {
    ASSERT_NO_FATAL_FAILURE(Build());
    auto* windmill = Item<ClickChangerCItem>("windmill");
    ASSERT_NE(windmill, nullptr);
    EXPECT_FALSE(windmill->isPlayAnim);
    EXPECT_FALSE(LoopRuns(windmill));

    TapOn(windmill);
    EXPECT_TRUE(windmill->isPlayAnim);
    EXPECT_TRUE(Played("sound_btn_1"));
    EXPECT_TRUE(LoopRuns(windmill));
    // Two animation steps pass, from f0 to f2.
    Frames(25);
    EXPECT_EQ(Shown(windmill->anim.Get()), "f2");

    TapOn(windmill);
    EXPECT_FALSE(windmill->isPlayAnim);
    EXPECT_FALSE(LoopRuns(windmill));
    // As many frames as before, now without any step: the windmill stands still on f2.
    Frames(25);
    EXPECT_EQ(Shown(windmill->anim.Get()), "f2");
    TapOn(windmill);
    // One step on from f2 gives f3. Had the tap restarted the animation, f1 would show.
    Frames(13);
    EXPECT_EQ(Shown(windmill->anim.Get()), "f3");
}

TEST_F(ClickChangerCGItemTest, AWindmillWhoseParameterIsOneStopsOnItsFirstFrame) {
    // Set before Build, since the item takes isStopInFirstFrame from this parameter when it is
    // made.
    Kind("windmill").scriptParams = "1";
    ASSERT_NO_FATAL_FAILURE(Build());
    auto* windmill = Item<ClickChangerCItem>("windmill");
    EXPECT_TRUE(windmill->isStopInFirstFrame);
    TapOn(windmill);
    Frames(25);
    EXPECT_EQ(Shown(windmill->anim.Get()), "f2");
    TapOn(windmill);
    // Checked with no frame in between: the stopping tap itself puts f0 back.
    EXPECT_EQ(Shown(windmill->anim.Get()), "f0");
}

TEST_F(ClickChangerCGItemTest, TheFountainPlaysFromItsStartLoopingAndStopsOnItsFirstFrameWithItsLoop) {
    ASSERT_NO_FATAL_FAILURE(Build());
    auto* fountain = Item<ClickChangerGItem>("fountain");
    ASSERT_NE(fountain, nullptr);
    EXPECT_EQ(fountain->state, ClickChangerGItem::State::A);

    TapOn(fountain);
    EXPECT_EQ(fountain->state, ClickChangerGItem::State::B);
    EXPECT_TRUE(LoopRuns(fountain));
    // Five steps in 61 frames is about twelve frames a step. With four sprites the fifth step
    // lands on f1, while an animation that did not loop would have stayed on f3.
    Frames(61);
    // Five steps from the first frame: once round and on to the second.
    EXPECT_EQ(Shown(fountain->anim.Get()), "f1");
    EXPECT_TRUE(fountain->anim->isPlaying);

    TapOn(fountain);
    EXPECT_EQ(fountain->state, ClickChangerGItem::State::A);
    EXPECT_EQ(Shown(fountain->anim.Get()), "f0");
    EXPECT_FALSE(fountain->anim->isPlaying);
    EXPECT_FALSE(LoopRuns(fountain));
}

TEST_F(ClickChangerCGItemTest, DraggingNeitherStartsNorStopsTheLoopOnlyTheTapDoes) {
    Kind("windmill").canDrag = true;
    Kind("fountain").canDrag = true;
    ASSERT_NO_FATAL_FAILURE(Build());
    for (const char* id : {"windmill", "fountain"}) {
        SCOPED_TRACE(id);
        BaseItem* item = ItemOfKind(id);
        // The first drag is made with the loop off and the second with it on, so both a wrong
        // start and a wrong stop would show.
        Drag(item);
        EXPECT_FALSE(LoopRuns(item));
        TapOn(item);
        Drag(item);
        EXPECT_TRUE(LoopRuns(item));
    }
}

TEST_F(ClickChangerCGItemTest, WithoutTheirAnimationTheyLogOnceAndATapKeepsTheirState) {
    ASSERT_NO_FATAL_FAILURE(Build());
    // Captures from here on, so the messages come from the two items added below and not from
    // those Build made.
    Engine::LogCapture log;
    auto* windmill = AddItemAs<ClickChangerCItem>("windmill", 20, FLOOR_TOP);
    auto* fountain = AddItemAs<ClickChangerGItem>("fountain", 22, FLOOR_TOP);
    for (const char* id : {"windmill", "fountain"}) {
        EXPECT_TRUE(log.Contains("item kind " + std::string(id) + " has no \"Anim\" child with a frame animation"));
    }
    // Without an animation the tap must not start the loop either, or a sound would run on an item
    // whose state says it is off.
    TapOn(windmill);
    TapOn(fountain);
    EXPECT_FALSE(windmill->isPlayAnim);
    EXPECT_EQ(fountain->state, ClickChangerGItem::State::A);
    EXPECT_FALSE(LoopRuns(windmill));
    EXPECT_FALSE(LoopRuns(fountain));
}

}  // namespace
}  // namespace Game::Component
