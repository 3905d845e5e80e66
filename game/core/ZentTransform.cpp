/*
 * Changes one or two parts of a position, scale or colour by reading the whole value, swapping the
 * wanted parts and writing the whole value back. The calls keep no state of their own, so each one
 * starts from the object's current value. A null pointer is caught before the first read.
 */
#include "game/core/ZentTransform.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Game::Zent {

using Engine::Transform;
using Engine::Vector3;

void ZentTransform::SetObjectActive(Transform* transform, bool active) {
    if (transform) transform->GetGameObject()->SetActive(active);
}

// This and SetZ go through the GetPosition pair, while the SetLocal methods use the local one; the
// two must not be mixed, as a parent can make them differ.
void ZentTransform::SetY(Transform* transform, float y) {
    if (!transform) return;
    Vector3 position = transform->GetPosition();
    transform->SetPosition({position.x, y, position.z});
}

void ZentTransform::SetZ(Transform* transform, float z) {
    if (!transform) return;
    Vector3 position = transform->GetPosition();
    transform->SetPosition({position.x, position.y, z});
}

void ZentTransform::SetLocalX(Transform* transform, float x) {
    if (!transform) return;
    Vector3 position = transform->GetLocalPosition();
    // From a local position of (3, 4, 5), an x of 10 writes (10, 4, 5).
    transform->SetLocalPosition({x, position.y, position.z});
}

void ZentTransform::SetLocalY(Transform* transform, float y) {
    if (!transform) return;
    Vector3 position = transform->GetLocalPosition();
    transform->SetLocalPosition({position.x, y, position.z});
}

void ZentTransform::SetLocalZ(Transform* transform, float z) {
    if (!transform) return;
    Vector3 position = transform->GetLocalPosition();
    transform->SetLocalPosition({position.x, position.y, z});
}

void ZentTransform::SetLocalXY(Transform* transform, float x, float y) {
    if (!transform) return;
    transform->SetLocalPosition({x, y, transform->GetLocalPosition().z});
}

// Needs no null test of its own, since the overload it forwards to makes one.
void ZentTransform::SetLocalXY(Transform* transform, Engine::Vector2 point) { SetLocalXY(transform, point.x, point.y); }

void ZentTransform::SetLocalXYZ(Transform* transform, float x, float y, float z) {
    // All three parts are replaced, so nothing has to be read first.
    if (transform) transform->SetLocalPosition({x, y, z});
}

void ZentTransform::SetLocalScaleX(Transform* transform, float x) {
    if (!transform) return;
    Vector3 scale = transform->GetLocalScale();
    transform->SetLocalScale({x, scale.y, scale.z});
}

void ZentTransform::SetLocalScaleXY(Transform* transform, float x, float y) {
    if (!transform) return;
    transform->SetLocalScale({x, y, transform->GetLocalScale().z});
}

void ZentTransform::SetLocalRotationZ(Transform* transform, float degrees) {
    if (transform) transform->SetLocalRotationZ(degrees);
}

void ZentTransform::SetSpriteAlpha(Engine::SpriteRenderer* renderer, float alpha) {
    if (!renderer) return;
    Engine::Color color = renderer->GetColor();
    // Only the copy changes here; the sprite keeps its old alpha until SetColor below.
    color.a = alpha;
    renderer->SetColor(color);
}

}  // namespace Game::Zent
