#pragma once

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"

namespace Game::Component {

class BaseItem;
class ItemComponentTrigger;

// One contact of a dragged item: the other collider and the item, or trigger zone, it belongs to.
struct ColliderData {
    ColliderData(Engine::BoxCollider2D* collider, BaseItem* owner);
    ColliderData(Engine::BoxCollider2D* collider, ItemComponentTrigger* zone);

    Engine::Ref<Engine::BoxCollider2D> coll;
    Engine::Ref<BaseItem> item;
    Engine::Ref<ItemComponentTrigger> trigger;
};

}  // namespace Game::Component
