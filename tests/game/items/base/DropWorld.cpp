/*
 * Sets up drop scenes and gives item owners trigger zones whose callbacks attach or refuse what is
 * dropped on them. BuildDropScene has to run first; AddZone then builds a zone under an owner's
 * model, and the contact helpers make the collider records a drag would collect. The zone
 * callbacks write to zoneCalls and zoneExits, which tests read afterwards.
 */
#include "tests/game/items/base/DropWorld.h"

#include <algorithm>

#include "game/core/const/LayerConst.h"

namespace TestSupport {

using Game::Component::BaseItem;
using Game::Component::ColliderData;
using Game::Component::DepthType;
using Game::Component::ItemComponentTrigger;

namespace {

// The name of a zone of each type and how it attaches what it takes.
struct ZoneKind {
    ItemComponentTrigger::Type type;
    const char* name;
    BaseItem::AttachType attachType;
};

// The type must have a row in the table, because the search result is dereferenced without an end
// check. The table is static, so the returned reference stays valid.
const ZoneKind& KindOf(ItemComponentTrigger::Type type) {
    using Type = ItemComponentTrigger::Type;
    using Attach = BaseItem::AttachType;
    static constexpr ZoneKind kinds[] = {{Type::Face, "Face", Attach::PutFace},
                                         {Type::Head, "Head", Attach::PutHead},
                                         {Type::Body, "Body", Attach::PutBody},
                                         {Type::LeftHand, "LeftHand", Attach::LeftHandTake},
                                         {Type::RightHand, "RightHand", Attach::RightHandTake},
                                         {Type::Mouth, "Mouth", Attach::None}};
    return *std::ranges::find(kinds, type, &ZoneKind::type);
}

Engine::BoxCollider2D* ColliderOf(Engine::Component* component) {
    return component->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
}

}  // namespace

void DropWorld::BuildDropScene(const Json& sceneItems) {
    BuildTouchScene(sceneItems);
    // Created only once the scene is built; a second call replaces the earlier object.
    removals.emplace();
}

ItemComponentTrigger* DropWorld::AddZone(BaseItem* owner, ZoneType type, bool givesAnchor) {
    const ZoneKind& kind = KindOf(type);
    Engine::GameObject* object = Engine::GameObject::Create(kind.name, owner->model.Get());
    object->SetLayer(Game::Const::LayerConst::ITEM_COMPONENT);
    object->AddComponent<Engine::BoxCollider2D>();
    auto* zone = object->AddComponent<ItemComponentTrigger>();
    const std::string name = kind.name;
    // The callbacks hold raw pointers to this fixture and the owner, so both must outlive the
    // zone's use.
    zone->Init(
        owner, type, nullptr, [this](BaseItem*, ItemComponentTrigger*) { ++zoneExits; },
        [this, owner, attachType = kind.attachType, name, givesAnchor](
            BaseItem* item, ItemComponentTrigger* self) -> Engine::Transform* {
            // Logged before the decision, so refusals are recorded too.
            zoneCalls.push_back((givesAnchor ? "attach " : "refuse ") + name);
            if (!givesAnchor) return nullptr;
            // Parented to the zone first, then attached to the owner, so the item hangs at the
            // zone while the owner keeps the record of it.
            item->SetParent(self->GetTransform());
            owner->AttachItem(item, DepthType::Front, attachType, false);
            return self->GetTransform();
        });
    return zone;
}

ColliderData DropWorld::ZoneContact(ItemComponentTrigger* zone) { return {ColliderOf(zone), zone}; }

ColliderData DropWorld::ModelContact(BaseItem* other) { return {other->coll.Get(), other}; }

// The platform must have at least one area, since the first is taken unchecked.
ColliderData DropWorld::AreaContact(BaseItem* platform) {
    return {ColliderOf(platform->platforms.front().Get()), platform};
}

}  // namespace TestSupport
