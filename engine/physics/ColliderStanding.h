#pragma once

#include <cstdint>

namespace Engine {

class BoxCollider2D;

// What decides whether a collider may take part in a contact, apart from where it is. The contact step
// reads it for the colliders that reported a change and compares.
struct ColliderStanding {
    // Enabled on an active object and not being destroyed.
    bool counts = false;
    bool trigger = false;
    // The instance id of its body's object; 0 for a static collider.
    uint64_t bodyId = 0;

    static ColliderStanding Of(const BoxCollider2D& collider);

    // Both count, at least one is a trigger, at least one has a body and the bodies differ.
    bool CanPairWith(const ColliderStanding& other) const;

    friend bool operator==(const ColliderStanding&, const ColliderStanding&) = default;
};

}  // namespace Engine
