#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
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

// A rectangle in screen pixels, origin bottom left.
struct ScreenRect {
    Vector2 min;
    Vector2 max;
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    ScreenRect Intersect(const ScreenRect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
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
    // Interface items inside scroll views: only what lies in here is drawn. None: all of it.
    std::optional<ScreenRect> clip;
    // The renderer's instance id: its creation order.
    uint64_t order = 0;
};

// Far first, near last: the order a painter draws in.
using DrawList = std::vector<DrawItem>;

}  // namespace Engine
