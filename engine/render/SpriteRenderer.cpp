#include "engine/render/SpriteRenderer.h"

#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"

namespace Engine {

void SpriteRenderer::ReadFields(const TemplateFields& fields) {
    sprite = fields.GetAsset<Sprite>("sprite");
    color = fields.GetColor("color", color);
    if (!fields.Has("shader")) return;
    std::string shaderName = fields.GetString("shader", "");
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Warning("sprite renderer: unknown shader \"" + shaderName + "\"");
        return;
    }
    material.SetShader(std::move(shader));
}

}  // namespace Engine
