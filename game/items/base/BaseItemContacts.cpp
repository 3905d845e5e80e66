#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

namespace {

void SetCollidersBelow(Engine::Transform* node, bool value) {
    for (auto* collider : node->GetGameObject()->GetComponents<Engine::BoxCollider2D>()) collider->SetEnabled(value);
    for (Engine::Transform* child : node->Children()) SetCollidersBelow(child, value);
}

}  // namespace

void BaseItem::SetAllCollidersEnabled(bool value) {
    SetColliderEnabled(value);
    for (const auto& platform : platforms) {
        if (platform) SetCollidersBelow(platform.Get(), value);
    }
    SetChildsColliderEnabled(value);
}

void BaseItem::SetColliderEnabled(bool value) {
    if (coll) coll->SetEnabled(value);
}

void BaseItem::SetChildsColliderEnabled(bool value) {
    for (const auto& child : childItems) {
        if (child) child->SetAllCollidersEnabled(value);
    }
}

}  // namespace Game::Component
