/*
 * Links what happens to a character with its animator: attach types become poses, and movement
 * becomes swing power. It also holds the offsets that go with the poses and the late tick that
 * drives the parts. A model may have no animator, and the pose and swing calls are then skipped.
 */
#include <optional>

#include "game/items/character/CharacterItem.h"

namespace Game::Component {

using PowerDir = Character::CharacterAnimator::PowerDir;

void CharacterItem::ChangeAnimation(Character::CharacterAnimator::AnimName pose) {
    if (animator) animator->ChangeAnimation(pose);
}

namespace {

constexpr float CHILD_LIE_SIDE_X = 0.305f;
constexpr float CHILD_LIE_CENTER_Y = 0.742f;

// An empty result marks an attach type without a pose of its own, such as Wear.
std::optional<Character::CharacterAnimator::AnimName> PoseOf(BaseItem::AttachType type) {
    using AnimName = Character::CharacterAnimator::AnimName;
    switch (type) {
        case BaseItem::AttachType::Sit:
            return AnimName::Sit;
        case BaseItem::AttachType::LieLeft:
            return AnimName::LieLeft;
        case BaseItem::AttachType::LieRight:
            return AnimName::LieRight;
        case BaseItem::AttachType::LieCenter:
            return AnimName::LieCenter;
        case BaseItem::AttachType::LieCenterB:
            return AnimName::LieCenterB;
        default:
            return std::nullopt;
    }
}

}  // namespace

// False means that the current pose was left as it was, either for lack of an animator or because
// the type has no pose.
bool CharacterItem::TakePose(AttachType type) {
    const auto pose = PoseOf(type);
    if (!animator || !pose) return false;
    animator->ChangeAnimation(*pose);
    return true;
}

Engine::Vector2 CharacterItem::PoseOffset(AttachType attachType) const {
    // Sitting is handled before the type check because it applies to all characters; the lying
    // offsets below are for children only.
    if (attachType == AttachType::Sit) return {0, -sitY};
    if (type != Type::Child) return {0, 0};
    switch (attachType) {
        case AttachType::LieLeft:
            // LieOnBed adds this to the bed's lie point: with the point at x 2, a child lying left
            // rests at 2 - 0.305 = 1.695.
            return {-CHILD_LIE_SIDE_X, 0};
        case AttachType::LieRight:
            return {CHILD_LIE_SIDE_X, 0};
        case AttachType::LieCenter:
        case AttachType::LieCenterB:
            return {0, CHILD_LIE_CENTER_Y};
        default:
            return {0, 0};
    }
}

void CharacterItem::LateTick() {
    BaseItem::LateTick();
    // The parts stay still until the character has its record.
    if (archiveData) TickParts();
}

void CharacterItem::OnMove() {
    const Engine::Vector2 position = GetPosition().XY();
    // NO_MOVE_POS marks that no position has been seen yet, so the first call only stores one and
    // adds no power.
    if (lastMovePos.x != NO_MOVE_POS && animator) {
        const float stepLeft = lastMovePos.x - position.x;
        const float stepDown = lastMovePos.y - position.y;
        // A step to the right passes 0.2 + |step|, one to the left |step| - 0.2: the rightward swing is the stronger.
        if (stepLeft > MOVE_DEAD_ZONE) {
            // With a dead zone of 0.2, a step of 0.5 to the left passes 0.3 and the same step to
            // the right 0.7. The branches exclude each other, so a downward move counts only while
            // the sideways step stays within the dead zone, and an upward one adds nothing.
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
