#include "engine/physics/ColliderStanding.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ColliderStanding ColliderStanding::Of(const BoxCollider2D& collider) {
    // The object's flag first, whatever the collider's own: asking leaves it clean, so its next change
    // is reported again.
    bool active = collider.GetGameObject()->IsActiveInHierarchy();
    if (!active || !collider.IsActiveAndEnabled()) return {};
    const Body2D* body = Body2D::Of(*collider.GetGameObject());
    return {true, collider.IsTrigger(), body ? body->GetGameObject()->GetInstanceId() : 0};
}

bool ColliderStanding::CanPairWith(const ColliderStanding& other) const {
    // Two static colliders have equal ids, so differing ids also mean at least one body.
    return counts && other.counts && (trigger || other.trigger) && bodyId != other.bodyId;
}

}  // namespace Engine
