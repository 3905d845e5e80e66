/*
 * Handles what touches the character's zones and what hangs on its parts. Entering and leaving a
 * zone only notes candidates: a hand's target item, the legs' seats, an open mouth. A drop goes
 * through OnComponentAttachItemTrigger, which turns the zone into an attach type, and on to
 * AttachItem, which hangs the item on the part before the base class registers it.
 * ReleaseAttachItem goes the other way and shows again what the item covered. Both directions
 * depend on the item's attach type and its flags, so a change to one usually needs its counterpart
 * in the other.
 */
#include <algorithm>

#include "game/core/ZentTransform.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"

namespace Game::Component {

using Character::Face;
using Character::Hand;
using Character::Leg;
using Main::View::Scene;
using Zent::ZentTransform;
using TriggerType = ItemComponentTrigger::Type;
using HoldFlip = Main::Model::ItemData::HOLD_FLIP;
using HoldType = Main::Model::ItemData::HOLD_TYPE;

namespace {

// Flags of another version of the tables name no way of holding: such an item is not held.
bool HoldFlagsKnown(const BaseItem::ItemData& kind) {
    // The upper bounds work only while RightFlip and Upright stay the last values of their enums;
    // a value added after them would count as unknown and the item could not be held.
    return kind.holdFlip <= static_cast<std::uint8_t>(HoldFlip::RightFlip) &&
           kind.holdType <= static_cast<std::uint8_t>(HoldType::Upright);
}

// A held item whose flip names the hand's side is turned away from the front while held.
bool TurnsAwayIn(const BaseItem::ItemData& kind, const Hand& hand) {
    // An item marked LeftFlip is turned in the left hand and left alone in the right one. Taking
    // and releasing both ask this, so the turn is undone exactly when it was made.
    const HoldFlip side = hand.dir == Hand::Dir::Left ? HoldFlip::LeftFlip : HoldFlip::RightFlip;
    return kind.holdFlip == static_cast<std::uint8_t>(side);
}

// Worn items, unlike held ones, name no side: the flag turns them on the left hand only.
bool TurnsAwayOnHand(const BaseItem::ItemData& kind, const Hand& hand) {
    return kind.putHandFlip && hand.dir == Hand::Dir::Left;
}

}  // namespace

bool CharacterItem::CanPutHead(const BaseItem*) const { return true; }

bool CharacterItem::CanPutFace() const { return true; }

bool CharacterItem::CanPutHand() const { return true; }

// Only the child is excluded, so the baby kind passes this test.
bool CharacterItem::CanPutBody() const { return type != Type::Child; }

void CharacterItem::OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    // What the character already hangs on, such as its seat, must not become a candidate again.
    if (!item || !trigger || item == parentItem.Get()) return;
    switch (trigger->type) {
        case TriggerType::Mouth:
            if (item->CanEat() && CanEatThings()) {
                // The face returns to its default state before the mouth opens. A sleeping face
                // never gets here, because CanEatThings refuses it.
                ChangeFaceAnimation(Face::State::Default);
                SetMouthState(Face::MouthState::Open);
            }
            return;
        case TriggerType::LeftHand:
        case TriggerType::RightHand: {
            Hand* hand = HandOf(trigger->type);
            const bool asleep = face && face->state == Face::State::Sleep;
            // The first item to arrive keeps the hand. If a cup is already the target, a spoon
            // entering later is ignored and does not move up when the cup leaves; it has to enter
            // again.
            if (hand && item->itemData().canHold && HoldFlagsKnown(item->itemData()) && !hand->targetItem &&
                !hand->takeItem && !asleep)
                hand->targetItem = item;
            return;
        }
        case TriggerType::LeftLeg:
        case TriggerType::RightLeg:
            // Seats are gathered only while the character itself is being dragged, so furniture
            // moved against a resting character does not ready its legs.
            if (!isDrag || isInSBArea || !TakesSeat(*item)) return;
            if (Leg* leg = LegOf(trigger->type)) leg->AddTargetItem(item);
            UpdateLegsReadyToSit();
            return;
        default:
            return;
    }
}

// Undoes what entering noted. It does not test for the parent or for dragging, so a candidate
// noted earlier is still removed when those conditions have changed since.
void CharacterItem::OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger) return;
    switch (trigger->type) {
        case TriggerType::LeftHand:
        case TriggerType::RightHand: {
            Hand* hand = HandOf(trigger->type);
            // Only the noted item clears the target; another item leaving the same hand changes
            // nothing.
            if (hand && hand->targetItem == item) hand->targetItem.Reset();
            return;
        }
        case TriggerType::LeftLeg:
        case TriggerType::RightLeg:
            if (Leg* leg = LegOf(trigger->type)) leg->RemoveTargetItem(item);
            UpdateLegsReadyToSit();
            return;
        case TriggerType::Mouth:
            // Closes the mouth only if it is still open, so that another mouth state set in the
            // meantime is kept.
            if (item->CanEat() && CanEatThings() && face && face->mouthState == Face::MouthState::Open)
                SetMouthState(Face::MouthState::Normal);
            return;
        default:
            return;
    }
}

// Both legs share one pose: a single seat under the left leg readies the right one too, and they
// relax only when both lists are empty. It must run after every change to either list.
void CharacterItem::UpdateLegsReadyToSit() {
    const bool candidates = (leftLeg && !leftLeg->targetList.empty()) || (rightLeg && !rightLeg->targetList.empty());
    for (Leg* leg : {leftLeg.get(), rightLeg.get()}) {
        if (!leg) continue;
        if (candidates) {
            leg->ChangeToReadyToSit();
        } else {
            leg->ChangeToDefault();
        }
    }
}

// Translates the zone into an attach type and a part, then attaches without applying the item's
// stored offsets, so that the item keeps the spot where it was dropped. Null tells the zone that
// the item was not taken.
Engine::Transform* CharacterItem::OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger) return nullptr;
    AttachType attachType = AttachType::None;
    DepthType depthType = DepthType::Front;
    Engine::Transform* part = nullptr;
    switch (trigger->type) {
        case TriggerType::LeftHand:
        case TriggerType::RightHand: {
            Hand* hand = HandOf(trigger->type);
            if (!hand) return nullptr;
            const bool left = trigger->type == TriggerType::LeftHand;
            // Wearing wins over holding: an item that can go on the hand is put on even while the
            // hand holds something. Any other item needs an empty hand, or the attach type stays
            // None and the drop is refused.
            if (item->itemData().canPutHand) {
                attachType = left ? AttachType::PutLeftHand : AttachType::PutRightHand;
                part = hand->lowerArm.Get();
            } else if (!hand->takeItem) {
                attachType = left ? AttachType::LeftHandTake : AttachType::RightHandTake;
                part = hand->takePoint.Get();
            }
            break;
        }
        case TriggerType::LeftLeg:
        case TriggerType::RightLeg: {
            Leg* leg = LegOf(trigger->type);
            attachType = trigger->type == TriggerType::LeftLeg ? AttachType::PutLeftLeg : AttachType::PutRightLeg;
            depthType = DepthType::Ahead;
            part = leg ? leg->GetAttachPoint() : nullptr;
            break;
        }
        case TriggerType::Head:
        // Head and face share one attach point; only the attach type keeps them apart, and with it
        // the angle and offset used later.
        case TriggerType::Face:
            attachType = trigger->type == TriggerType::Head ? AttachType::PutHead : AttachType::PutFace;
            part = head ? head->attachPoint.Get() : nullptr;
            break;
        case TriggerType::Body:
            attachType = AttachType::PutBody;
            part = body ? body->transform.Get() : nullptr;
            break;
        default:
            break;
    }
    if (attachType == AttachType::None || !AttachItem(item, depthType, attachType, false)) return nullptr;
    // When the part is absent, the item hangs on the model or the character instead, so its actual
    // parent is returned.
    return part ? part : item->GetTransform()->GetParent();
}

bool CharacterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) {
    // An item that still has a parent must be released first; this also keeps it from being
    // attached twice.
    if (!item || item == this || item->parentItem) return false;
    // What may not leave its place is not taken into the box.
    if (archiveData->layer == Scene::LAYER_STORAGE_BOX && item->itemData().dontPutOtherScene) return false;
    // The part decides first, because a hand may refuse and the item must then not be registered
    // as a child.
    if (!HangOnPart(*item, attachType, updatePosition)) return false;
    if (!BaseItem::AttachItem(item, depthType, attachType, updatePosition)) return false;
    // The height is computed from childItems, so this waits until the base class has accepted the
    // item.
    if (attachType == AttachType::PutHead || attachType == AttachType::PutFace) CalculateHeight();
    if (attachType == AttachType::PutLeftHand && updatePosition) item->ResetLocalScale();
    return true;
}

void CharacterItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    // Here attachType is the character's own, that is, how it lies on its parent. The sleeping
    // face also stops eating and taking new hand targets.
    if (IsLieType(attachType)) ChangeFaceAnimation(Face::State::Sleep);
}

// The attachType parameter hides the member of the same name: it says how the item hangs here, not
// how the character hangs on its own parent. Only the two holding cases can fail. In all cases
// updatePosition decides whether the stored offsets are applied.
bool CharacterItem::HangOnPart(BaseItem& item, AttachType attachType, bool updatePosition) {
    switch (attachType) {
        case AttachType::LeftHandTake:
        case AttachType::RightHandTake:
            return TakeInHand(item, HandOf(attachType), updatePosition);
        case AttachType::PutHead:
        case AttachType::PutFace:
            PutOnHead(item, attachType, updatePosition);
            return true;
        case AttachType::PutBody:
            HangOn(item, body ? body->transform.Get() : nullptr);
            if (updatePosition) item.SetLocalPosition(item.itemData().putBodyX, item.itemData().putBodyY);
            return true;
        case AttachType::Wear:
            HangOn(item, body ? body->transform.Get() : nullptr);
            return true;
        case AttachType::PutLeftHand:
        case AttachType::PutRightHand:
            PutOnHand(item, HandOf(attachType), updatePosition);
            return true;
        case AttachType::PutLeftLeg:
        case AttachType::PutRightLeg:
            PutOnLeg(item, LegOf(attachType), updatePosition);
            return true;
        // The remaining ways involve no body part, so the base class handles them alone.
        default:
            return true;
    }
}

bool CharacterItem::TakeInHand(BaseItem& item, Hand* hand, bool updatePosition) {
    const ItemData& kind = item.itemData();
    // Checked before anything changes, so a refused item keeps its parent, turn and rotation.
    if (!HoldFlagsKnown(kind)) return false;
    // A hand busy holding or posed for lying takes nothing new; a restored scene hands back what it held.
    if (hand && !updatePosition && hand->state != Hand::State::Default) return false;
    // The grip first, so that the item keeps its look in the world while it moves under the bent arm.
    if (hand) hand->SetTakeItem(&item);
    HangOn(item, hand ? hand->takePoint.Get() : nullptr);
    if (hand && TurnsAwayIn(kind, *hand)) item.FlipHorizontal(false);
    // The holding angle is applied in either case, while the position is set only on a restore.
    item.SetLocalRotation(static_cast<float>(kind.holdAngle));
    if (updatePosition) item.SetLocalPosition(kind.holdX, kind.holdY);
    return true;
}

// A dropped item gets only its angle and stays where the player let go; a restored one also gets
// its stored offset and a scale of 1. The hair is hidden here, before AttachItem recalculates the
// height, which leaves out inactive front hair.
void CharacterItem::PutOnHead(BaseItem& item, AttachType attachType, bool updatePosition) {
    HangOn(item, head ? head->attachPoint.Get() : nullptr);
    const ItemData& kind = item.itemData();
    const bool onHead = attachType == AttachType::PutHead;
    item.SetLocalRotation(static_cast<float>(onHead ? kind.putHeadAngle : kind.putFaceAngle));
    if (kind.hideHair) SetHairVisible(false);
    if (updatePosition) {
        item.SetLocalPosition(onHead ? kind.putHeadX : kind.putFaceX, onHead ? kind.putHeadY : kind.putFaceY);
        item.SetLocalScale(1, 1);
    }
}

void CharacterItem::PutOnHand(BaseItem& item, Hand* hand, bool updatePosition) {
    HangOn(item, hand ? hand->GetAttachPoint() : nullptr);
    const ItemData& kind = item.itemData();
    if (hand && kind.hideTops) ZentTransform::SetObjectActive(hand->lowerArmClothing.Get(), false);
    if (hand && TurnsAwayOnHand(kind, *hand)) item.FlipHorizontal(false);
    if (updatePosition) item.SetLocalPosition(kind.putHandX, kind.putHandY);
}

// The pants and the shoe are hidden independently, on this leg alone: a boot may cover both, an
// anklet neither.
void CharacterItem::PutOnLeg(BaseItem& item, Leg* leg, bool updatePosition) {
    HangOn(item, leg ? leg->attachPoint.Get() : nullptr);
    const ItemData& kind = item.itemData();
    item.SetLocalRotation(static_cast<float>(kind.putLegAngle));
    if (leg && kind.hidePants) ZentTransform::SetObjectActive(leg->lowerLegClothing.Get(), false);
    if (leg && kind.hideShoes) ZentTransform::SetObjectActive(leg->shoes.Get(), false);
    if (updatePosition) item.SetLocalPosition(kind.putLegX, kind.putLegY);
}

// A model that lacks the part (it said so when the character was made) holds the item on itself.
void CharacterItem::HangOn(BaseItem& item, Engine::Transform* anchor) {
    // The anchor comes first, then the model, then the character's own transform, so the item
    // always ends up with a parent.
    item.SetParent(anchor ? anchor : model ? model.Get() : GetTransform());
}

void CharacterItem::ReleaseAttachItem(BaseItem* item) {
    if (!item) return;
    // Copied up front, because the height check at the end still needs it after the base class has
    // let the item go.
    const AttachType attachType = item->attachType;
    // The parts are touched only for an item that really hangs on this character. This has to
    // happen before the base call, while the item's attach type still says which part it covers.
    if (item->parentItem.Get() == this) {
        Hand* hand = HandOf(attachType);
        const bool held = attachType == AttachType::LeftHandTake || attachType == AttachType::RightHandTake;
        if (held && hand && hand->takeItem == item) {
            ReleaseFromHand(*item, *hand);
        } else {
            UncoverPart(*item);
        }
    }
    BaseItem::ReleaseAttachItem(item);
    if (attachType == AttachType::PutHead || attachType == AttachType::PutFace) CalculateHeight();
}

void CharacterItem::ReleaseFromHand(BaseItem& item, Hand& hand) {
    // Moving to the scene layer keeps the item's rotation in the world while the arm straightens.
    Scene::Instance()->AttachItemToLayer(&item, Scene::LAYER_SCENE);
    hand.SetTakeItem(nullptr);
    // Turns the item back by the same test that turned it in TakeInHand.
    if (TurnsAwayIn(item.itemData(), hand)) item.FlipHorizontal(true);
}

// Takes back the hiding and the turn made by PutOnHead, PutOnHand and PutOnLeg. With a hat and a
// mask that both hide the hair, taking off the hat leaves it hidden, and taking off the mask then
// shows it.
void CharacterItem::UncoverPart(BaseItem& item) {
    const ItemData& kind = item.itemData();
    const AttachType attachType = item.attachType;
    switch (attachType) {
        case AttachType::PutHead:
        case AttachType::PutFace:
            if (kind.hideHair &&
                !OtherChildHides(item, {AttachType::PutHead, AttachType::PutFace}, &ItemData::hideHair))
                SetHairVisible(true);
            return;
        case AttachType::PutLeftHand:
        case AttachType::PutRightHand: {
            Hand* hand = HandOf(attachType);
            if (!hand) return;
            // Only items worn on this same hand count; a glove on the other hand covers its own
            // sleeve.
            if (kind.hideTops && !OtherChildHides(item, {attachType}, &ItemData::hideTops))
                ZentTransform::SetObjectActive(hand->lowerArmClothing.Get(), true);
            if (TurnsAwayOnHand(kind, *hand)) item.FlipHorizontal(true);
            return;
        }
        case AttachType::PutLeftLeg:
        case AttachType::PutRightLeg: {
            Leg* leg = LegOf(attachType);
            if (!leg) return;
            // Pants and shoe are judged separately. If a boot hides both and another item on the
            // leg hides only the pants, taking off the boot shows the shoe and leaves the pants
            // hidden.
            if (kind.hidePants && !OtherChildHides(item, {attachType}, &ItemData::hidePants))
                ZentTransform::SetObjectActive(leg->lowerLegClothing.Get(), true);
            if (kind.hideShoes && !OtherChildHides(item, {attachType}, &ItemData::hideShoes))
                ZentTransform::SetObjectActive(leg->shoes.Get(), true);
            return;
        }
        default:
            return;
    }
}

// The flag is a pointer to a member of ItemData, so one search serves hair, tops, pants and shoes.
// The item itself is skipped, since it may still be among the children while it is being released,
// and its own flag would keep the part covered.
bool CharacterItem::OtherChildHides(const BaseItem& item, std::initializer_list<AttachType> attachTypes,
                                    bool ItemData::*flag) const {
    return std::ranges::any_of(childItems, [&](const Engine::Ref<BaseItem>& child) {
        return child && child.Get() != &item &&
               std::ranges::find(attachTypes, child->attachType) != attachTypes.end() && child->itemData().*flag;
    });
}

void CharacterItem::OnReleaseAttachItem(BaseItem* oldParent) {
    BaseItem::OnReleaseAttachItem(oldParent);
    // Runs for every release, not just from a bed, so leaving a seat also resets the face.
    ChangeFaceAnimation(Face::State::Default);
}

// Adults can take a bandage on hands, legs and head, children on hands and head only, babies
// nowhere. The body and mouth zones refuse it for all.
bool CharacterItem::CanUseBandage(const ItemComponentTrigger* trigger) const {
    if (type == Type::Baby || !trigger) return false;
    switch (trigger->type) {
        case TriggerType::LeftHand:
            return !HasBandageAs({AttachType::PutLeftHand});
        case TriggerType::RightHand:
            return !HasBandageAs({AttachType::PutRightHand});
        case TriggerType::LeftLeg:
            return type == Type::Adult && !HasBandageAs({AttachType::PutLeftLeg});
        case TriggerType::RightLeg:
            return type == Type::Adult && !HasBandageAs({AttachType::PutRightLeg});
        case TriggerType::Head:
        case TriggerType::Face:
            // One bandage blocks both zones, whichever of the two attach types it was given.
            return !HasBandageAs({AttachType::PutFace, AttachType::PutHead});
        default:
            return false;
    }
}

// Looks through the current children, so a spot is free again once its bandage is no longer among
// them.
bool CharacterItem::HasBandageAs(std::initializer_list<AttachType> attachTypes) const {
    return std::ranges::any_of(childItems, [attachTypes](const Engine::Ref<BaseItem>& child) {
        return child && child->GetScriptType() == Const::ItemScriptTypeConst::BANDAGE &&
               std::ranges::find(attachTypes, child->attachType) != attachTypes.end();
    });
}

Character::Hand* CharacterItem::HandOf(ItemComponentTrigger::Type zone) const {
    if (zone == TriggerType::LeftHand) return leftHand.get();
    return zone == TriggerType::RightHand ? rightHand.get() : nullptr;
}

Character::Leg* CharacterItem::LegOf(ItemComponentTrigger::Type zone) const {
    if (zone == TriggerType::LeftLeg) return leftLeg.get();
    return zone == TriggerType::RightLeg ? rightLeg.get() : nullptr;
}

// Held and worn items on one side lead to the same hand. Null means either that the attach type
// concerns no hand or that the model lacks it, so callers must test the result.
Character::Hand* CharacterItem::HandOf(AttachType attachType) const {
    switch (attachType) {
        case AttachType::LeftHandTake:
        case AttachType::PutLeftHand:
            return leftHand.get();
        case AttachType::RightHandTake:
        case AttachType::PutRightHand:
            return rightHand.get();
        default:
            return nullptr;
    }
}

Character::Leg* CharacterItem::LegOf(AttachType attachType) const {
    if (attachType == AttachType::PutLeftLeg) return leftLeg.get();
    return attachType == AttachType::PutRightLeg ? rightLeg.get() : nullptr;
}

}  // namespace Game::Component
