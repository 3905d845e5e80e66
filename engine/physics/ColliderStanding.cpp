#include "engine/physics/ColliderStanding.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ColliderStanding ColliderStanding::Of(const BoxCollider2D& collider) {
    if (!collider.IsActiveAndEnabled()) return {};
    const Body2D* body = Body2D::Of(*collider.GetGameObject());
    return {true, collider.isTrigger, body ? body->GetGameObject()->GetInstanceId() : 0};
}

bool ColliderStanding::CanPairWith(const ColliderStanding& other) const {
    // Two static colliders have equal ids, so differing ids also mean at least one body.
    return counts && other.counts && (trigger || other.trigger) && bodyId != other.bodyId;
}

}  // namespace Engine
