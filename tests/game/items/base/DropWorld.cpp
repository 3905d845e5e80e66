#include "tests/game/items/base/DropWorld.h"

#include "game/core/GlobalEventSystem.h"
#include "game/main/GameEvent.h"
#include "game/main/model/SceneModel.h"

namespace TestSupport {

using Game::Component::BaseItem;
using Game::Component::ColliderData;
using Game::Component::DepthType;
using Game::Component::ItemComponentTrigger;
using Game::Core::EventObjectHandler;
using Game::Core::GlobalEventSystem;
using Game::Main::Event::GameEvent;

namespace {

constexpr int ZONE_LAYER = 12;

BaseItem::AttachType AttachTypeOf(ItemComponentTrigger::Type type) {
    using Type = ItemComponentTrigger::Type;
    switch (type) {
        case Type::Face:
            return BaseItem::AttachType::PutFace;
        case Type::Head:
            return BaseItem::AttachType::PutHead;
        case Type::Body:
            return BaseItem::AttachType::PutBody;
        case Type::LeftHand:
            return BaseItem::AttachType::LeftHandTake;
        default:
            return BaseItem::AttachType::RightHandTake;
    }
}

std::string NameOf(ItemComponentTrigger::Type type) {
    using Type = ItemComponentTrigger::Type;
    switch (type) {
        case Type::Face:
            return "Face";
        case Type::Head:
            return "Head";
        case Type::Body:
            return "Body";
        case Type::LeftHand:
            return "LeftHand";
        case Type::RightHand:
            return "RightHand";
        case Type::Mouth:
            return "Mouth";
        default:
            return "other";
    }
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

void DropWorld::Register(BaseItem* item, const std::string& kindId, float x, float y) {
    const ItemData* kind = Game::Main::Model::SceneModel::Instance()->GetItemData(kindId);
    ASSERT_NE(kind, nullptr) << kindId;
    item->Init(BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, false));
    item->archiveData->index = GetScene()->GenerateIndex();
    GetScene()->AttachItemToLayer(item, Scene::LAYER_SCENE);
    item->SetLocalScale(1, 1);
    item->SetPosition(x, y);
    GetScene()->AddItem(item);
}

ItemComponentTrigger* DropWorld::AddZone(BaseItem* owner, ZoneType type, bool givesAnchor) {
    Engine::GameObject* object = Engine::GameObject::Create(NameOf(type), owner->model.Get());
    object->SetLayer(ZONE_LAYER);
    object->AddComponent<Engine::BoxCollider2D>();
    auto* zone = object->AddComponent<ItemComponentTrigger>();
    const std::string name = NameOf(type);
    zone->Init(
        owner, type, nullptr, [this](BaseItem*, ItemComponentTrigger*) { ++zoneExits; },
        [this, owner, type, name, givesAnchor](BaseItem* item, ItemComponentTrigger* self) -> Engine::Transform* {
            zoneCalls.push_back((givesAnchor ? "attach " : "refuse ") + name);
            if (!givesAnchor) return nullptr;
            item->SetParent(self->GetTransform());
            owner->AttachItem(item, DepthType::Front, AttachTypeOf(type), false);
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
