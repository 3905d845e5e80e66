#include "tests/game/items/base/DropWorld.h"

#include <algorithm>

#include "game/core/GlobalEventSystem.h"
#include "game/core/const/LayerConst.h"
#include "game/main/GameEvent.h"

namespace TestSupport {

using Game::Component::BaseItem;
using Game::Component::ColliderData;
using Game::Component::DepthType;
using Game::Component::ItemComponentTrigger;
using Game::Core::EventObjectHandler;
using Game::Core::GlobalEventSystem;
using Game::Main::Event::GameEvent;

namespace {

// The name of a zone of each type and how it attaches what it takes.
struct ZoneKind {
    ItemComponentTrigger::Type type;
    const char* name;
    BaseItem::AttachType attachType;
};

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

DropWorld::~DropWorld() {
    if (removalsBound)
        GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, EventObjectHandler(this, &DropWorld::OnRemoveItem));
}

void DropWorld::BuildDropScene(const Json& sceneItems) {
    BuildTouchScene(sceneItems);
    removalsBound = GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, EventObjectHandler(this, &DropWorld::OnRemoveItem));
}

void DropWorld::OnRemoveItem(Game::Core::BaseEvent& evt) {
    GetScene()->RemoveItem(GetScene()->GetItem(evt.parameters.AsUInt()), true);
}

ItemComponentTrigger* DropWorld::AddZone(BaseItem* owner, ZoneType type, bool givesAnchor) {
    const ZoneKind& kind = KindOf(type);
    Engine::GameObject* object = Engine::GameObject::Create(kind.name, owner->model.Get());
    object->SetLayer(Game::Const::LayerConst::ITEM_COMPONENT);
    object->AddComponent<Engine::BoxCollider2D>();
    auto* zone = object->AddComponent<ItemComponentTrigger>();
    const std::string name = kind.name;
    zone->Init(
        owner, type, nullptr, [this](BaseItem*, ItemComponentTrigger*) { ++zoneExits; },
        [this, owner, attachType = kind.attachType, name, givesAnchor](
            BaseItem* item, ItemComponentTrigger* self) -> Engine::Transform* {
            zoneCalls.push_back((givesAnchor ? "attach " : "refuse ") + name);
            if (!givesAnchor) return nullptr;
            item->SetParent(self->GetTransform());
            owner->AttachItem(item, DepthType::Front, attachType, false);
            return self->GetTransform();
        });
    return zone;
}

ColliderData DropWorld::ZoneContact(ItemComponentTrigger* zone) { return {ColliderOf(zone), zone}; }

ColliderData DropWorld::ModelContact(BaseItem* other) { return {other->coll.Get(), other}; }

ColliderData DropWorld::AreaContact(BaseItem* platform) {
    return {ColliderOf(platform->platforms.front().Get()), platform};
}

DropWorld::Json DropWorld::PlatformArea(float y, float width, bool withPoint) {
    const Json surface = {{"name", "Surface"},
                          {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {width, 0.1}}}}}}}};
    const Json point = {{"name", "Point"}};
    return {{"name", "Platform"},
            {"transform", {{"position", {0, y, 0}}}},
            {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {width, 1}}, {"isTrigger", true}}}}}},
            {"children", Json::array({withPoint ? point : surface})}};
}

}  // namespace TestSupport
