/*
 * Keeps a box collider's shape and its entry in the collider tree in step: creation adds it,
 * destruction removes it, and the setters report through Change.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/TemplateFields.h"
#include "engine/physics/ColliderTree.h"
#include "engine/scene/GameObject.h"

namespace Engine {

BoxCollider2D::~BoxCollider2D() { ColliderTree::Remove(this); }

void BoxCollider2D::OnCreate() {
    GetGameObject()->WatchPlacement();
    ColliderTree::Add(this);
}

void BoxCollider2D::OnStandingChanged() { ColliderTree::MarkChanged(this); }

void BoxCollider2D::ReadFields(const TemplateFields& fields) {
    offset = fields.GetVector2("offset", offset);
    size = fields.GetVector2("size", size);
    trigger = fields.GetBool("isTrigger", trigger);
}

void BoxCollider2D::SetOffset(Vector2 value) { Change(offset, value); }

void BoxCollider2D::SetSize(Vector2 value) { Change(size, value); }

void BoxCollider2D::SetTrigger(bool value) { Change(trigger, value); }

template <typename T>
void BoxCollider2D::Change(T& field, T value) {
    // Spares the tree a needless sync: SetSize({1, 1}) on a default collider stops here.
    if (value == field) return;
    field = value;
    // Ignored before OnCreate; Add then reads the shape as it stands.
    ColliderTree::MarkChanged(this);
}

}  // namespace Engine
