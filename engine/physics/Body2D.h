#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Engine {

// Marks a kinematic body: the colliders on its object and below it move as one
// and take part in contacts with the static world.
class Body2D : public Component {
public:
    Body2D() = default;
    Body2D(const Body2D&) = default;
    ~Body2D() override;

    void OnCreate() override;
    void OnStandingChanged() override;

    // The body of colliders on the object: the one on it or on its nearest ancestor; null when static.
    static Body2D* Of(const GameObject& object);
    // Bodies created or marked for destroy so far: either may give the colliders below another body,
    // and they are rare, so the contact step then looks at every collider again.
    static uint64_t ChangeCount() { return changeCount; }

private:
    // The bodies by object, so the contact step's look at a collider asks a table instead of casting
    // every component above it.
    static std::unordered_multimap<const GameObject*, Body2D*>& Placed();
    static inline uint64_t changeCount = 0;
};

}  // namespace Engine
