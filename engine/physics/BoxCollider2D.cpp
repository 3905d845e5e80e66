#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/TemplateFields.h"
#include "engine/physics/ColliderTree.h"

namespace Engine {

BoxCollider2D::~BoxCollider2D() { ColliderTree::Remove(this); }

void BoxCollider2D::OnCreate() { ColliderTree::Add(this); }

void BoxCollider2D::ReadFields(const TemplateFields& fields) {
    offset = fields.GetVector2("offset", offset);
    size = fields.GetVector2("size", size);
    isTrigger = fields.GetBool("isTrigger", isTrigger);
}

}  // namespace Engine
