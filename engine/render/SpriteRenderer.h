#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// Draws a sprite with a colour tint.
class SpriteRenderer : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

private:
    Color color;
};

}  // namespace Engine
