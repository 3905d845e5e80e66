/*
 * Decides where a released item ends up. CheckColls offers it, in a fixed order, to mouths,
 * character zones, recipes, bins, platforms and water, using the contacts gathered during the
 * drag; the first taker ends the search, and the ground is the last resort. DropDown places an
 * item at a given point and looks for platforms there instead of reading drag contacts. Both share
 * CheckPlatforms, which walks the areas and lets PlaceOn choose between a fixed point and a
 * surface. The small Can... methods are the questions the two sides of a placement ask each other.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/BaseEvent.h"
#include "game/core/GlobalEventSystem.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/PathConst.h"
#include "game/items/base/BaseItem.h"
#include "game/main/GameEvent.h"
#include "game/main/view/Scene.h"
#include "game/managers/AudioManager.h"
#include "game/managers/EffectManager.h"

namespace Game::Component {

using Const::GameConst;
using Main::View::Scene;
using ZoneType = ItemComponentTrigger::Type;

namespace {

constexpr std::uint8_t PLACE_WITHOUT_BOUNCE = 1;
constexpr std::uint8_t CHECK_DOWN_ONLY = 0;
// The two effects of a combination, raised above the new item and in front of it.
constexpr Engine::Vector3 COMPOSE_EFFECT_OFFSET{0, 0.4f, -0.0004f};
constexpr float EXPLODE_EFFECT_TIME = 1;
constexpr float BLINK_EFFECT_TIME = 3;
// An item thrown away shrinks while it jumps into the bin, just in front of the destroy point.
constexpr Engine::Vector3 DESTROY_SCALE{0.2f, 0.2f, 1};
constexpr Engine::Vector3 DESTROY_POINT_OFFSET{0, 0, -0.001f};
constexpr float DESTROY_TIME = 0.35f;
constexpr float DESTROY_JUMP_HEIGHT = 0.6f;
constexpr int DESTROY_JUMP_COUNT = 1;

// The local point an item eases to on a zone's owner, or none when the owner does not take it.
using ZonePoint = std::function<std::optional<Engine::Vector2>(const BaseItem* owner)>;

// Child handles that have lost their item are skipped and do not count as occupying a place.
bool HasChildAttachedAs(const std::vector<Engine::Ref<BaseItem>>& children,
                        std::initializer_list<BaseItem::AttachType> types) {
    return std::ranges::any_of(children, [types](const Engine::Ref<BaseItem>& child) {
        return child && std::ranges::find(types, child->attachType) != types.end();
    });
}

bool PlacesWithBounce(const BaseItem& platform) { return platform.itemData().placeAnimType != PLACE_WITHOUT_BOUNCE; }

bool EatenByMouth(BaseItem& item) {
    if (!item.CanEat()) return false;
    const auto mouth = std::ranges::find_if(item.itemCompColls, [](const ColliderData& contact) {
        const ItemComponentTrigger* zone = contact.trigger.Get();
        return zone && zone->type == ZoneType::Mouth && zone->owner && zone->owner->CanEatThings();
    });
    if (mouth == item.itemCompColls.end()) return false;
    // Taken before EatThings, which may change the item's contacts and so invalidate the iterator.
    // The eater goes first because BeEaten asks for the item's removal.
    BaseItem* eater = mouth->trigger->owner.Get();
    eater->EatThings(&item);
    item.BeEaten(eater);
    return true;
}

// The first zone of the types whose owner takes the item and whose callback attaches it; the item then eases
// to its point there.
bool PutOnZone(BaseItem& item, std::initializer_list<ZoneType> types, const ZonePoint& pointOn) {
    // A copy: the owner's callback attaches the item and may change its contacts.
    const std::vector<ColliderData> zones = item.itemCompColls;
    for (const ColliderData& contact : zones) {
        ItemComponentTrigger* zone = contact.trigger.Get();
        // A zone without an attach callback cannot take anything, whatever its type.
        if (!zone || std::ranges::find(types, zone->type) == types.end() || !zone->OnAttachItem) continue;
        const std::optional<Engine::Vector2> point = pointOn(zone->owner.Get());
        // The callback runs only once a point is known, as it does the attaching. If it refuses,
        // the next zone is tried.
        if (!point || !zone->OnAttachItem(&item, zone)) continue;
        // The point is local to the new parent, so this must follow the attachment.
        item.MoveToLocalPosition(*point);
        return true;
    }
    return false;
}

bool PutOnCharacter(BaseItem& item) {
    const BaseItem::ItemData& kind = item.itemData();
    const auto face = [&](const BaseItem* owner) -> std::optional<Engine::Vector2> {
        if (!owner || !owner->CanPutFace()) return std::nullopt;
        return Engine::Vector2{kind.putFaceX, kind.putFaceY};
    };
    const auto head = [&](const BaseItem* owner) -> std::optional<Engine::Vector2> {
        if (!owner || !owner->CanPutHead(&item)) return std::nullopt;
        // The pet wears things at the height of its head's anchor.
        const bool pet = owner->GetScriptType() == Const::ItemScriptTypeConst::ANIMAL_B;
        return Engine::Vector2{kind.putHeadX, pet ? 0 : kind.putHeadY};
    };
    const auto body = [&](const BaseItem* owner) -> std::optional<Engine::Vector2> {
        if (!owner || !owner->CanPutBody()) return std::nullopt;
        return Engine::Vector2{kind.putBodyX, kind.putBodyY};
    };
    const auto hand = [&](const BaseItem* owner) -> std::optional<Engine::Vector2> {
        if (!owner || !owner->CanPutHand()) return std::nullopt;
        return Engine::Vector2{kind.putHandX, kind.putHandY};
    };
    const auto hold = [&](const BaseItem* owner) -> std::optional<Engine::Vector2> {
        // A character that the item itself carries cannot hold it, since each would then be the
        // other's ancestor.
        if (item.ContainsChild(owner)) return std::nullopt;
        return Engine::Vector2{kind.holdX, kind.holdY};
    };
    const std::initializer_list<ZoneType> hands = {ZoneType::LeftHand, ZoneType::RightHand};
    // The order is the priority: an item fit for both face and hand that touches both goes to the
    // face, and reaches the hand only if every face zone refuses. The last two lines use the same
    // zones but ask different questions and have different points.
    return (item.CanPlaceInFace() && PutOnZone(item, {ZoneType::Face}, face)) ||
           (item.CanPlaceInHead() && PutOnZone(item, {ZoneType::Head}, head)) ||
           (item.CanPlaceInBody() && PutOnZone(item, {ZoneType::Body}, body)) ||
           (item.CanPlaceInHand() && PutOnZone(item, hands, hand)) ||
           (item.CanHoldInHand() && PutOnZone(item, hands, hold));
}

// The first recipe row of the item with the other's kind, in either order.
const Main::Model::ComposeData* RecipeWith(const BaseItem& item, const BaseItem& other) {
    const std::string& own = item.itemData().id;
    const std::string& theirs = other.itemData().id;
    // Compose has checked that composeData is set; a new caller must do the same. The result
    // points into that shared table.
    const auto& rows = *item.itemData().composeData;
    const auto row = std::ranges::find_if(rows, [&](const Main::Model::ComposeData& recipe) {
        return (recipe.id1 == own && recipe.id2 == theirs) || (recipe.id2 == own && recipe.id1 == theirs);
    });
    return row == rows.end() ? nullptr : &*row;
}

// The other item becomes the result where it stands and the released one goes. A result kind that cannot be
// made changes nothing.
bool ComposeWith(BaseItem& item, BaseItem& other, const std::string& resultId) {
    Scene* scene = Scene::Instance();
    // Checked before anything is touched, since ChangeItem replaces the other item and the release
    // must still be able to go on after a failure.
    if (!scene->model->GetItemData(resultId)) {
        Engine::Log::Error("item kind " + resultId + " made of " + item.itemData().id + " and " + other.itemData().id +
                           " does not exist, nothing is combined");
        return false;
    }
    // Read before the change, as the other item may not be usable afterwards.
    const Engine::Vector3 otherPosition = other.GetPosition();
    BaseItem* made = scene->ChangeItem(&other, resultId);
    if (!made) return false;
    made->DropDown(otherPosition, true);
    // Taken after DropDown, which may have moved the new item.
    const Engine::Vector3 effectPoint = made->GetPosition() + COMPOSE_EFFECT_OFFSET;
    BaseItem::FireRemoveItem(item.GetIndex());
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::EXPLODE);
    Manager::EffectManager* effects = Manager::EffectManager::Instance();
    effects->ShowEffect(Const::PathConst::EFFECT + std::string(Const::EffectConst::EXPLODE_1), effectPoint,
                        EXPLODE_EFFECT_TIME);
    effects->ShowEffect(Const::PathConst::EFFECT + std::string(Const::EffectConst::BLINK_1), effectPoint,
                        BLINK_EFFECT_TIME);
    return true;
}

// Only items on the ground, or on a surface that takes anything or characters, combine.
bool Compose(BaseItem& item) {
    // Neither item may carry children: the released one is tested here, the other in the loop.
    if (!item.itemData().composeData || item.HasChildItems()) return false;
    for (const ColliderData& contact : item.itemColls) {
        BaseItem* other = contact.item.Get();
        if (!other || !other->IsParentInGround() || other->HasChildItems()) continue;
        // The first matching recipe settles the matter. If combining fails, no further contact is
        // tried and the release goes on to the next step.
        if (const auto* recipe = RecipeWith(item, *other)) return ComposeWith(item, *other, recipe->id3);
    }
    return false;
}

bool ThrowIntoBin(BaseItem& item) {
    // Covers the item's children too, because they would go into the bin with it.
    if (!item.CanDestory()) return false;
    const auto found = std::ranges::find_if(item.itemColls, [&item](const ColliderData& contact) {
        return contact.item && contact.item->CanDestroyItem(&item);
    });
    if (found == item.itemColls.end()) return false;
    BaseItem* bin = found->item.Get();
    item.isDestroy = true;
    item.SetColliderEnabled(true);
    bin->AttachItem(&item, DepthType::Front, BaseItem::AttachType::Place, false);
    // The shrink tween owns the size from here; the release's zoom-out would fight it.
    item.zoomAnimType = BaseItem::ZoomAnimType::Static;
    Engine::Transform* own = item.GetTransform();
    Engine::Tweens::ScaleTo(own, DESTROY_SCALE, DESTROY_TIME);
    // Read once, so the jump aims at where the destroy point is now. The jump and the shrinking
    // take the same time and end together.
    const Engine::Vector3 target = bin->GetDestroyPoint()->GetPosition() + DESTROY_POINT_OFFSET;
    Engine::Tweens::JumpTo(own, target, DESTROY_JUMP_HEIGHT, DESTROY_JUMP_COUNT, DESTROY_TIME,
                           [swallower = Engine::Ref<BaseItem>(bin), index = item.GetIndex()] {
                               if (BaseItem* shaken = swallower.Get()) shaken->PlayDestroyShakeAnim();
                               Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::DESTROY_1);
                               BaseItem::FireRemoveItem(index);
                           });
    return true;
}

// The platform takes the item its own way: on a surface of the area, on its place point or hanging from it.
bool PlaceOn(BaseItem& item, Engine::Vector2 checkPoint, BaseItem& platform, const Engine::Transform* area) {
    using AttachType = BaseItem::AttachType;
    // Read before AttachItem changes the parent, so the fall starts where the item was released.
    const Engine::Vector2 own = item.GetPosition().XY();
    switch (platform.GetPlaceAttachType()) {
        case GameConst::ATTACH_TYPE_POINT: {
            // The checks run from the cheapest question to the one that changes something: with
            // onlyCheckPlace set, PlaceOnPlatform merely asks whether the item is accepted, and
            // AttachItem comes last.
            if (!platform.CanPlaceOnPoint(&item) || !item.PlaceOnPlatform(checkPoint, &platform, area, true, false) ||
                !platform.AttachItem(&item, platform.GetPlaceSortType(), AttachType::PlacePoint, false))
                return false;
            const Engine::Vector3 point = platform.GetPlacePoint()->GetPosition();
            const bool hanger = platform.itemData().type == Const::ItemTypeConst::HANGER;
            // A hanger shifts the item by COAT_HANGER_Y and never lets it bounce, whatever its
            // placeAnimType says.
            item.FreeFall(own, {point.x, point.y + (hanger ? BaseItem::COAT_HANGER_Y : 0)},
                          !hanger && PlacesWithBounce(platform));
            return true;
        }
        case GameConst::ATTACH_TYPE_UPPER_POINT: {
            if (!platform.CanPlaceOnUpperPoint(&item) ||
                !item.PlaceOnPlatform(checkPoint, &platform, area, true, false) ||
                !platform.AttachItem(&item, platform.GetPlaceSortType(), AttachType::PlaceUpperPoint, false))
                return false;
            const Engine::Vector3 point = platform.GetPlacePoint()->GetPosition();
            // The item's top meets the point: with the point at y 5 and a height of 2 it comes to
            // rest at 3.
            item.FreeFall(own, {point.x, point.y - item.GetHeight()}, true);
            return true;
        }
        default:
            // On a surface PlaceOnPlatform does everything itself: it finds the spot, starts the
            // fall and attaches the item.
            return platform.CanPlaceOnPlatform(&item) &&
                   item.PlaceOnPlatform(checkPoint, &platform, area, false,
                                        platform.GetCheckDirType() == CHECK_DOWN_ONLY);
    }
}

}  // namespace

void BaseItem::CheckColls() {
    // The chain stops at the first step that returns true, so a step must return true only if it
    // has dealt with the item. Moving a step changes which target wins when the item touches
    // several, for example a recipe partner and a bin.
    if (ScriptCheckCollsStart() || EatenByMouth(*this) || PutOnCharacter(*this) || Compose(*this) ||
        ScriptCheckCollsEnd() || ThrowIntoBin(*this))
        return;
    const Engine::Vector3 position = GetPosition();
    // Water gets its turn only after every touched platform has refused.
    if (CheckPlatforms(position.XY(), platformColls) || CheckWater(platformColls)) return;
    const PlacePointData ground = FindGround();
    if (ground.result) {
        FreeFall(position.XY(), ground.position, true);
    } else {
        // With no ground found there is no fall, and the item's current position is stored as its
        // resting place.
        SetArchiveDataPosition(position.x, position.y);
    }
    Scene::Instance()->AttachItemToLayer(this, Scene::LAYER_SCENE);
}

void BaseItem::DropDown(Engine::Vector3 position, bool needCheckPlatform) {
    const Engine::Vector2 point = position.XY();
    if (needCheckPlatform) {
        std::vector<ColliderData> areas = PlatformCollsAt(point);
        // The areas come in the order of the ray's hits; sorting lets the frontmost platform be
        // asked first.
        SortCollList(areas);
        if (CheckPlatforms(point, areas)) {
            depthSystem->SortBaseNode();
            PlayDragRotateAnim(true);
            return;
        }
    }
    const PlacePointData ground = SearchGround(point);
    // Without ground the item stays as it is: no fall, no change of layer and no rotation.
    if (!ground.result) return;
    FreeFall(GetPosition().XY(), ground.position, true);
    Scene::Instance()->AttachItemToLayer(this, Scene::LAYER_SCENE);
    depthSystem->SortBaseNode();
    PlayDragRotateAnim(true);
}

// These two let an item kind step in before the common checks or just ahead of the bin. The false
// returned here passes the item on.
bool BaseItem::ScriptCheckCollsStart() { return false; }

bool BaseItem::ScriptCheckCollsEnd() { return false; }

bool BaseItem::CanDestory() const { return itemData().canDestroy && !ChildsContainDontDestory(); }

// Looks through all levels, so one indestructible item deep inside a stack keeps the whole stack
// out of the bin.
bool BaseItem::ChildsContainDontDestory() const {
    return std::ranges::any_of(childItems, [](const Engine::Ref<BaseItem>& child) {
        return child && (!child->itemData().canDestroy || child->ChildsContainDontDestory());
    });
}

// Only the direct parent is examined. No parent means the item is on the ground, and a parent
// without canPlaceTypes does not count as ground.
bool BaseItem::IsParentInGround() const {
    const BaseItem* parent = parentItem.Get();
    if (!parent) return true;
    const auto& types = parent->itemData().canPlaceTypes;
    return types &&
           std::ranges::any_of(*types, [](int type) { return type == PLACE_TYPE_ALL || type == PLACE_TYPE_CHARACTER; });
}

bool BaseItem::CanSit(const BaseItem*) const {
    // With sitType 2 the seat is never full; with other values one sitting child blocks it.
    return itemData().canSit && (itemData().sitType == 2 || !HasChildAttachedAs(childItems, {AttachType::Sit}));
}

bool BaseItem::CanDestroyItem(const BaseItem*) const { return false; }

bool BaseItem::CanLie() const {
    // One child in any lying position takes up the whole place.
    return itemData().lieType != 0 && !HasChildAttachedAs(childItems, {AttachType::LieLeft, AttachType::LieRight,
                                                                       AttachType::LieCenter, AttachType::LieCenterB});
}

// Holds one child. With check direction 1 the item must also be level with the point or above it:
// for a point at y 3, an item at 3 passes and one at 2.5 does not. A null item fails only that
// height test.
bool BaseItem::CanPlaceOnPoint(const BaseItem* item) const {
    if (HasChildAttachedAs(childItems, {AttachType::PlacePoint})) return false;
    if (GetCheckDirType() != 1) return true;
    return item && GetPlacePoint()->GetPosition().y <= item->GetPosition().y;
}

bool BaseItem::CanPlaceOnUpperPoint(const BaseItem*) const {
    return !HasChildAttachedAs(childItems, {AttachType::PlaceUpperPoint});
}

bool BaseItem::CanPlaceOnPlatform(const BaseItem* item) const {
    if (!item) return false;
    // Compares the two items' own positions, not the surface on which the item would land.
    return !itemData().onlyAboveCanPlace || item->GetPosition().y >= GetPosition().y;
}

// The CanPlaceIn... methods ask the item whether its kind can be worn or held there; the CanPut...
// methods ask the owner of the zone. PutOnCharacter needs a yes from both, and the owner's answer
// here is no.
bool BaseItem::CanPlaceInHead() const { return itemData().canPutHead; }

bool BaseItem::CanPutHead(const BaseItem*) const { return false; }

bool BaseItem::CanPlaceInFace() const { return itemData().canPutFace; }

bool BaseItem::CanPutFace() const { return false; }

bool BaseItem::CanPlaceInBody() const { return itemData().canPutBody; }

bool BaseItem::CanPutBody() const { return false; }

bool BaseItem::CanPlaceInHand() const { return itemData().canPutHand; }

// An item that carries a character cannot be picked up by hand.
bool BaseItem::CanHoldInHand() const { return itemData().canHold && !ChildsContainCharacter(); }

bool BaseItem::CanPutHand() const { return false; }

bool BaseItem::CanAttatchItem(const BaseItem*) const { return true; }

bool BaseItem::CanEat() const { return itemData().canEat; }

void BaseItem::BeEaten(BaseItem*) { FireRemoveItem(GetIndex()); }

// Removes nothing itself: it fires an event that carries the item's index.
void BaseItem::FireRemoveItem(std::uint32_t index) {
    Core::BaseEvent evt(Main::Event::GameEvent::REMOVE_ITEM, Core::EventParameter(index));
    Core::GlobalEventSystem::Fire(evt);
}

bool BaseItem::CanEatThings() const { return false; }

void BaseItem::EatThings(BaseItem*) {}

void BaseItem::PlayDestroyShakeAnim() {}

// The order of the areas decides between overlapping platforms. Both sides must agree before
// placing is tried, and a platform that fails in PlaceOn just passes the turn to the next.
bool BaseItem::CheckPlatforms(Engine::Vector2 checkPoint, const std::vector<ColliderData>& areas) {
    for (const ColliderData& contact : areas) {
        BaseItem* platform = contact.item.Get();
        // Without its area's collider a platform's surfaces cannot be told from any other's.
        if (!platform || platform == this || !contact.coll) continue;
        if (!platform->CanAttatchItem(this) || !CanPlaceOnItem(platform)) continue;
        if (PlaceOn(*this, checkPoint, *platform, contact.coll->GetTransform())) return true;
    }
    return false;
}

// With onlyCheckPlace this only reports whether the platform accepts the item and changes nothing;
// checkPoint, platformTrans and onlyCheckDown are then unused.
bool BaseItem::PlaceOnPlatform(Engine::Vector2 checkPoint, BaseItem* platform, const Engine::Transform* platformTrans,
                               bool onlyCheckPlace, bool onlyCheckDown) {
    if (!platform) return false;
    const bool accepted = platform->CanPlaceItem(this);
    if (onlyCheckPlace || !accepted) return accepted;
    // platformTrans ties the search to the touched area, and the angle is the one the item will
    // have on this platform.
    const PlacePointData found = CheckPlatform(checkPoint, PHYSICS_LAYER_PLATFORM_SURFACE, platformTrans, onlyCheckDown,
                                               true, CalculatePlaceAngle(platform), false);
    if (!found.result) return false;
    FreeFall(GetPosition().XY(), found.position, PlacesWithBounce(*platform));
    return platform->AttachItem(this, platform->GetPlaceSortType(), AttachType::Place, false);
}

float BaseItem::CalculatePlaceAngle(const BaseItem* parent) const { return static_cast<float>(PlaceAngleOn(parent)); }

// A parent with clrChildAngle imposes its own childAngle. Otherwise the item's first listed type
// that the parent accepts gives the angle at the same index: types 3, 5 with angles 90, 0 on a
// parent accepting only 5 give 0. If nothing matches, or there is no parent, normalAngle applies.
int BaseItem::PlaceAngleOn(const BaseItem* parent) const {
    const ItemData& own = itemData();
    if (parent && parent->itemData().clrChildAngle) return parent->itemData().childAngle;
    if (parent && own.parentAngleTyes && own.parentAngles && parent->itemData().canPlaceTypes) {
        const auto& accepted = *parent->itemData().canPlaceTypes;
        // The two lists are read in pairs, so the shorter one sets the end and surplus entries are
        // ignored.
        for (std::size_t i = 0; i < own.parentAngleTyes->size() && i < own.parentAngles->size(); ++i) {
            if (std::ranges::find(accepted, (*own.parentAngleTyes)[i]) != accepted.end()) {
                return (*own.parentAngles)[i];
            }
        }
    }
    return own.normalAngle;
}

}  // namespace Game::Component
