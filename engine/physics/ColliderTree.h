#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/physics/ColliderStanding.h"
#include "engine/physics/OrientedBox.h"

namespace Engine {

class BoxCollider2D;
class World;

// The broadphase of one world: every live collider's world box in Box2D's dynamic tree,
// disabled and inactive ones included (queries filter them), so a query walks only the
// colliders near it. Sync brings the tree up to the transforms as they are now.
class ColliderTree {
public:
    struct Proxy {
        BoxCollider2D* collider;
        int nodeId;
        OrientedBox box;
        float worldZ;
        // Set when the box changes (and for a new collider); the contact step clears it once it has
        // re-tested the collider's pairs.
        bool boxChanged = true;
        // As the contact step last saw it.
        ColliderStanding standing;
    };

    // The tree of the world, null when the world holds no collider.
    static ColliderTree* Of(const World& world);
    // Into the current world's tree.
    static void Add(BoxCollider2D* collider);
    static void Remove(const BoxCollider2D* collider);
    // Colliders removed from any tree so far, so the contact step knows when to look for lost pairs.
    static uint64_t RemovalCount() { return removalCount; }

    // Refreshes every collider whose world box changed since the last sync and marks it for the
    // contact step; a node is moved only when the box leaves the node's fattened bounds. Transforms
    // report no change yet, so each box is recomputed and compared: the cost grows with the collider
    // count until a transform change count can tell which colliders to look at.
    void Sync();

    // Every proxy, for the contact step's look at each collider.
    template <typename Visit>
    void ForEachProxy(Visit visit);

    // Every proxy whose node bounds touch the area, in no particular order.
    template <typename Visit>
    void QueryArea(Vector2 lower, Vector2 upper, Visit visit) const;
    // Every proxy whose node bounds the segment crosses, in no particular order.
    template <typename Visit>
    void QuerySegment(Vector2 from, Vector2 to, Visit visit) const;

private:
    static std::map<const World*, std::unique_ptr<ColliderTree>>& Trees();
    static void Refresh(Proxy& proxy);
    static b2AABB Bounds(const OrientedBox& box);

    b2DynamicTree tree;
    // Node-stable, so the tree's nodes point at their proxy.
    std::unordered_map<const BoxCollider2D*, Proxy> proxies;
    static inline uint64_t removalCount = 0;
};

template <typename Visit>
void ColliderTree::ForEachProxy(Visit visit) {
    for (auto& entry : proxies) visit(entry.second);
}

template <typename Visit>
void ColliderTree::QueryArea(Vector2 lower, Vector2 upper, Visit visit) const {
    struct Callback {
        const b2DynamicTree& tree;
        Visit& visit;
        bool QueryCallback(int32 nodeId) {
            visit(*static_cast<const Proxy*>(tree.GetUserData(nodeId)));
            return true;
        }
    } callback{tree, visit};
    tree.Query(&callback, b2AABB{{lower.x, lower.y}, {upper.x, upper.y}});
}

template <typename Visit>
void ColliderTree::QuerySegment(Vector2 from, Vector2 to, Visit visit) const {
    struct Callback {
        const b2DynamicTree& tree;
        Visit& visit;
        float RayCastCallback(const b2RayCastInput& input, int32 nodeId) {
            visit(*static_cast<const Proxy*>(tree.GetUserData(nodeId)));
            return input.maxFraction;
        }
    } callback{tree, visit};
    tree.RayCast(&callback, b2RayCastInput{{from.x, from.y}, {to.x, to.y}, 1.0f});
}

}  // namespace Engine
