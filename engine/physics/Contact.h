#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class BoxCollider2D;
class Component;
class GameObject;

// A pair of colliders that counts as touching, and who hears of it: on each side the components of
// the collider's own object and, when different, of its body's object, as they were when the pair
// started. Holds only weak handles, so it outlives anything a callback destroys.
class Contact {
public:
    // The first collider is the one created first.
    Contact(BoxCollider2D& first, BoxCollider2D& second);

    bool LostACollider() const;

    // Side by side, the first collider's first: its own object's components, then its body object's.
    // Stops as soon as either collider no longer exists.
    void DeliverEnter();
    // To the components that heard the enter; the other collider is null once it no longer exists.
    void DeliverExit();

private:
    struct Side {
        Ref<BoxCollider2D> collider;
        Ref<GameObject> object;
        Ref<GameObject> body;
        std::vector<Ref<Component>> heardEnter;
    };

    static Side SideOf(BoxCollider2D& collider);
    static std::vector<Ref<Component>> Receivers(const Side& side);
    static bool Hears(const Ref<Component>& receiver);

    std::array<Side, 2> sides;
};

}  // namespace Engine
