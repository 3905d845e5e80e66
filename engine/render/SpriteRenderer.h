#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

// Draws a sprite with a colour tint through its own material.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Material& GetMaterial() { return material; }
    // The world box around the whole sprite as placed by the transform; no size at the node without a sprite.
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 GetSize() const { return max - min; }
    };
    Bounds GetBounds() const;
    const Material& GetMaterial() const { return material; }

    // "sprite": {"asset": ...}, "color": [r, g, b, a], "shader": a name (an unknown one keeps the shader).
    void ReadFields(const TemplateFields& fields) override;

private:
    std::shared_ptr<Sprite> sprite;
    Color color;
    Material material;
};

}  // namespace Engine
