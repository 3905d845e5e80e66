/*
 * Answers point, ray, overlap and nearest-point questions about a parallelogram given by its
 * centre and two half edges. The point and ray tests convert to box units, where the shape is the
 * square from -1 to 1, while the overlap test stays in world space and projects onto edge normals.
 * The conversion divides by the cross product of the half edges, so callers must rule out a box
 * without area first.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Relative slack on the box's edges, so a point computed to lie on a rotated edge still counts.
constexpr float EDGE_TOLERANCE = 1e-5f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

Vector2 ClosestOnSegment(Vector2 from, Vector2 to, Vector2 point) {
    Vector2 edge = to - from;
    float lengthSquared = Dot(edge, edge);
    // A zero-length edge would divide by zero, so its start point is the answer. The clamp keeps
    // the result between the ends.
    float t = lengthSquared == 0 ? 0 : std::clamp(Dot(point - from, edge) / lengthSquared, 0.0f, 1.0f);
    return from + edge * t;
}

float DistanceSquared(Vector2 a, Vector2 b) { return Dot(a - b, a - b); }

}  // namespace

OrientedBox OrientedBox::FromCenter(Vector2 center, Vector2 size, float angle) {
    float radians = angle * std::numbers::pi_v<float> / 180.0f;
    Vector2 axis{std::cos(radians), std::sin(radians)};
    // Size (4, 2) at 90 degrees gives halfX near (0, 2) and halfY near (-1, 0).
    return {center, axis * (size.x / 2), Perpendicular(axis) * (size.y / 2)};
}

bool OrientedBox::HasArea() const { return Cross(halfX, halfY) != 0; }

Vector2 OrientedBox::ToLocal(Vector2 point) const { return ToLocalDirection(point - center); }

Vector2 OrientedBox::ToLocalDirection(Vector2 direction) const {
    float determinant = Cross(halfX, halfY);
    // Solves direction = x * halfX + y * halfY by Cramer's rule. With halfX (2, 0), halfY (0, 1)
    // and direction (4, 1) the determinant is 2 and the result (2, 1).
    return {Cross(direction, halfY) / determinant, Cross(halfX, direction) / determinant};
}

bool OrientedBox::Contains(Vector2 point) const {
    if (!HasArea()) return false;
    Vector2 local = ToLocal(point);
    return std::fabs(local.x) <= 1 + EDGE_TOLERANCE && std::fabs(local.y) <= 1 + EDGE_TOLERANCE;
}

std::optional<float> OrientedBox::RayEntry(Vector2 origin, Vector2 unitDirection, float maxDistance) const {
    if (!HasArea()) return std::nullopt;
    Vector2 start = ToLocal(origin);
    // Not normalised again in box units, so enter and exit remain world distances along the ray.
    Vector2 step = ToLocalDirection(unitDirection);
    float enter = 0;
    float exit = maxDistance;
    // Slab test in box units: the ray is inside the box while it is inside both slabs.
    for (auto [position, speed] : {std::array{start.x, step.x}, std::array{start.y, step.y}}) {
        // A ray parallel to this slab never crosses its edges: it misses if it starts outside,
        // otherwise the slab sets no limit.
        if (speed == 0) {
            if (std::fabs(position) > 1 + EDGE_TOLERANCE) return std::nullopt;
            continue;
        }
        float first = (-1 - EDGE_TOLERANCE - position) / speed;
        float second = (1 + EDGE_TOLERANCE - position) / speed;
        // A negative speed meets the far edge first, hence min and max. Position -3 at speed 1
        // enters near 2 and leaves near 4.
        enter = std::max(enter, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    if (enter > exit) return std::nullopt;
    return enter;
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    if (!HasArea() || !other.HasArea()) return false;
    // Two convex shapes are apart exactly when some edge normal of either separates them.
    for (Vector2 axis :
         {Perpendicular(halfX), Perpendicular(halfY), Perpendicular(other.halfX), Perpendicular(other.halfY)}) {
        float gap = std::fabs(Dot(axis, other.center - center));
        float reach = std::fabs(Dot(axis, halfX)) + std::fabs(Dot(axis, halfY)) + std::fabs(Dot(axis, other.halfX)) +
                      std::fabs(Dot(axis, other.halfY));
        // The axes are not unit length, but gap and reach both grow with that length, so the
        // comparison holds.
        if (gap > reach * (1 + EDGE_TOLERANCE)) return false;
    }
    return true;
}

Vector2 OrientedBox::ClosestPoint(Vector2 point) const {
    if (Contains(point)) return point;
    std::array corners{center - halfX - halfY, center + halfX - halfY, center + halfX + halfY, center - halfX + halfY};
    Vector2 closest = corners[0];
    for (size_t i = 0; i < corners.size(); ++i) {
        // The corners run around the outline, so neighbours share an edge, and the modulo joins
        // the last to the first.
        Vector2 candidate = ClosestOnSegment(corners[i], corners[(i + 1) % corners.size()], point);
        if (DistanceSquared(candidate, point) < DistanceSquared(closest, point)) closest = candidate;
    }
    return closest;
}

Vector2 OrientedBox::Extent() const {
    // Corners lie at plus or minus halfX plus or minus halfY, so the farthest reach on each world
    // axis is the sum of absolute values.
    return {std::fabs(halfX.x) + std::fabs(halfY.x), std::fabs(halfX.y) + std::fabs(halfY.y)};
}

Vector2 OrientedBox::Lower() const { return center - Extent(); }

Vector2 OrientedBox::Upper() const { return center + Extent(); }

}  // namespace Engine
