#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace Engine {

// A box in world space: its centre and the world images of its two half edges. Rotation, scale
// and mirroring keep the edges perpendicular; a rotated child of a non-uniformly scaled parent
// skews them, and every test below holds for that parallelogram too. A box without area (zero
// size or scale) contains and meets nothing.
struct OrientedBox {
    Vector2 center;
    Vector2 halfX;
    Vector2 halfY;

    // Angle in degrees.
    static OrientedBox FromCenter(Vector2 center, Vector2 size, float angle);

    // Boundary included.
    bool Contains(Vector2 point) const;
    // Distance along the unit direction at which the ray enters the box: 0 when it starts inside,
    // nothing when it enters farther than maxDistance or not at all.
    std::optional<float> RayEntry(Vector2 origin, Vector2 unitDirection, float maxDistance) const;
    // Touching counts as overlapping.
    bool Overlaps(const OrientedBox& other) const;
    Vector2 ClosestPoint(Vector2 point) const;
    // The axis-aligned box around it.
    Vector2 Lower() const;
    Vector2 Upper() const;

    friend bool operator==(const OrientedBox&, const OrientedBox&) = default;

private:
    bool HasArea() const;
    // The point as multiples of halfX and halfY from the centre; a point of the box lies in [-1, 1]^2.
    Vector2 ToLocal(Vector2 point) const;
    Vector2 ToLocalDirection(Vector2 direction) const;
    Vector2 Extent() const;
};

}  // namespace Engine
