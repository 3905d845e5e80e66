#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class BoxCollider2D;

struct RaycastHit2D {
    // Valid until the end of the frame, as any object is.
    BoxCollider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

// 2D queries against the current world's box colliders, seeing transforms as they are at the
// call. Every query takes triggers, skips disabled colliders and inactive objects and keeps the
// colliders whose object's layer is in the mask (bit 1 << layer). Hits come nearest first, equal
// distances by smaller world z (nearer the viewer), then by creation order.
class Physics2D {
public:
    // The first hit of RaycastAll; no collider when nothing is hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    // Every collider the ray meets within distance, once, at its entry point; a collider holding
    // the origin is a hit at distance 0 there. A zero direction asks for the colliders under the
    // origin (edges included).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask);
    // With a zero direction or distance: every collider overlapping the box (angle in degrees),
    // hit at its point nearest the box's centre. Moving box casts are not supported.
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 center, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask);
};

}  // namespace Engine
