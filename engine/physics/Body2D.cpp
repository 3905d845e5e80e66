/*
 * Keeps a table from objects to their bodies: OnCreate enters a body, the destructor takes it out,
 * and Of looks up an object and then its ancestors in it.
 */
#include "engine/physics/Body2D.h"

#include "engine/scene/GameObject.h"

namespace Engine {

std::unordered_multimap<const GameObject*, Body2D*>& Body2D::Placed() {
    // Never destroyed, so bodies torn down at exit can still take themselves out.
    static auto* placed = new std::unordered_multimap<const GameObject*, Body2D*>;
    return *placed;
}

Body2D::~Body2D() {
    auto [first, last] = Placed().equal_range(GetGameObject());
    for (auto entry = first; entry != last; ++entry) {
        // An object may have several entries, so match the pointer, not just the key.
        if (entry->second == this) {
            Placed().erase(entry);
            return;
        }
    }
}

void Body2D::OnCreate() {
    Placed().emplace(GetGameObject(), this);
    ++changeCount;
}

void Body2D::OnStandingChanged() {
    // Counted at the mark, not at deletion, because Of skips a marked body from then on.
    if (IsMarkedForDestroy()) ++changeCount;
}

Body2D* Body2D::Of(const GameObject& object) {
    const auto& placed = Placed();
    for (const Transform* node = object.GetTransform(); node; node = node->GetParent()) {
        auto [first, last] = placed.equal_range(node->GetGameObject());
        for (auto entry = first; entry != last; ++entry) {
            if (!entry->second->IsMarkedForDestroy()) return entry->second;
        }
    }
    return nullptr;
}

}  // namespace Engine
