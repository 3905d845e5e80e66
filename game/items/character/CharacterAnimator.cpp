/*
 * Turns a character's situation into limb states and passes movement impulses to the limbs.
 * ChangeAnimation looks up one state for both legs and one for both hands, and the pose it stores
 * decides whether AddPower does anything. The limbs are borrowed pointers, each tested before use,
 * so they must outlive the animator.
 */
#include "game/items/character/CharacterAnimator.h"

namespace Game::Component::Character {

namespace {

struct Pose {
    Leg::State legs;
    Hand::State hands;
};

Pose PoseOf(CharacterAnimator::AnimName pose) {
    using AnimName = CharacterAnimator::AnimName;
    switch (pose) {
        case AnimName::Sit:
        // This lying pose bends the legs as for sitting, while LieCenter below keeps them in the
        // default state.
        case AnimName::LieCenterB:
            return {Leg::State::Sit, Hand::State::Default};
        case AnimName::LieLeft:
            return {Leg::State::LieLeft, Hand::State::LieLeft};
        case AnimName::LieRight:
            return {Leg::State::LieRight, Hand::State::LieRight};
        case AnimName::Idle:
        // Both leave the switch for the shared default pose, as would a value outside the enum.
        case AnimName::LieCenter:
            break;
    }
    return {Leg::State::Default, Hand::State::Default};
}

void AddHandPower(Hand* hand, bool up, float amount) {
    if (!hand) return;
    if (up) {
        hand->AddUpPower(amount);
    } else {
        hand->AddDownPower(amount);
    }
}

void AddLegPower(Leg* leg, bool up, float amount) {
    if (!leg) return;
    if (up) {
        leg->AddUpPower(amount);
    } else {
        leg->AddDownPower(amount);
    }
}

}  // namespace

CharacterAnimator::CharacterAnimator(Hand* leftHand, Hand* rightHand, Leg* leftLeg, Leg* rightLeg)
    : leftHand(leftHand), rightHand(rightHand), leftLeg(leftLeg), rightLeg(rightLeg) {}

void CharacterAnimator::ChangeAnimation(AnimName pose) {
    // The pose starts as Idle, so a first call with Idle returns here without touching the limbs.
    if (pose == animName) return;
    animName = pose;
    const Pose limbs = PoseOf(pose);
    SetLegs(limbs.legs);
    SetHands(limbs.hands);
}

void CharacterAnimator::AddPower(PowerDir direction, float amount) {
    if (animName != AnimName::Idle) return;
    // Moving down lifts both hands and gives the legs no impulse.
    if (direction == PowerDir::Down) {
        AddHandPower(leftHand, true, amount);
        AddHandPower(rightHand, true, amount);
        return;
    }
    // A move to the right lifts the left limbs and drops the right ones; a move to the left the reverse.
    const bool leftUp = direction == PowerDir::Right;
    AddHandPower(leftHand, leftUp, amount);
    // The right side gets the opposite sense with the same amount: a move to the right with 2 adds
    // 2 up on the left hand and 2 down on the right.
    AddHandPower(rightHand, !leftUp, amount);
    AddLegPower(leftLeg, leftUp, amount);
    AddLegPower(rightLeg, !leftUp, amount);
}

void CharacterAnimator::SetLegs(Leg::State state) {
    if (leftLeg) leftLeg->ChangeState(state);
    if (rightLeg) rightLeg->ChangeState(state);
}

void CharacterAnimator::SetHands(Hand::State state) {
    if (leftHand) leftHand->ChangeState(state);
    if (rightHand) rightHand->ChangeState(state);
}

}  // namespace Game::Component::Character
