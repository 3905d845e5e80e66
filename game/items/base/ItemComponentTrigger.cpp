/*
 * Turns a leg zone's contacts with item colliders into the owner's callbacks. Init stores the zone
 * type and the callbacks; both contact hooks then ask LegContactItem which item was touched and
 * report it together with this zone. A contact before Init reports nothing, as the type is still
 * Default.
 */
#include "game/items/base/ItemComponentTrigger.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/core/const/LayerConst.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

void ItemComponentTrigger::Init(BaseItem* zoneOwner, Type zoneType, Callback onEnterColl, Callback onExitColl,
                                AttachCallback onAttachItem) {
    owner = zoneOwner;
    type = zoneType;
    OnEnterCollision = std::move(onEnterColl);
    OnExitCollision = std::move(onExitColl);
    OnAttachItem = std::move(onAttachItem);
}

void ItemComponentTrigger::OnZoneEnter(Engine::BoxCollider2D* collider) {
    BaseItem* item = LegContactItem(collider);
    // Calling an empty std::function throws, so a zone without this callback stays quiet.
    if (item && OnEnterCollision) OnEnterCollision(item, this);
}

void ItemComponentTrigger::OnZoneExit(Engine::BoxCollider2D* collider) {
    BaseItem* item = LegContactItem(collider);
    if (item && OnExitCollision) OnExitCollision(item, this);
}

BaseItem* ItemComponentTrigger::LegContactItem(Engine::BoxCollider2D* collider) const {
    if (type != Type::LeftLeg && type != Type::RightLeg) return nullptr;
    // A destroyed partner leaves no item to report.
    if (!collider || collider->GetGameObject()->GetLayer() != Const::LayerConst::ITEM) return nullptr;
    // The item component is looked up on the parent of the collider's object, so a collider
    // without a parent reports nothing.
    Engine::Transform* parent = collider->GetTransform()->GetParent();
    return parent ? parent->GetGameObject()->GetComponent<BaseItem>() : nullptr;
}

}  // namespace Game::Component
