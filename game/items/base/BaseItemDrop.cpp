#include <algorithm>

#include "game/core/BaseEvent.h"
#include "game/core/GlobalEventSystem.h"
#include "game/items/base/BaseItem.h"
#include "game/main/GameEvent.h"

namespace Game::Component {

namespace {

bool HasChildAttachedAs(const std::vector<Engine::Ref<BaseItem>>& children,
                        std::initializer_list<BaseItem::AttachType> types) {
    return std::ranges::any_of(children, [types](const Engine::Ref<BaseItem>& child) {
        return child && std::ranges::find(types, child->attachType) != types.end();
    });
}

}  // namespace

bool BaseItem::ScriptCheckCollsStart() { return false; }

bool BaseItem::ScriptCheckCollsEnd() { return false; }

bool BaseItem::CanDestory() const { return itemData().canDestroy && !ChildsContainDontDestory(); }

bool BaseItem::ChildsContainDontDestory() const {
    return std::ranges::any_of(childItems, [](const Engine::Ref<BaseItem>& child) {
        return child && (!child->itemData().canDestroy || child->ChildsContainDontDestory());
    });
}

bool BaseItem::IsParentInGround() const {
    const BaseItem* parent = parentItem.Get();
    if (!parent) return true;
    const auto& types = parent->itemData().canPlaceTypes;
    return types && std::ranges::any_of(*types, [](int type) {
               return type == PLACE_TYPE_ALL || type == PLACE_TYPE_CHARACTER;
           });
}

bool BaseItem::CanSit(const BaseItem*) const {
    return itemData().canSit && (itemData().sitType == 2 || !HasChildAttachedAs(childItems, {AttachType::Sit}));
}

bool BaseItem::CanDestroyItem(const BaseItem*) const { return false; }

bool BaseItem::CanLie() const {
    return itemData().lieType != 0 &&
           !HasChildAttachedAs(childItems, {AttachType::LieLeft, AttachType::LieRight, AttachType::LieCenter,
                                            AttachType::LieCenterB});
}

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
    return !itemData().onlyAboveCanPlace || item->GetPosition().y >= GetPosition().y;
}

bool BaseItem::CanPlaceInHead() const { return itemData().canPutHead; }

bool BaseItem::CanPutHead(const BaseItem*) const { return false; }

bool BaseItem::CanPlaceInFace() const { return itemData().canPutFace; }

bool BaseItem::CanPutFace() const { return false; }

bool BaseItem::CanPlaceInBody() const { return itemData().canPutBody; }

bool BaseItem::CanPutBody() const { return false; }

bool BaseItem::CanPlaceInHand() const { return itemData().canPutHand; }

bool BaseItem::CanHoldInHand() const { return itemData().canHold && !ChildsContainCharacter(); }

bool BaseItem::CanPutHand() const { return false; }

bool BaseItem::CanAttatchItem(const BaseItem*) const { return true; }

bool BaseItem::CanEat() const { return itemData().canEat; }

void BaseItem::BeEaten(BaseItem*) {
    Core::BaseEvent evt(Main::Event::GameEvent::REMOVE_ITEM, Core::EventParameter(GetIndex()));
    Core::GlobalEventSystem::Fire(evt);
}

bool BaseItem::CanEatThings() const { return false; }

void BaseItem::EatThings(BaseItem*) {}

void BaseItem::PlayDestroyShakeAnim() {}

// Until drops are resolved step by step these only refuse.
void BaseItem::DropDown(Engine::Vector3, bool) {}

bool BaseItem::CheckPlatforms(Engine::Vector2, const std::vector<ColliderData>&) { return false; }

bool BaseItem::PlaceOnPlatform(Engine::Vector2, BaseItem*, const Engine::Transform*, bool, bool) { return false; }

float BaseItem::CalculatePlaceAngle(const BaseItem* parent) const {
    const ItemData& own = itemData();
    if (parent && parent->itemData().clrChildAngle) return static_cast<float>(parent->itemData().childAngle);
    if (parent && own.parentAngleTyes && own.parentAngles && parent->itemData().canPlaceTypes) {
        const auto& accepted = *parent->itemData().canPlaceTypes;
        for (std::size_t i = 0; i < own.parentAngleTyes->size() && i < own.parentAngles->size(); ++i) {
            if (std::ranges::find(accepted, (*own.parentAngleTyes)[i]) != accepted.end()) {
                return static_cast<float>((*own.parentAngles)[i]);
            }
        }
    }
    return static_cast<float>(own.normalAngle);
}

}  // namespace Game::Component
