#include "game/items/character/CharacterItem.h"

namespace Game::Component {

using PowerDir = Character::CharacterAnimator::PowerDir;

void CharacterItem::ChangeAnimation(Character::CharacterAnimator::AnimName pose) {
    if (animator) animator->ChangeAnimation(pose);
}

void CharacterItem::LateTick() {
    BaseItem::LateTick();
    if (archiveData) TickParts();
}

void CharacterItem::TickParts() {
    for (Character::Hand* hand : {leftHand.get(), rightHand.get()}) {
        if (hand) hand->Swing();
    }
    for (Character::Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->Swing();
    }
}

void CharacterItem::OnMove() {
    const Engine::Vector2 position = GetPosition().XY();
    if (lastMovePos.x != NO_MOVE_POS && animator) {
        const float stepLeft = lastMovePos.x - position.x;
        const float stepDown = lastMovePos.y - position.y;
        // A step to the right passes 0.2 + |step|, one to the left |step| - 0.2: the rightward swing is the stronger.
        if (stepLeft > MOVE_DEAD_ZONE) {
            animator->AddPower(PowerDir::Left, stepLeft - MOVE_DEAD_ZONE);
        } else if (stepLeft < -MOVE_DEAD_ZONE) {
            animator->AddPower(PowerDir::Right, MOVE_DEAD_ZONE - stepLeft);
        } else if (stepDown > 0) {
            animator->AddPower(PowerDir::Down, stepDown);
        }
    }
    // Never cleared: the first move after a pause compares with the last position seen.
    lastMovePos = position;
}

void CharacterItem::ResetComponentState() { ChangeAnimation(Character::CharacterAnimator::AnimName::Idle); }

void CharacterItem::SetComponentTriggerEnabled(bool value) {
    // The legs report seats only while the character is dragged.
    for (Character::Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (leg) leg->SetTrigerEnabled(value);
    }
}

}  // namespace Game::Component
