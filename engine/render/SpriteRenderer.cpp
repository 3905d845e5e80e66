#include "engine/render/SpriteRenderer.h"

#include "engine/assets/TemplateFields.h"

namespace Engine {

void SpriteRenderer::ReadFields(const TemplateFields& fields) {
    sprite = fields.GetAsset<Sprite>("sprite");
    color = fields.GetColor("color", color);
}

}  // namespace Engine
