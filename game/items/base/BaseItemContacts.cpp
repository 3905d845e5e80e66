/*
 * Keeps the lists of what an item touches while it is dragged: other items, platform areas,
 * component zones and storage boxes. OnZoneEnter and OnZoneExit pick the list by the collider's
 * layer; the helpers then find the owner, skip duplicates, change the list and only afterwards
 * call the hooks. Release handling reads these lists, and ClearColls empties them. PlatformCollsAt
 * builds a list of the same form from a point, for a placement with no drag behind it, and
 * SortCollList puts the frontmost contact first. The remaining methods switch colliders through an
 * item's whole tree.
 */
#include <algorithm>
#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/LayerConst.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

namespace {

constexpr float POINT_QUERY_LENGTH = 15;

// Covers the node itself as well as its descendants at any depth.
void SetCollidersBelow(Engine::Transform* node, bool value) {
    for (auto* collider : node->GetGameObject()->GetComponents<Engine::BoxCollider2D>()) collider->SetEnabled(value);
    for (Engine::Transform* child : node->Children()) SetCollidersBelow(child, value);
}

// The item whose transform is levels above the collider's object.
BaseItem* ItemAbove(const Engine::BoxCollider2D* collider, int levels) {
    Engine::Transform* node = collider->GetTransform();
    // A hierarchy that ends before the wanted level leaves node null, which the callers treat as a
    // collider without an owner.
    for (int i = 0; i < levels && node; ++i) node = node->GetParent();
    return node ? node->GetGameObject()->GetComponent<BaseItem>() : nullptr;
}

// A contact whose collider is gone sorts as if it stood at z 0.
float WorldZ(const ColliderData& contact) { return contact.coll ? contact.coll->GetTransform()->GetPosition().z : 0; }

// Copies of the new contact go to the hooks, as a hook may change the lists.
void EnterItemColls(BaseItem& self, Engine::BoxCollider2D* collider) {
    BaseItem* owner = ItemAbove(collider, 1);
    // Duplicates are judged by owner, so an item with two colliders gets one contact, tied to the
    // collider that arrived first.
    if (!owner || BaseItem::ContainerItemColl(owner, nullptr, nullptr, self.itemColls)) return;
    const ColliderData contact = self.itemColls.emplace_back(collider, owner);
    self.OnItemTriggerEnter(contact);
    owner->OnOtherItemTriggerEnter(&self);
}

void EnterPlatformColls(BaseItem& self, Engine::BoxCollider2D* collider) {
    BaseItem* owner = ItemAbove(collider, 2);
    // Duplicates are judged by collider here, so a platform with several check areas is listed
    // once for each of them. CheckPlatforms needs the particular area to find its surfaces.
    if (!owner || BaseItem::ContainerItemColl(nullptr, nullptr, collider, self.platformColls)) return;
    const ColliderData contact = self.platformColls.emplace_back(collider, owner);
    self.OnPlatformCheckAreaTriggerEnter(contact);
}

void EnterItemCompColls(BaseItem& self, Engine::BoxCollider2D* collider) {
    auto* zone = collider->GetGameObject()->GetComponent<ItemComponentTrigger>();
    if (!zone || BaseItem::ContainerItemColl(nullptr, zone, nullptr, self.itemCompColls)) return;
    const ColliderData contact = self.itemCompColls.emplace_back(collider, zone);
    // The zone's callback runs before the item's own hook, and the contact is already listed when
    // either of them runs.
    if (zone->OnEnterCollision) zone->OnEnterCollision(&self, zone);
    self.OnItemCompTriggerEnter(contact);
}

void ExitItemColls(BaseItem& self, const Engine::BoxCollider2D* collider) {
    // Each pass searches the list from its start, so the hooks may change it in between. A live
    // collider ends the loop after one match; a null one keeps it going until no contact with a
    // lost collider remains.
    while (std::optional<ColliderData> contact = BaseItem::RemoveColl(self.itemColls, collider)) {
        self.OnItemTriggerExit(*contact);
        // The contact can outlive the other item, so its handle is asked again before the call.
        if (BaseItem* other = contact->item.Get()) other->OnOtherItemTriggerExit(&self);
        if (collider) return;
    }
}

void ExitPlatformColls(BaseItem& self, const Engine::BoxCollider2D* collider) {
    while (std::optional<ColliderData> contact = BaseItem::RemoveColl(self.platformColls, collider)) {
        self.OnPlatformCheckAreaTriggerExit(*contact);
        if (collider) return;
    }
}

void ExitItemCompColls(BaseItem& self, const Engine::BoxCollider2D* collider) {
    while (std::optional<ColliderData> contact = BaseItem::RemoveColl(self.itemCompColls, collider)) {
        ItemComponentTrigger* zone = contact->trigger.Get();
        if (zone && zone->OnExitCollision) zone->OnExitCollision(&self, zone);
        self.OnItemCompTriggerExit(*contact);
        if (collider) return;
    }
}

}  // namespace

ColliderData::ColliderData(Engine::BoxCollider2D* collider, BaseItem* owner) : coll(collider), item(owner) {}

// The zone's owner is stored as the contact's item, so code that looks only at the item also works
// for zone contacts.
ColliderData::ColliderData(Engine::BoxCollider2D* collider, ItemComponentTrigger* zone)
    : coll(collider), item(zone ? zone->owner.Get() : nullptr), trigger(zone) {}

void BaseItem::OnZoneEnter(Engine::BoxCollider2D* collider) {
    // Contacts are gathered only during a drag; an item at rest ignores whatever moves into it.
    if (!isDrag || !collider) return;
    using Const::LayerConst;
    switch (collider->GetGameObject()->GetLayer()) {
        case LayerConst::ITEM:
            EnterItemColls(*this, collider);
            return;
        case LayerConst::PLATFORM_CHECK_AREA:
            EnterPlatformColls(*this, collider);
            return;
        case LayerConst::ITEM_COMPONENT:
            EnterItemCompColls(*this, collider);
            return;
        // Only characters track storage boxes. The list holds bare colliders, and no hook is
        // called for them.
        case LayerConst::STORAGE_BOX:
            if (GetScriptType() == Const::ItemScriptTypeConst::CHARACTER &&
                std::find(storageBoxColls.begin(), storageBoxColls.end(), collider) == storageBoxColls.end())
                storageBoxColls.emplace_back(collider);
            return;
        default:
            return;
    }
}

void BaseItem::OnZoneExit(Engine::BoxCollider2D* collider) {
    // Exits outside a drag leave the lists as they are, so contacts held when isDrag turns false
    // can still be used by the release.
    if (!isDrag) return;
    if (!collider) {
        // The partner was destroyed: its layer is unknown, so every contact that lost its collider ends.
        ExitItemColls(*this, nullptr);
        ExitPlatformColls(*this, nullptr);
        ExitItemCompColls(*this, nullptr);
        std::erase_if(storageBoxColls, [](const auto& box) { return !box; });
        return;
    }
    using Const::LayerConst;
    switch (collider->GetGameObject()->GetLayer()) {
        case LayerConst::ITEM:
            ExitItemColls(*this, collider);
            return;
        case LayerConst::PLATFORM_CHECK_AREA:
            ExitPlatformColls(*this, collider);
            return;
        case LayerConst::ITEM_COMPONENT:
            ExitItemCompColls(*this, collider);
            return;
        case LayerConst::STORAGE_BOX:
            std::erase(storageBoxColls, collider);
            return;
        default:
            return;
    }
}

// Item, platform and box contacts vanish silently. Zones still get their exit callback, as a zone
// may have reacted to the entry, but OnItemCompTriggerExit is not called.
void BaseItem::ClearColls() {
    itemColls.clear();
    platformColls.clear();
    storageBoxColls.clear();
    // Taken first, so a callback that starts a new contact does not see the old ones.
    const std::vector<ColliderData> zones = std::exchange(itemCompColls, {});
    for (const ColliderData& contact : zones) {
        ItemComponentTrigger* zone = contact.trigger.Get();
        if (zone && zone->OnExitCollision) zone->OnExitCollision(this, zone);
    }
}

std::vector<ColliderData> BaseItem::PlatformCollsAt(Engine::Vector2 point) {
    std::vector<ColliderData> areas;
    const auto hits =
        Engine::Physics2D::RaycastAll(point, {0, 0}, POINT_QUERY_LENGTH, 1 << Const::LayerConst::PLATFORM_CHECK_AREA);
    for (const Engine::RaycastHit2D& hit : hits) {
        // A check area lies two levels below its platform's item, the same depth that
        // EnterPlatformColls uses.
        BaseItem* owner = hit ? ItemAbove(hit.collider, 2) : nullptr;
        if (owner && !ContainerItemColl(nullptr, nullptr, hit.collider, areas)) areas.emplace_back(hit.collider, owner);
    }
    return areas;
}

// Only the first non-null argument counts, in the order item, trigger, collider. With all three
// null nothing matches, even a contact with empty handles.
bool BaseItem::ContainerItemColl(const BaseItem* item, const ItemComponentTrigger* trigger,
                                 const Engine::BoxCollider2D* collider, const std::vector<ColliderData>& list) {
    return std::any_of(list.begin(), list.end(), [&](const ColliderData& contact) {
        if (item) return contact.item == item;
        if (trigger) return contact.trigger == trigger;
        return collider && contact.coll == collider;
    });
}

// A null collider matches a contact whose collider was destroyed.
std::optional<ColliderData> BaseItem::RemoveColl(std::vector<ColliderData>& list,
                                                 const Engine::BoxCollider2D* collider) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [collider](const ColliderData& contact) { return contact.coll.Get() == collider; });
    if (found == list.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator; the exit hooks then work on this
    // copy.
    ColliderData contact = *found;
    list.erase(found);
    return contact;
}

// Bubble sort from the back: items that need the front come first, and within each group the
// smaller z does. Depths 3, 1, 2 become 1, 3, 2 after the first pass and 1, 2, 3 after the second.
// Equal entries keep their order. The signed count matters, since count - 2 is negative for an
// empty list and the loop must then not run.
void BaseItem::SortCollList(std::vector<ColliderData>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i <= count - 2; ++i) {
        for (int j = count - 2; j >= i; --j) {
            const BaseItem* a = list[j].item.Get();
            const BaseItem* b = list[j + 1].item.Get();
            // An entry whose item is gone is never swapped, so it keeps its place and live entries
            // do not move past it.
            if (!a || !b) continue;
            const bool behind = WorldZ(list[j]) > WorldZ(list[j + 1]);
            // With a in the front group, only a nearer b of the same group may pass it. Otherwise
            // b passes if it belongs to the front group or is nearer.
            const bool swap = a->CollNeedFront() ? b->CollNeedFront() && behind : b->CollNeedFront() || behind;
            if (swap) std::swap(list[j], list[j + 1]);
        }
    }
}

// The flag is inherited: an item standing on a forced-front parent, at any depth, counts as forced
// to the front too.
bool BaseItem::CollNeedFront() const {
    for (const BaseItem* item = this; item; item = item->parentItem.Get()) {
        if (item->archiveData && item->itemData().collForceFront) return true;
    }
    return false;
}

// These hooks do nothing here. On entry the contact is already in its list when they run, and on
// exit it has already been removed.
void BaseItem::OnItemTriggerEnter(const ColliderData&) {}
void BaseItem::OnItemTriggerExit(const ColliderData&) {}
void BaseItem::OnOtherItemTriggerEnter(BaseItem*) {}
void BaseItem::OnOtherItemTriggerExit(BaseItem*) {}
void BaseItem::OnPlatformCheckAreaTriggerEnter(const ColliderData&) {}
void BaseItem::OnPlatformCheckAreaTriggerExit(const ColliderData&) {}
void BaseItem::OnItemCompTriggerEnter(const ColliderData&) {}
void BaseItem::OnItemCompTriggerExit(const ColliderData&) {}

// Together with SetChildsColliderEnabled this recurses through the item's children, their children
// and so on, including the platform colliders of each.
void BaseItem::SetAllCollidersEnabled(bool value) {
    SetColliderEnabled(value);
    SetPlatformColliderEnable(value);
    SetChildsColliderEnabled(value);
}

void BaseItem::SetColliderEnabled(bool value) {
    if (coll) coll->SetEnabled(value);
}

void BaseItem::SetPlatformColliderEnable(bool value) {
    for (const auto& platform : platforms) {
        if (platform) SetCollidersBelow(platform.Get(), value);
    }
}

void BaseItem::SetChildsColliderEnabled(bool value) {
    for (const auto& child : childItems) {
        if (child) child->SetAllCollidersEnabled(value);
    }
}

}  // namespace Game::Component
