/*
 * Decides where a character ends up when it is let go, and sets its depth and angle there.
 * CheckColls tries a storage box, then a seat, then a bed, and falls back on the BaseItem rules.
 * For a seat or a bed the character is attached first, and only if that succeeds is it moved to
 * the resting point. The contacts come from storageBoxColls, platformColls and the target lists of
 * the legs.
 */
#include <optional>

#include "game/core/ZentTransform.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"

namespace Game::Component {

using Character::Leg;
using Const::GameConst;
using Main::View::Scene;
using Zent::ZentTransform;
using SitType = Main::Model::ItemData::SIT_TYPE;

namespace {

// Riding sideways, the limbs of the far side and the back hair go behind the body.
constexpr float HALF_SIDE_BACK_Z = 0.0001f;
constexpr float BACK_HAIR_BEHIND_Z = 0.00024f;

}  // namespace

// An empty result means the item's lie type has no pose, and LieOnBed then passes on to its next
// contact.
std::optional<BaseItem::AttachType> CharacterItem::LieAttachType(std::uint8_t lieType) {
    switch (lieType) {
        case GameConst::LIE_LEFT:
            return AttachType::LieLeft;
        case GameConst::LIE_RIGHT:
            return AttachType::LieRight;
        case GameConst::LIE_CENTER:
            return AttachType::LieCenter;
        case GameConst::LIE_CENTER_B:
            return AttachType::LieCenterB;
        default:
            return std::nullopt;
    }
}

void CharacterItem::CheckColls() {
    // The order sets the priority, and the first success stops the rest: a character touching both
    // a box and a seat goes into the box.
    if (GoIntoStorageBox() || SitOnCandidate() || LieOnBed()) return;
    BaseItem::CheckColls();
}

bool CharacterItem::GoIntoStorageBox() {
    // Any contact is enough. The character moves to the storage box layer and is not attached to a
    // particular box.
    if (storageBoxColls.empty()) return false;
    Scene::Instance()->AttachItemToLayer(this, Scene::LAYER_STORAGE_BOX);
    CheckDontPutOtherSceneItem();
    return true;
}

// Only the first seat of the leg that found one is tried.
bool CharacterItem::SitOnCandidate() {
    // The left leg has priority. If its first seat refuses the character, the right leg's seats
    // are not tried and the search goes on to beds.
    Leg* leg = leftLeg && !leftLeg->targetList.empty()     ? leftLeg.get()
               : rightLeg && !rightLeg->targetList.empty() ? rightLeg.get()
                                                           : nullptr;
    BaseItem* seat = leg ? leg->targetList.front().Get() : nullptr;
    // AttachItem comes last because it changes the parent; the cheaper checks before it leave the
    // character untouched.
    if (!seat || !TakesSeat(*seat) || !seat->AttachItem(this, DepthType::Front, AttachType::Sit, false)) return false;
    LandOnSeat(*seat);
    return true;
}

bool CharacterItem::TakesSeat(const BaseItem& seat) const {
    const std::uint8_t sitType = seat.itemData().sitType;
    // Relies on the seat types lying in one unbroken range from Point to PointLocal. A type added
    // outside it would be refused; one added inside it would reach the default case of LandOnSeat.
    const bool known = sitType >= static_cast<std::uint8_t>(SitType::Point) &&
                       sitType <= static_cast<std::uint8_t>(SitType::PointLocal);
    return known && seat.CanSit(this);
}

void CharacterItem::LandOnSeat(const BaseItem& seat) {
    const Engine::Vector2 position = GetPosition().XY();
    // The part of the body that rests on the seat lies sitY from the origin, so sitY is subtracted
    // from the target. With a sit point at y 2 and sitY -0.3, the origin comes to rest at 2.3.
    const Engine::Vector2 seatHeight{0, sitY};
    switch (static_cast<SitType>(seat.itemData().sitType)) {
        case SitType::Point:
            FreeFall(position, seat.GetSitPoint()->GetPosition().XY() - seatHeight, true);
            return;
        case SitType::PointLocal: {
            const Engine::Vector2 rest = seat.GetSitPoint()->GetPosition().XY() - seatHeight;
            // This kind of seat has no free fall. The world position is put into the record, and
            // the character is then moved in local coordinates.
            SetArchiveDataPosition(rest.x, rest.y);
            MoveToLocalPosition({0, -sitY});
            return;
        }
        default:
            // Here the seat is a surface without a fixed point. The search starts from the sitting
            // point, not the origin, and the result is shifted back by the same amount.
            FreeFall(position, SurfaceOf(seat, position + seatHeight, 0) - seatHeight, true);
            return;
    }
}

Engine::Vector2 CharacterItem::SurfaceOf(const BaseItem& platform, Engine::Vector2 from, float angle) {
    const PlacePointData found =
        CheckPlatform(from, PHYSICS_LAYER_PLATFORM_SURFACE, platform.GetPlatform(), false, true, angle, false);
    // When no surface is found, the platform's model gives the position, or the item's own
    // transform if it has no model.
    if (found.result) return found.position;
    return (platform.model ? platform.model.Get() : platform.GetTransform())->GetPosition().XY();
}

// The first bed among the platform contacts at or below the character that lays it down.
bool CharacterItem::LieOnBed() {
    const Engine::Vector2 position = GetPosition().XY();
    for (const ColliderData& contact : platformColls) {
        BaseItem* bed = contact.item.Get();
        // A contact above the character does not count: at y 1.0, a collider at 1.2 is skipped and
        // one at 0.9 is taken.
        if (!bed || !contact.coll || !bed->CanLie() || contact.coll->GetTransform()->GetPosition().y > position.y)
            continue;
        const std::optional<AttachType> lying = LieAttachType(bed->itemData().lieType);
        // A bed that refuses the character does not end the search; the next contact gets its
        // turn.
        if (!lying || !bed->AttachItem(this, DepthType::Front, *lying, false)) continue;
        FreeFall(position, bed->GetLiePoint()->GetPosition().XY() + PoseOffset(*lying), true);
        return true;
    }
    return false;
}

// The two side poses mirror each other, so one constant serves both with opposite signs.
int CharacterItem::CalculateAngle() {
    if (attachType == AttachType::LieLeft) return LIE_LEFT_ANGLE;
    if (attachType == AttachType::LieRight) return -LIE_LEFT_ANGLE;
    return BaseItem::CalculateAngle();
}

void CharacterItem::UpdateFrontDepth() {
    // The base runs first, because a ride's z must replace the depth it sets.
    BaseItem::UpdateFrontDepth();
    const BaseItem* parent = parentItem.Get();
    if (parent && parent->GetScriptType() == Const::ItemScriptTypeConst::RIDE)
        ZentTransform::SetZ(GetTransform(), parent->GetPosition().z);
}

void CharacterItem::SetHalfSideToBack(bool toBack, bool isLeft) {
    const auto setZ = [](const auto& part, float z) {
        if (part) ZentTransform::SetLocalZ(part->transform.Get(), z);
    };
    // At most one side is moved back. With toBack and isLeft the left limbs get 0.0001 and the
    // right ones 0; without toBack both sides return to 0 and the back hair to its usual depth.
    const float leftZ = toBack && isLeft ? HALF_SIDE_BACK_Z : 0;
    const float rightZ = toBack && !isLeft ? HALF_SIDE_BACK_Z : 0;
    setZ(leftHand, leftZ);
    setZ(leftLeg, leftZ);
    setZ(rightHand, rightZ);
    setZ(rightLeg, rightZ);
    setZ(backHair, toBack ? BACK_HAIR_BEHIND_Z : Character::Hair::BACK_Z * Const::ZAxisConst::ITEM_INSIDE_GAP);
}

}  // namespace Game::Component
