/*
 * Poses and swings one arm and puts the sprites of its skin and sleeves on the nodes found at
 * construction. Impulses only fill upAngle or downAngle; Swing spends them frame by frame, moves
 * upperAngle within the current limits and, with none left, eases it back to normalUpperAngle.
 * State changes set that rest angle and the limits, so picking up an item bends the lower arm at
 * once while the upper arm follows through Swing. Lying poses are set directly, and Swing leaves
 * them alone.
 */
#include "game/items/character/Hand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/core/ZentTransform.h"
#include "game/main/model/SceneModel.h"

namespace Game::Component::Character {

using Zent::ZentTransform;

namespace {

bool IsChild(CharacterType type) { return type == CharacterType::Child; }

}  // namespace

// Members initialise in the order they are declared, so defaultNormalUpperAngle has to stay
// declared before upperAngle and normalUpperAngle, which copy it.
Hand::Hand(Engine::Transform* node, Dir dir, CharacterType type)
    : CharacterComponent(node),
      type(type),
      takeUpperAngle(IsChild(type) ? CHILD_TAKE_UPPER_ANGELE : ADULT_TAKE_UPPER_ANGELE),
      takeLowerAngle(IsChild(type) ? CHILD_TAKE_LOWER_ANGELE : ADULT_TAKE_LOWER_ANGELE),
      defaultNormalUpperAngle(IsChild(type) ? CHILD_NORMAL_UPPER_ANGLE : ADULT_NORMAL_UPPER_ANGLE),
      dir(dir),
      upperAngle(defaultNormalUpperAngle),
      normalUpperAngle(defaultNormalUpperAngle) {
    upperArm = FindAtDepth(node, "UpperArm", -1);
    upperArmSprite = SpriteOf(upperArm.Get());
    upperArmClothing = FindAtDepth(node, "UpperArm/Clothing", -2);
    upperArmClothingSprite = SpriteOf(upperArmClothing.Get());
    lowerArm = FindAtDepth(node, "UpperArm/LowerArm", -1);
    lowerArmSprite = SpriteOf(lowerArm.Get());
    lowerArmClothing = FindAtDepth(node, "UpperArm/LowerArm/Clothing", -2);
    lowerArmClothingSprite = SpriteOf(lowerArmClothing.Get());
    takePoint = Find(node, "UpperArm/LowerArm/TakePoint");
    // Both types come to 110 here: 30 + 80 for an adult, 45 + 65 for a child.
    ZentTransform::SetLocalRotationZ(takePoint.Get(), takeUpperAngle + takeLowerAngle);
    attachPoint = IsChild(type) ? Find(lowerArm.Get(), "AttachPoint") : lowerArm.Get();
    ZentTransform::SetLocalRotationZ(upperArm.Get(), upperAngle);
}

void Hand::SetBody(int id, const std::string& prefix) {
    if (id == bodyId) return;
    bodyId = id;
    ClearSprite(upperArmSprite.Get());
    ClearSprite(lowerArmSprite.Get());
    if (id == 0) return;
    const bool left = dir == Dir::Left;
    const BodyData* upper =
        FindSideRecord(prefix, BodyData::PARM_BODY_LEFT_UPPER_ARM, BodyData::PARM_BODY_RIGHT_UPPER_ARM, left, id);
    const BodyData* lower =
        FindSideRecord(prefix, BodyData::PARM_BODY_LEFT_LOWER_ARM, BodyData::PARM_BODY_RIGHT_LOWER_ARM, left, id);
    // The arm is shown whole or not at all: both sprites are already cleared, so one missing half
    // leaves both bare.
    if (!upper || !lower) {
        LogMissingRecord();
        return;
    }
    ShowRecord(upperArmSprite.Get(), *upper, SpriteSource::Clothing);
    ShowRecord(lowerArmSprite.Get(), *lower, SpriteSource::Clothing);
}

void Hand::SetClothing(int id, const std::string& prefix) {
    if (id == clothingId) return;
    clothingId = id;
    const auto* record =
        id == 0 ? nullptr : Main::Model::SceneModel::Instance()->GetTopsData(prefix + std::to_string(id));
    ShowLimbGarment(upperArmClothingSprite.Get(), lowerArmClothingSprite.Get(), record, dir == Dir::Left);
}

void Hand::SetBodyColor(Color32 color) {
    SetColor(upperArmSprite.Get(), color);
    SetColor(lowerArmSprite.Get(), color);
}

void Hand::ChangeState(State value) {
    if (value == state) return;
    // A hand keeps its grip while it holds something.
    if (state == State::Take && takeItem) return;
    const State previous = state;
    state = value;
    if (value == State::Take) {
        ChangeToTakeState();
    } else if (previous == State::Default) {
        // LieDown moves the arm only when it comes from Default.
        LieDown(value);
    } else if (value == State::Default) {
        SetLowerArm(0, 1);
        normalUpperAngle = defaultNormalUpperAngle;
        // An adult gets the range 20 to 84 around rest 30, a child 35 to 84 around rest 45. The
        // upper arm is not turned here; Swing eases it back.
        minUpperAngle = normalUpperAngle - MIN_UPPER_ANGLE_GAP;
        maxUpperAngle = DEFAULT_MAX_UPPER_ANGLE;
    }
}

void Hand::LieDown(State lie) {
    // Comparing the two tests covers both sides: LieLeft with the left arm and LieRight with the
    // right arm both give true, the mixed pairs false.
    const bool lyingOnThisSide = (lie == State::LieLeft) == (dir == Dir::Left);
    if (!lyingOnThisSide) {
        SetUpperAngle(LIE_OTHER_UPPER_ANGLE);
        SetLowerArmRotation(0);
        return;
    }
    SetUpperAngle(LIE_UPPER_ANGLE);
    SetLowerArm(LIE_LOWER_ANGLE, dir == Dir::Left ? -1 : 1);
}

// Sets the bend and the limits but not the state, which ChangeState stores first. An adult then
// rests at 30 within 20 to 60, a child at 45 within 35 to 60.
void Hand::ChangeToTakeState() {
    SetLowerArm(takeLowerAngle, -1);
    normalUpperAngle = takeUpperAngle;
    minUpperAngle = takeUpperAngle - MIN_UPPER_ANGLE_GAP;
    maxUpperAngle = TAKE_MAX_UPPER_ANGLE;
}

void Hand::SetTakeItem(BaseItem* item) {
    // Stored before ChangeState, whose grip check reads it: with null the check lets the arm leave
    // Take.
    takeItem = item;
    const bool upright =
        item && item->itemData().holdType == static_cast<std::uint8_t>(Main::Model::ItemData::HOLD_TYPE::Upright);
    ChangeState(!item || upright ? State::Default : State::Take);
}

void Hand::SetUpperAngle(float angle) {
    upperAngle = angle;
    ZentTransform::SetLocalRotationZ(upperArm.Get(), angle);
}

// With downAngle 40 an amount of 3 leaves 37 and no rise. With downAngle 2 it uses up the rest,
// and the full 3 then adds 60 to upAngle.
void Hand::AddUpPower(float amount) {
    // A pending down swing is worn down by the bare amount before the arm may rise.
    if (downAngle > 0) downAngle -= amount;
    if (downAngle > 0) return;
    downAngle = 0;
    upAngle += POWER_FACTOR * amount;
}

void Hand::AddDownPower(float amount) {
    upAngle = 0;
    downAngle += POWER_FACTOR * amount;
}

void Hand::Swing() {
    if (state != State::Default && state != State::Take) return;
    const float dt = Engine::Time::GetDeltaTime();
    const float before = upperAngle;
    // Impulses are not spent while there is a target; they stay pending until it is gone. The
    // clamp stops the arm exactly at 50, so it does not jitter around it.
    if (targetItem) {
        // Turning towards an item to hold ignores the limits.
        if (upperAngle < FOLLOW_ITEM_ANGLE) {
            upperAngle = std::min(upperAngle + FOLLOW_ITEM_MOVE_SPEED * dt, FOLLOW_ITEM_ANGLE);
        } else if (upperAngle > FOLLOW_ITEM_ANGLE) {
            upperAngle = std::max(upperAngle - FOLLOW_ITEM_MOVE_SPEED * dt, FOLLOW_ITEM_ANGLE);
        }
    } else if (downAngle > 0) {
        const float step = MOVE_SPEED * dt;
        downAngle -= step;
        upperAngle -= step;
        if (upperAngle <= minUpperAngle) {
            upperAngle = minUpperAngle;
            // Reaching a limit drops what is left of the impulse, otherwise the arm would stay
            // pressed against it until the remainder ran out.
            upAngle = downAngle = 0;
        }
    } else if (upAngle > 0) {
        const float step = MOVE_SPEED * dt;
        upAngle -= step;
        upperAngle += step;
        if (upperAngle >= maxUpperAngle) {
            upperAngle = maxUpperAngle;
            upAngle = 0;
        } else if (upAngle <= 0) {
            upAngle = downAngle = 0;
        }
    } else if (upperAngle != normalUpperAngle) {
        // Easing alone would only creep closer, so the last 0.3 is snapped. From 40 towards 30
        // with dt 0.02 the factor is 0.06, giving 39.4; capping it at 1 keeps a long frame from
        // overshooting the rest angle.
        upperAngle = std::fabs(upperAngle - normalUpperAngle) < REST_SNAP
                         ? normalUpperAngle
                         : std::lerp(upperAngle, normalUpperAngle, std::min(REST_EASE * dt, 1.0f));
    }
    if (upperAngle != before) ZentTransform::SetLocalRotationZ(upperArm.Get(), upperAngle);
}

void Hand::SetLowerArm(float angle, float scaleX) {
    SetLowerArmRotation(angle);
    if (lowerArm) lowerArm->SetLocalScale({scaleX, 1, 1});
}

void Hand::SetLowerArmRotation(float angle) { ZentTransform::SetLocalRotationZ(lowerArm.Get(), angle); }

}  // namespace Game::Component::Character
