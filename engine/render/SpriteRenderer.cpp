/*
 * Loads a sprite renderer's sprite, tint and shader from template fields, and works out the world
 * box its sprite covers. The box follows the transform at the time of the call; nothing is cached.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

void SpriteRenderer::ReadFields(const TemplateFields& fields) {
    sprite = fields.GetAsset<Sprite>("sprite");
    color = fields.GetColor("color", color);
    // Returns early, so any field added later has to be read above this line.
    if (!fields.Has("shader")) return;
    std::string shaderName = fields.GetString("shader", "");
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Warning("sprite renderer: unknown shader \"" + shaderName + "\"");
        return;
    }
    material.SetShader(std::move(shader));
}

SpriteRenderer::Bounds SpriteRenderer::GetBounds() const {
    const Transform& transform = *GetTransform();
    const Vector2 origin = transform.GetPosition().XY();
    if (!sprite) return {origin, origin};
    const Vector2 size = sprite->GetSize();
    // The pivot is a fraction of the size: with a pivot of 0.5 and a width of 2, the sprite runs
    // from -1 to 1.
    const float left = -sprite->pivot.x * size.x;
    const float bottom = -sprite->pivot.y * size.y;
    // Starts the box at a real corner, since starting at zero would pull in the world origin. All
    // four corners are needed because rotation can make any of them the outermost.
    const Vector2 first = transform.TransformPoint({left, bottom, 0}).XY();
    Bounds bounds{first, first};
    for (Vector2 corner :
         {Vector2{left + size.x, bottom}, Vector2{left, bottom + size.y}, Vector2{left + size.x, bottom + size.y}}) {
        const Vector2 world = transform.TransformPoint({corner.x, corner.y, 0}).XY();
        bounds.min = {std::min(bounds.min.x, world.x), std::min(bounds.min.y, world.y)};
        bounds.max = {std::max(bounds.max.x, world.x), std::max(bounds.max.y, world.y)};
    }
    return bounds;
}

}  // namespace Engine
