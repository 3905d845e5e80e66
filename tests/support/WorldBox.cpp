/*
 * Takes a collider's four corners to world space and keeps their extremes, which also holds for a
 * turned object.
 */
#include "tests/support/WorldBox.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace TestSupport {

WorldBox WorldBoxOf(const Engine::BoxCollider2D& collider) {
    const Engine::Vector2 offset = collider.GetOffset();
    const Engine::Vector2 half = collider.GetSize() * 0.5f;
    // Starts inside out, so that the first corner replaces both ends.
    WorldBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const float u : {-1.0f, 1.0f}) {
        for (const float v : {-1.0f, 1.0f}) {
            // An offset of (1, 0) and a size of (2, 4) give local corners at x 0 and 2, y -2 and
            // 2.
            const Engine::Vector2 corner =
                collider.GetTransform()->TransformPoint({offset.x + u * half.x, offset.y + v * half.y, 0}).XY();
            box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
            box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
        }
    }
    return box;
}

}  // namespace TestSupport
