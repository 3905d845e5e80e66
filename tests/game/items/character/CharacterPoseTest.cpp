/*
 * Checks how a character's limbs are posed, pushed and eased back to rest, and how it sits and
 * lies on other items. A pose sets the state of legs and hands, while a push stores degrees in a
 * limb's upAngle or downAngle, which later frames turn into motion of upperAngle. Pushes come
 * directly from a test, through the animator's AddPower, or through OnMove, which compares the
 * position with the one remembered from the call before. Tests therefore read the stored push at
 * once or run frames and note how far a limb went.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/items/character/CharacterItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using Character::CharacterAnimator;
using Character::Hand;
using Character::Leg;
using AnimName = CharacterAnimator::AnimName;
using PowerDir = CharacterAnimator::PowerDir;

// Rotations read back in [0, 360).
float Turned(float degrees) { return std::fmod(degrees + 360, 360); }

float Rotation(const Engine::Ref<Engine::Transform>& node) { return node->GetLocalRotationZ(); }

class CharacterPoseTest : public TestSupport::CharacterTestWorld {
protected:
    void SetUp() override {
        BuildCharacters({Placement("adult", 0, 1), Placement("kid", 8, 1), Placement("cup", 3, 1)});
    }

    CharacterItem* Adult() { return Character("adult"); }

    // Runs frames until the limbs rest, noting how far each upper limb turned either way.
    struct Travel {
        // Both ends are absolute angles of the upper limb, not distances from its rest.
        float highest;
        float lowest;
    };
    struct Swings {
        Travel leftHand, rightHand, leftLeg, rightLeg;
    };
    // The ranges start at the current angles, so a limb that turns one way keeps its starting
    // angle as the other end. The angles are noted after every single frame, because a turning
    // point between two readings would be missed.
    Swings SwingOut(CharacterItem* character) {
        auto start = [](float angle) { return Travel{angle, angle}; };
        Swings swings{start(character->leftHand->upperAngle), start(character->rightHand->upperAngle),
                      start(character->leftLeg->upperAngle), start(character->rightLeg->upperAngle)};
        auto note = [](Travel& travel, float angle) {
            travel.highest = std::max(travel.highest, angle);
            travel.lowest = std::min(travel.lowest, angle);
        };
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1, FRAME);
            note(swings.leftHand, character->leftHand->upperAngle);
            note(swings.rightHand, character->rightHand->upperAngle);
            note(swings.leftLeg, character->leftLeg->upperAngle);
            note(swings.rightLeg, character->rightLeg->upperAngle);
        }
        return swings;
    }
};

TEST_F(CharacterPoseTest, EachPoseSetsTheLimbsOfItsRow) {
    // Angles in degrees; a lowerScaleX of -1 means that the lower part is mirrored.
    struct Limbs {
        float upper;
        float lower;
        float lowerScaleX;
    };
    struct Case {
        AnimName pose;
        Leg::State legs;
        Hand::State hands;
        Limbs leftLeg, rightLeg;
        // The arms' upper angles are checked for the lying poses only; the others keep what they had.
        Limbs leftArm, rightArm;
    };
    const Limbs standingLeg{0, 0, 1};
    const Limbs sittingLeg{30, -20, 1};
    const Limbs restingArm{0, 0, 1};
    // The two side poses swap their legs exactly, but not their arms: the arm at 90 and 100
    // degrees has a mirrored lower part when it is the left one and a plain one when it is the
    // right one. LieCenterB takes the legs of sitting, LieCenter those of standing.
    const Case cases[] = {
        {AnimName::Sit, Leg::State::Sit, Hand::State::Default, sittingLeg, sittingLeg, restingArm, restingArm},
        {AnimName::Idle, Leg::State::Default, Hand::State::Default, standingLeg, standingLeg, restingArm, restingArm},
        {AnimName::LieLeft,
         Leg::State::LieLeft,
         Hand::State::LieLeft,
         {20, -30, 1},
         {-20, 30, -1},
         {90, 100, -1},
         {20, 0, 1}},
        {AnimName::LieCenter, Leg::State::Default, Hand::State::Default, standingLeg, standingLeg, restingArm,
         restingArm},
        {AnimName::LieRight,
         Leg::State::LieRight,
         Hand::State::LieRight,
         {-20, 30, -1},
         {20, -30, 1},
         {20, 0, 1},
         {90, 100, 1}},
        {AnimName::LieCenterB, Leg::State::Sit, Hand::State::Default, sittingLeg, sittingLeg, restingArm, restingArm},
    };
    CharacterItem* adult = Adult();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pose));
        // Passing through Idle gives each row the same start, whatever pose the row before left
        // behind.
        adult->ChangeAnimation(AnimName::Idle);
        adult->ChangeAnimation(c.pose);
        EXPECT_EQ(adult->animator->animName, c.pose);
        // True for the two side poses alone, since the centred ones leave the hands in their
        // default state.
        const bool lying = c.hands != Hand::State::Default;
        for (auto [leg, limbs] :
             {std::pair{adult->leftLeg.get(), c.leftLeg}, std::pair{adult->rightLeg.get(), c.rightLeg}}) {
            EXPECT_EQ(leg->state, c.legs);
            // The table has signed angles and the node reads back in [0, 360), so -20 is compared
            // as 340.
            EXPECT_FLOAT_EQ(Rotation(leg->upperLeg), Turned(limbs.upper));
            EXPECT_FLOAT_EQ(Rotation(leg->lowerLeg), Turned(limbs.lower));
            EXPECT_FLOAT_EQ(leg->lowerLeg->GetLocalScale().x, limbs.lowerScaleX);
        }
        for (auto [hand, limbs] :
             {std::pair{adult->leftHand.get(), c.leftArm}, std::pair{adult->rightHand.get(), c.rightArm}}) {
            EXPECT_EQ(hand->state, c.hands);
            if (lying) {
                EXPECT_FLOAT_EQ(hand->upperAngle, limbs.upper);
            }
            EXPECT_FLOAT_EQ(Rotation(hand->lowerArm), Turned(limbs.lower));
            EXPECT_FLOAT_EQ(hand->lowerArm->GetLocalScale().x, limbs.lowerScaleX);
        }
    }
}

TEST_F(CharacterPoseTest, AHeldItemKeepsTheGripAndAnUprightOneKeepsTheArmSwinging) {
    CharacterItem* adult = Adult();
    Hand& hand = *adult->rightHand;
    BaseItem* cup = ItemOfKind("cup");
    hand.SetTakeItem(cup);
    EXPECT_EQ(hand.state, Hand::State::Take);
    // The grip changes more than the look: the lower arm bends to 80 and is mirrored, and the
    // swing is narrowed to between 20 and 60 around a rest of 30.
    EXPECT_FLOAT_EQ(Rotation(hand.lowerArm), 80);
    EXPECT_FLOAT_EQ(hand.lowerArm->GetLocalScale().x, -1);
    EXPECT_FLOAT_EQ(hand.normalUpperAngle, 30);
    EXPECT_FLOAT_EQ(hand.minUpperAngle, 20);
    EXPECT_FLOAT_EQ(hand.maxUpperAngle, 60);
    adult->ChangeAnimation(AnimName::LieRight);
    // A lying pose would set this hand to LieRight, but a hand that grips something keeps its
    // state.
    EXPECT_EQ(hand.state, Hand::State::Take);

    adult->ChangeAnimation(AnimName::Idle);
    hand.SetTakeItem(nullptr);
    EXPECT_EQ(hand.state, Hand::State::Default);
    EXPECT_FLOAT_EQ(Rotation(hand.lowerArm), 0);
    // Letting go widens the swing again, so the limit of 60 does not outlast the grip.
    EXPECT_FLOAT_EQ(hand.maxUpperAngle, 84);

    hand.SetTakeItem(ItemOfKind("bottle"));
    EXPECT_EQ(hand.state, Hand::State::Default);
    hand.AddUpPower(1);
    // A push is stored at 20 degrees for each unit of power.
    EXPECT_FLOAT_EQ(hand.upAngle, 20);
}

TEST_F(CharacterPoseTest, AnUpPushFirstWearsDownAPendingDownPush) {
    struct Case {
        const char* name;
        float down;
        float push;
        float downAfter;
        float upAfter;
    };
    // While a down push is pending, an up push is subtracted from it without the factor of 20: 10
    // - 4 leaves 6 and nothing goes up. If it outlasts the down push, the whole of it counts
    // upward: with 3 pending, a push of 4 gives 4 * 20 = 80, not 20 for the remaining 1.
    const Case cases[] = {
        {"no down push", 0, 0.5f, 0, 10},
        {"worn down by the bare amount", 10, 4, 6, 0},
        {"worn out, the rest of it is lost", 3, 4, 0, 80},
    };
    Hand& hand = *Adult()->leftHand;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored angles are set by hand, so a case does not depend on the pushes before it.
        hand.upAngle = 0;
        hand.downAngle = c.down;
        hand.AddUpPower(c.push);
        EXPECT_FLOAT_EQ(hand.downAngle, c.downAfter);
        EXPECT_FLOAT_EQ(hand.upAngle, c.upAfter);
    }
    // The last case left 80 degrees upward. A down push is not symmetric to an up push: it wipes
    // those out at once and still stores its own 0.5 * 20 = 10.
    hand.AddDownPower(0.5f);
    EXPECT_FLOAT_EQ(hand.upAngle, 0);
    EXPECT_FLOAT_EQ(hand.downAngle, 10);
}

TEST_F(CharacterPoseTest, SwingsStopAtTheirLimits) {
    struct Case {
        const char* name;
        std::function<void(CharacterItem&)> push;
        std::function<float(CharacterItem&)> angle;
        float highest;
        float lowest;
    };
    auto leftArm = [](CharacterItem& c) { return c.leftHand->upperAngle; };
    auto rightLeg = [](CharacterItem& c) { return c.rightLeg->upperAngle; };
    // A power of 10 stores 200 degrees, far beyond the limits, so the limb has to be stopped by
    // them and not by the end of the push. The last case stores 0.1 * 20 = 2 and stays inside.
    const Case cases[] = {
        {"an arm up to 84", [](CharacterItem& c) { c.leftHand->AddUpPower(10); }, leftArm, 84, 30},
        {"an arm down to 10 as built", [](CharacterItem& c) { c.leftHand->AddDownPower(10); }, leftArm, 30, 10},
        {"an arm down to 20 once reset",
         [](CharacterItem& c) {
             // Going through the grip and back replaces the lower limit of 10, which the arm has
             // when built, with 20. A change of state therefore does not bring back the limits of
             // a new arm.
             c.leftHand->ChangeState(Hand::State::Take);
             c.leftHand->ChangeState(Hand::State::Default);
             c.leftHand->AddDownPower(10);
         },
         leftArm, 30, 20},
        {"a gripping arm up to 60",
         [](CharacterItem& c) {
             // Changing the state alone brings the limits of the grip, with no item in the hand.
             c.leftHand->ChangeState(Hand::State::Take);
             c.leftHand->AddUpPower(10);
         },
         leftArm, 60, 30},
        {"a leg up to 30", [](CharacterItem& c) { c.rightLeg->AddUpPower(10); }, rightLeg, 30, 0},
        {"a leg down to -30", [](CharacterItem& c) { c.rightLeg->AddDownPower(10); }, rightLeg, 0, -30},
        {"a small leg push travels exactly its size", [](CharacterItem& c) { c.rightLeg->AddUpPower(0.1f); }, rightLeg,
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh adult, because changes of state alter the limits for good.
        CharacterItem* adult = AddCharacter("adult", 20, 1);
        ASSERT_NE(adult, nullptr);
        c.push(*adult);
        // Read after the push and before a frame has run, so this is still the resting angle.
        float highest = c.angle(*adult);
        float lowest = highest;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1, FRAME);
            highest = std::max(highest, c.angle(*adult));
            lowest = std::min(lowest, c.angle(*adult));
        }
        EXPECT_NEAR(highest, c.highest, 1e-4f);
        EXPECT_NEAR(lowest, c.lowest, 1e-4f);
        GetScene()->RemoveItem(adult, true);
        Frames(1);
    }
}

TEST_F(CharacterPoseTest, AnArmTurnsToAHoldTargetBeyondItsLimitsAndEasesBack) {
    Hand& hand = *Adult()->leftHand;
    // Set below the angle the arm needs for the cup, which is 50, so that reaching it proves the
    // limit is not applied to a target.
    hand.maxUpperAngle = 40;
    hand.targetItem = ItemOfKind("cup");
    Frames(60, FRAME);
    EXPECT_FLOAT_EQ(hand.upperAngle, 50);
    // The field and the node must agree, as the angle is worth nothing if the arm is not drawn
    // with it.
    EXPECT_FLOAT_EQ(Rotation(hand.upperArm), 50);
    // Without a target the arm eases back to its rest at 30, which also brings it under the
    // lowered limit again.
    hand.targetItem.Reset();
    Frames(120, FRAME);
    EXPECT_FLOAT_EQ(hand.upperAngle, 30);
}

TEST_F(CharacterPoseTest, OnlyAStandingCharacterTakesImpulses) {
    CharacterItem* adult = Adult();
    for (AnimName pose : {AnimName::Sit, AnimName::LieLeft, AnimName::LieCenter}) {
        SCOPED_TRACE(static_cast<int>(pose));
        adult->ChangeAnimation(pose);
        adult->animator->AddPower(PowerDir::Right, 1);
        // A push to the right goes up for the left hand and down for the right leg, so these two
        // would show it if the pose let it through.
        EXPECT_FLOAT_EQ(adult->leftHand->upAngle, 0);
        EXPECT_FLOAT_EQ(adult->rightLeg->downAngle, 0);
    }
    // A dragged character stands: the drag start resets the pose.
    adult->ResetComponentState();
    EXPECT_EQ(adult->animator->animName, AnimName::Idle);
    // Legs out of their default state ignore impulses even when the pose stands.
    adult->leftLeg->ChangeToReadyToSit();
    adult->animator->AddPower(PowerDir::Right, 1);
    EXPECT_FLOAT_EQ(adult->leftLeg->upAngle, 0);
    // The state is judged for each leg: the left one refuses the push, while the right one still
    // takes 1 * 20 degrees.
    EXPECT_FLOAT_EQ(adult->rightLeg->downAngle, 20);
}

TEST_F(CharacterPoseTest, EachStepGivesTheImpulseOfItsDirection) {
    // Degrees stored for one limb, read before a frame has used them up.
    struct Impulse {
        float up;
        float down;
    };
    struct Case {
        const char* name;
        Engine::Vector2 from;
        Engine::Vector2 to;
        Impulse leftHand, rightHand, leftLeg, rightLeg;
    };
    const Impulse none{0, 0};
    // A sideways step of 0.3 counts and one of 0.2 does not. To the right it stores 10 degrees and
    // to the left 2, each time upward on one side and downward on the other. A step down of 0.5
    // lifts both arms by 10 and leaves the legs alone, and a step up does nothing.
    const Case cases[] = {
        {"0.3 right", {0, 1}, {0.3f, 1}, {10, 0}, {0, 10}, {10, 0}, {0, 10}},
        {"0.3 left", {0.3f, 1}, {0, 1}, {0, 2}, {2, 0}, {0, 2}, {2, 0}},
        {"0.2 right", {0, 1}, {0.2f, 1}, none, none, none, none},
        {"0.2 left", {0.2f, 1}, {0, 1}, none, none, none, none},
        {"0.5 down", {0, 1.5f}, {0, 1}, {10, 0}, {10, 0}, none, none},
        {"0.5 up", {0, 1}, {0, 1.5f}, none, none, none, none},
        {"down beside a short step", {0, 1.5f}, {0.1f, 1}, {10, 0}, {10, 0}, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterItem* adult = AddCharacter("adult", 20, 1);
        ASSERT_NE(adult, nullptr);
        adult->SetPosition(c.from.x, c.from.y);
        // The first call just remembers the starting position; the push comes from the second one,
        // which has something to compare with.
        adult->OnMove();
        adult->SetPosition(c.to.x, c.to.y);
        adult->OnMove();
        const std::pair<std::pair<float, float>, Impulse> limbs[] = {
            {{adult->leftHand->upAngle, adult->leftHand->downAngle}, c.leftHand},
            {{adult->rightHand->upAngle, adult->rightHand->downAngle}, c.rightHand},
            {{adult->leftLeg->upAngle, adult->leftLeg->downAngle}, c.leftLeg},
            {{adult->rightLeg->upAngle, adult->rightLeg->downAngle}, c.rightLeg},
        };
        for (size_t i = 0; i < std::size(limbs); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(limbs[i].first.first, limbs[i].second.up, 1e-4f);
            EXPECT_NEAR(limbs[i].first.second, limbs[i].second.down, 1e-4f);
        }
        // The position is remembered even when the step was too short to push. Several short steps
        // therefore do not add up: after two steps of 0.2 the second is again measured as 0.2.
        EXPECT_EQ(adult->lastMovePos, c.to);
        GetScene()->RemoveItem(adult, true);
        Frames(1);
    }
}

TEST_F(CharacterPoseTest, TheFirstStepOnlyRemembersThePosition) {
    CharacterItem* adult = Adult();
    // This value marks that no position is known yet. Taken as a real one, it would turn the move
    // to x 5 into a huge step to the right.
    EXPECT_EQ(adult->lastMovePos, (Engine::Vector2{-100, -100}));
    adult->SetPosition(5, 1);
    adult->OnMove();
    EXPECT_FLOAT_EQ(adult->leftHand->upAngle, 0);
    EXPECT_FLOAT_EQ(adult->leftHand->downAngle, 0);
    EXPECT_EQ(adult->lastMovePos, (Engine::Vector2{5, 1}));
}

// Both directions swing the limbs the mirrored way; a step to the right only swings them five
// times as far as an equal step to the left.
TEST_F(CharacterPoseTest, ARightwardStepSwingsFiveTimesAsFarAsALeftwardOne) {
    CharacterItem* adult = Adult();
    adult->SetPosition(0, 1);
    adult->OnMove();
    adult->SetPosition(0.3f, 1);
    adult->OnMove();
    Swings right = SwingOut(adult);
    // 3 degrees a frame for the arms, 4 for the legs; only a rising leg stops at its impulse.
    EXPECT_NEAR(right.leftHand.highest, 42, 1e-3f);
    // The arm goes 27, 24, 21, 18 from its rest at 30. After three frames 9 of the 10 degrees are
    // used, so a fourth whole step follows and overshoots to 12. The left arm reaches 42 in the
    // same way.
    EXPECT_NEAR(right.rightHand.lowest, 18, 1e-3f);
    // A rising leg goes 4, 8 and then just the 2 degrees that are left.
    EXPECT_NEAR(right.leftLeg.highest, 10, 1e-3f);
    // A falling leg is not cut short, so its third whole step takes it to -12 for a push of 10.
    EXPECT_NEAR(right.rightLeg.lowest, -12, 1e-3f);
    // The limbs must be back at rest before the next step is measured, or the second swing would
    // start from the wrong angle.
    EXPECT_FLOAT_EQ(adult->leftHand->upperAngle, 30);
    EXPECT_FLOAT_EQ(adult->rightLeg->upperAngle, 0);

    adult->SetPosition(0, 1);
    adult->OnMove();
    Swings left = SwingOut(adult);
    // A push of 2 degrees is less than one step of either kind, so the falling arm still moves 3,
    // the rising arm 3 and the falling leg 4; the rising leg alone stops at 2.
    EXPECT_NEAR(left.leftHand.lowest, 27, 1e-3f);
    EXPECT_NEAR(left.rightHand.highest, 33, 1e-3f);
    EXPECT_NEAR(left.leftLeg.lowest, -4, 1e-3f);
    EXPECT_NEAR(left.rightLeg.highest, 2, 1e-3f);
}

TEST_F(CharacterPoseTest, ADraggedCharacterSwingsTheWayItIsPulled) {
    // From here on the pushes come from touches, so the whole way from input over dragging to the
    // limbs is covered.
    TakeInput();
    CharacterItem* kid = Character("kid");
    const Engine::Vector2 start = ScreenOf(kid);
    // Screen length of one world unit, measured between two points so that the place of the camera
    // cancels out.
    const float unit = ScreenOf(Engine::Vector2{1, 0}).x - ScreenOf(Engine::Vector2{0, 0}).x;
    Press(0, start);
    ASSERT_TRUE(kid->isDrag);
    MoveTo(0, {start.x + 2 * unit, start.y});
    Frames(2, FRAME);
    // A child's arms rest at 45, not at 30 like an adult's, so the comparison is against 45.
    EXPECT_GT(kid->leftHand->upperAngle, 45);
    EXPECT_LT(kid->rightHand->upperAngle, 45);
    EXPECT_GT(kid->leftLeg->upperAngle, 0);
    // Gives the limbs time to settle, so that the swing back is not mixed with the rest of the
    // first one.
    Frames(120, FRAME);
    MoveTo(0, start);
    Frames(2, FRAME);
    EXPECT_LT(kid->leftHand->upperAngle, 45);
    EXPECT_GT(kid->rightHand->upperAngle, 45);
    EXPECT_LT(kid->leftLeg->upperAngle, 0);
    Release(0, start);
}

TEST_F(CharacterPoseTest, SitCandidatesAndTheLegTriggers) {
    Leg& leg = *Adult()->leftLeg;
    BaseItem* cup = ItemOfKind("cup");
    leg.AddTargetItem(cup);
    // Adding the same candidate twice must leave one entry, since a single removal has to clear
    // it.
    leg.AddTargetItem(cup);
    EXPECT_EQ(leg.targetList.size(), 1u);
    leg.RemoveTargetItem(cup);
    EXPECT_TRUE(leg.targetList.empty());

    leg.ChangeToReadyToSit();
    EXPECT_EQ(leg.state, Leg::State::ReadyToSit);
    leg.ChangeState(Leg::State::Sit);
    // A seated leg ignores both of these calls, so touching or leaving a seat does not disturb it.
    // Leaving the seat takes a real change of state.
    leg.ChangeToReadyToSit();
    leg.ChangeToDefault();
    EXPECT_EQ(leg.state, Leg::State::Sit);

    CharacterItem* adult = Adult();
    // One call on the character switches the triggers of both legs.
    adult->SetComponentTriggerEnabled(true);
    EXPECT_TRUE(adult->leftLeg->legTrigger->IsTrigger());
    EXPECT_TRUE(adult->rightLeg->legTrigger->IsTrigger());
    adult->SetComponentTriggerEnabled(false);
    EXPECT_FALSE(adult->rightLeg->legTrigger->IsTrigger());
}

// The cup stands in for a seat that seats on its point and for a bed.
class CharacterSeatTest : public CharacterPoseTest {
protected:
    void SetUp() override {
        // Has to happen before the base SetUp, which places the cup, so that the cup is there from
        // the start as something to sit on.
        Kind("cup").sitType = 1;
        CharacterPoseTest::SetUp();
    }
};

// Seated on a seat's point a character rests its sit height below it; laid on a bed a child lies off the bed's
// point on the side of its pose and an adult on it; each takes the pose of the way it is attached.
TEST_F(CharacterSeatTest, ASeatedOrLyingCharacterTakesThePoseAndRestsWhereItsKindDoes) {
    using AttachType = BaseItem::AttachType;
    struct Case {
        const char* who;
        AttachType type;
        AnimName pose;
        // Expected local position, that is, measured from the seat once the character hangs on it.
        Engine::Vector2 offset;
    };
    const Case cases[] = {
        {"adult", AttachType::Sit, AnimName::Sit, {0, -CharacterItem::ADULT_SIT_Y}},
        {"kid", AttachType::Sit, AnimName::Sit, {0, -CharacterItem::CHILD_SIT_Y}},
        {"adult", AttachType::LieLeft, AnimName::LieLeft, {0, 0}},
        {"adult", AttachType::LieCenter, AnimName::LieCenter, {0, 0}},
        {"kid", AttachType::LieLeft, AnimName::LieLeft, {-0.305f, 0}},
        {"kid", AttachType::LieRight, AnimName::LieRight, {0.305f, 0}},
        {"kid", AttachType::LieCenter, AnimName::LieCenter, {0, 0.742f}},
        {"kid", AttachType::LieCenterB, AnimName::LieCenterB, {0, 0.742f}},
    };
    // One cup serves all the cases, as both a seat and a bed, so nothing but the kind of character
    // and the way of attaching varies.
    BaseItem* seat = ItemOfKind("cup");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + std::to_string(static_cast<int>(c.type)));
        CharacterItem* character = Character(c.who);
        ASSERT_TRUE(seat->AttachItem(character, DepthType::Front, c.type, true));
        EXPECT_EQ(character->animator->animName, c.pose);
        const Engine::Vector3 at = character->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(at.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(at.y, c.offset.y, 1e-5f);
        // The seat and the characters are used again, so each case frees the seat and returns the
        // character to standing before the next.
        seat->ReleaseAttachItem(character);
        character->ChangeAnimation(AnimName::Idle);
    }
}

TEST_F(CharacterSeatTest, OnlyACharacterLiesDownAndACharacterWithoutLimbsIsNeitherSeatedNorLaidDown) {
    using AttachType = BaseItem::AttachType;
    BaseItem* bed = ItemOfKind("cup");
    CharacterItem* adult = Adult();
    // The roles are turned round here: the cup is to be laid on the kid, which is refused because
    // a cup cannot lie.
    EXPECT_FALSE(Character("kid")->AttachItem(bed, DepthType::Front, AttachType::LieLeft, true));
    // Dropping the animator makes the adult a character that cannot take a pose.
    adult->animator.reset();
    for (const AttachType type : {AttachType::Sit, AttachType::LieLeft, AttachType::LieCenterB}) {
        EXPECT_FALSE(bed->AttachItem(adult, DepthType::Front, type, true)) << static_cast<int>(type);
        // A refusal must come before the link is made, or the adult would hang on the bed without
        // a pose.
        EXPECT_EQ(adult->parentItem.Get(), nullptr);
    }
}

}  // namespace
}  // namespace Game::Component
