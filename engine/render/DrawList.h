#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

namespace Engine {

// A corner of a drawn shape: its world position and where it samples the
// texture (0..1 of the texture's size, v from the top row).
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
};

// One renderer's shape for this frame, ready for any backend.
struct DrawItem {
    // Null: a solid shape in the colour.
    std::shared_ptr<Texture> texture;
    // A sprite is one quad: bottom left, bottom right, top right, top left of the shown rect.
    std::vector<DrawVertex> vertices;
    // Triangles, three vertex indices each.
    std::vector<int> indices;
    // Multiplies each texel (after greying).
    Color color;
    // Texels become their luminance before the colour applies.
    bool grey = false;
    float z = 0;
    // The renderer's instance id: its creation order.
    uint64_t order = 0;
};

// Far first, near last: the order a painter draws in.
using DrawList = std::vector<DrawItem>;

}  // namespace Engine
