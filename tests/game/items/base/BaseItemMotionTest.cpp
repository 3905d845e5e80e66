/*
 * Moves one test ball through free falls and an eased move, frame by frame, and checks its path,
 * bounces, sounds, record and final state. The fixture builds the scene and puts the ball at (4,
 * 1); a test sets another start where it needs one, begins the motion, then advances frames,
 * mostly until moveAnimType is Static. FallItem counts two overridden hooks, so a test can tell a
 * reported rest from a silent one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/core/const/AudioConst.h"
#include "game/items/base/BaseItem.h"
#include "game/managers/AudioManager.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using Engine::Vector2;
using MoveAnimType = BaseItem::MoveAnimType;

constexpr float FINE_FRAME = 0.001f;
// A frame length that adds up to whole seconds exactly.
constexpr float EIGHTH = 0.125f;
// Bounds the loops that wait for a rest: with FINE_FRAME it allows 100 simulated seconds, so a
// ball that never rests ends the loop instead of hanging it.
constexpr int MAX_FRAMES = 100000;

// An item that counts the rests its falls report.
class FallItem : public BaseItem {
public:
    void FreeFallComplete() override { ++completions; }
    void OnMove() override { ++moves; }

    int completions = 0;
    int moves = 0;
};

class BaseItemFallTest : public TestSupport::SceneTouchWorld {
protected:
    void SetUp() override {
        AddKind("ball", 0, "ball", 1).canDrag = true;
        BuildTouchScene({Placement("table", 16, 1)});
        ball = AddItemAs<FallItem>("ball", 4, 1);
    }

    bool Resting() const { return ball->moveAnimType == MoveAnimType::Static; }

    // Frames until the ball rests; the highest world y it reached after leaving the floor at floorY.
    float HighestAfterLeaving(float floorY, float frame) {
        float highest = floorY;
        bool left = false;
        for (int i = 0; i < MAX_FRAMES && !Resting(); ++i) {
            Frames(1, frame);
            const float y = ball->GetPosition().y;
            // The first descent starts above the floor and must not count as a high point. A
            // bounce shows in reboundNum, but the hop on the spot leaves that at 0, so a cleared
            // isDown is the second sign.
            left = left || ball->reboundNum > 0 || !ball->isDown;
            if (left) highest = std::max(highest, y);
        }
        return highest;
    }

    static bool Played(const char* sound) { return Manager::AudioManager::Instance()->playTimes.contains(sound); }

    FallItem* ball = nullptr;
};

// The drop is the start height above a landing point at 0. The expected bounces are the final
// reboundNum, so they include those done before: 5 before and 6 after means one new bounce.
struct FallCase {
    float drop;
    bool rebound;
    int bouncesDoneBefore;
    int bounces;
    int completions;
};

class StraightFalls : public BaseItemFallTest, public testing::WithParamInterface<FallCase> {};

// A drop of exactly 0.2 does not bounce, so the limit is strict. A drop of 1 bounces to about
// 0.16, too low for another bounce, and rests unreported; with 5 done before, the same bounce is
// the sixth, none are left, and the rest is reported.
INSTANTIATE_TEST_SUITE_P(Drops, StraightFalls,
                         testing::Values(FallCase{1, true, 0, 1, 0}, FallCase{0.2f, true, 0, 0, 0},
                                         FallCase{0.1f, true, 0, 0, 0}, FallCase{1, false, 0, 0, 1},
                                         FallCase{1, true, 5, 6, 1}, FallCase{1, true, 6, 6, 1}));

TEST_P(StraightFalls, BounceWhileTheDropExceedsAFifthAndReportTheRestOnlyWithoutBouncesLeft) {
    const FallCase c = GetParam();
    // Landing on 0 compares the drop itself with the bounce limit.
    ball->SetPosition(4, c.drop);
    ball->FreeFall({4, c.drop}, {4, 0}, c.rebound);
    ball->reboundNum = c.bouncesDoneBefore;
    ASSERT_TRUE(FramesUntil([this] { return Resting(); }, 600));
    EXPECT_EQ(ball->reboundNum, c.bounces);
    EXPECT_EQ(ball->completions, c.completions);
    EXPECT_FLOAT_EQ(ball->GetPosition().x, 4);
    EXPECT_FLOAT_EQ(ball->GetPosition().y, 0);
    EXPECT_GT(ball->moves, 0);
}

TEST_F(BaseItemFallTest, AFallOfOneLandsAfterAQuarterSecondAndBouncesToASixthOfIt) {
    ball->SetPosition(4, 2);
    const float start = Engine::Time::GetTime();
    ball->FreeFall({4, 2}, {4, 1}, true);
    ASSERT_TRUE(FramesUntil([this] { return ball->reboundNum == 1; }, 1000, FINE_FRAME));
    // From 1 = 30 * t * t / 2 the landing comes after about 0.258 s. The tolerance is two frames
    // because a landing shows only at a frame's end.
    EXPECT_NEAR(Engine::Time::GetTime() - start, std::sqrt(2.0f / 30), 2 * FINE_FRAME);
    EXPECT_TRUE(Played(Const::AudioConst::PUT_DOWN));
    EXPECT_FALSE(Played(Const::AudioConst::FALL_INTO_WATER));

    EXPECT_NEAR(HighestAfterLeaving(1, FINE_FRAME) - 1, 0.16f, 0.005f);
    EXPECT_EQ(ball->completions, 0);
}

TEST_F(BaseItemFallTest, TheRecordHoldsTheLandingPointFromTheStart) {
    ball->SetPosition(4, 3);
    ball->FreeFall({4, 3}, {5, 1.5f}, true);
    EXPECT_FLOAT_EQ(ball->archiveData->x, 5);
    EXPECT_FLOAT_EQ(ball->archiveData->y, 1.5f);
    Frames(3);
    EXPECT_GT(ball->GetPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(ball->archiveData->y, 1.5f);
}

TEST_F(BaseItemFallTest, ADiagonalFallFollowsTheLineAndArrivesOnBothAxesTogether) {
    ball->SetPosition(2, 3);
    ball->FreeFall({2, 3}, {4, 1}, false);
    const float z = ball->GetPosition().z;
    for (int i = 0; i < MAX_FRAMES && !Resting(); ++i) {
        Frames(1);
        const Engine::Vector3 position = ball->GetPosition();
        // The line from (2, 3) to (4, 1) drops one unit per unit of x, so at x = 3 the ball must
        // be at y = 2.
        EXPECT_NEAR(position.y - 3, -(position.x - 2), 1e-4f);
        EXPECT_EQ(ball->isArriveX, ball->isArriveY);
        EXPECT_FLOAT_EQ(position.z, z);
    }
    EXPECT_FLOAT_EQ(ball->GetPosition().x, 4);
    EXPECT_FLOAT_EQ(ball->GetPosition().y, 1);
    EXPECT_EQ(ball->completions, 1);
}

TEST_F(BaseItemFallTest, AReboundOnTheSpotIsAHopOfThreeTwentiethsWithoutARest) {
    ball->FreeFall({4, 1}, {4, 1}, true);
    EXPECT_NEAR(HighestAfterLeaving(1, FINE_FRAME) - 1, 0.15f, 0.002f);
    EXPECT_FLOAT_EQ(ball->GetPosition().y, 1);
    EXPECT_EQ(ball->reboundNum, 0);
    EXPECT_EQ(ball->completions, 0);
    EXPECT_TRUE(Played(Const::AudioConst::PUT_DOWN));
}

TEST_F(BaseItemFallTest, AFallToTheSpotWithoutReboundRestsAtTheNextStep) {
    ball->FreeFall({4, 1}, {4, 1}, false);
    Frames(1);
    EXPECT_TRUE(Resting());
    EXPECT_EQ(ball->completions, 1);
    EXPECT_FLOAT_EQ(ball->moveYInitV, 0);
}

TEST_F(BaseItemFallTest, TheEaseToALocalPointArrivesAfterOneSecond) {
    const Engine::Vector3 start = ball->GetTransform()->GetLocalPosition();
    ball->MoveToLocalPosition({start.x + 2, start.y + 1});
    Frames(1, EIGHTH);
    EXPECT_FLOAT_EQ(ball->GetTransform()->GetLocalPosition().x - start.x, 2 * EIGHTH);
    // Each step covers the share of the way left that the elapsed time gives, so it slows down near the end.
    Frames(1, EIGHTH);
    // After the first frame 1.75 of the 2 units are left and 0.25 s have passed, so this step adds
    // 0.4375 and x stands at 0.6875. At the eighth frame the share reaches 1 and the whole rest is
    // covered.
    EXPECT_FLOAT_EQ(ball->GetTransform()->GetLocalPosition().x - start.x, 0.25f + 1.75f * 2 * EIGHTH);
    Frames(5, EIGHTH);
    EXPECT_EQ(ball->moveAnimType, MoveAnimType::MoveToLocalPoint);
    Frames(1, EIGHTH);
    EXPECT_TRUE(Resting());
    EXPECT_FLOAT_EQ(ball->GetTransform()->GetLocalPosition().x, start.x + 2);
    EXPECT_FLOAT_EQ(ball->GetTransform()->GetLocalPosition().y, start.y + 1);
    EXPECT_FLOAT_EQ(ball->GetTransform()->GetLocalPosition().z, start.z);
    EXPECT_EQ(ball->moves, 8);
}

// The touch leaves the ball resting in mid-air, above its target at y = 1. A fall cut short this
// way is not reported as a rest, so completions stays 0 even after the release.
TEST_F(BaseItemFallTest, ATouchDownStopsAFall) {
    ball->SetPosition(4, 3);
    ball->FreeFall({4, 3}, {4, 1}, true);
    Frames(5);
    Press(0, ScreenOf(ball));
    EXPECT_TRUE(Resting());
    const float held = ball->GetPosition().y;
    EXPECT_GT(held, 1);
    Release(0, ScreenOf(ball));
    EXPECT_EQ(ball->completions, 0);
}

}  // namespace
}  // namespace Game::Component
