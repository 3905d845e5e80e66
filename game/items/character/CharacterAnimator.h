#pragma once

#include "game/items/character/Hand.h"
#include "game/items/character/Leg.h"

namespace Game::Component::Character {

// Puts the limbs into the pose of the character's situation and hands movement impulses to them.
class CharacterAnimator {
public:
    enum class AnimName { Idle = 0, Sit = 1, LieLeft = 2, LieRight = 3, LieCenter = 4, LieCenterB = 5 };
    // Which way the character moved.
    enum class PowerDir { Down = 0, Left = 1, Right = 2 };

    // Any limb may be missing.
    CharacterAnimator(Hand* leftHand, Hand* rightHand, Leg* leftLeg, Leg* rightLeg);

    void ChangeAnimation(AnimName pose);
    // Only a standing character swings.
    void AddPower(PowerDir direction, float amount);

    Hand* leftHand;
    Hand* rightHand;
    Leg* leftLeg;
    Leg* rightLeg;
    AnimName animName = AnimName::Idle;

private:
    void SetLegs(Leg::State state);
    void SetHands(Hand::State state);
};

}  // namespace Game::Component::Character
