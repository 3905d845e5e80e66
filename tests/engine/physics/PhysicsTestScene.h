/*
 * Builds small scenes for the physics tests and reduces query results to names. MakeBox creates
 * the object, places it through Place and adds the collider; Names and NamesAt turn hits back into
 * the names given there, in hit order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"

namespace Engine::PhysicsTest {

struct Placement {
    Vector3 position{};
    float rotation = 0;
    Vector3 scale{1, 1, 1};
};

struct BoxShape {
    Vector2 size{1, 1};
    Vector2 offset{};
};

inline void Place(GameObject* object, const Placement& placement) {
    object->GetTransform()->SetLocalPosition(placement.position);
    object->GetTransform()->SetLocalRotationZ(placement.rotation);
    object->GetTransform()->SetLocalScale(placement.scale);
}

// An object with one box collider, on the given layer, under the parent when one is given.
inline BoxCollider2D* MakeBox(const std::string& name, const Placement& placement, const BoxShape& shape = {},
                              int layer = 0, GameObject* parent = nullptr) {
    // The parent is set before Place runs, and the placement is local to that parent.
    GameObject* object = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
    Place(object, placement);
    object->SetLayer(layer);
    auto* collider = object->AddComponent<BoxCollider2D>();
    collider->SetSize(shape.size);
    collider->SetOffset(shape.offset);
    return collider;
}

// The collider's world box, worked out from its transform as the engine is meant to.
inline OrientedBox WorldBox(const BoxCollider2D& box) {
    const Transform* t = box.GetTransform();
    Vector2 offset = box.GetOffset();
    Vector2 size = box.GetSize();
    Vector3 center = t->TransformPoint({offset.x, offset.y, 0});
    // Half axes are transformed as points and the centre is subtracted, which cancels the
    // translation but keeps mirroring and skew. A 2 by 2 box turned by 45 degrees under a parent
    // stretched to x = 2 gets (1.41, 0.71) and (-1.41, 0.71), which are not perpendicular.
    Vector3 right = t->TransformPoint({offset.x + size.x / 2, offset.y, 0});
    Vector3 up = t->TransformPoint({offset.x, offset.y + size.y / 2, 0});
    return {center.XY(), right.XY() - center.XY(), up.XY() - center.XY()};
}

inline std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    // Goes through the collider to its object, so call this while the hit objects still exist.
    for (const RaycastHit2D& hit : hits) names.push_back(hit.collider->GetGameObject()->GetName());
    return names;
}

inline std::vector<std::string> NamesAt(Vector2 point, int layerMask = -1) {
    return Names(Physics2D::RaycastAll(point, {0, 0}, 15, layerMask));
}

}  // namespace Engine::PhysicsTest
