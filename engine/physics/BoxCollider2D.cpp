#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/TemplateFields.h"

namespace Engine {

void BoxCollider2D::ReadFields(const TemplateFields& fields) {
    offset = fields.GetVector2("offset", offset);
    size = fields.GetVector2("size", size);
    isTrigger = fields.GetBool("isTrigger", isTrigger);
}

}  // namespace Engine
