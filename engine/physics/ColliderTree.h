#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/ColliderStanding.h"
#include "engine/physics/OrientedBox.h"

namespace Engine {

class BoxCollider2D;
class World;

// The broadphase of one world: every live collider's world box in Box2D's dynamic tree,
// disabled and inactive ones included (queries filter them), so a query walks only the
// colliders near it. Colliders report their changes (MarkChanged), so Sync looks only at those.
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
        // On the list for the next sync, and on the list for the contact step's next take.
        bool awaitingSync = false;
        bool awaitingContacts = false;
    };

    // The tree of the world, null when the world holds no collider.
    static ColliderTree* Of(const World& world);
    // Into the current world's tree.
    static void Add(BoxCollider2D* collider);
    static void Remove(const BoxCollider2D* collider);
    // The collider's box, flags or body may differ from what its tree holds: the next sync looks again.
    // A collider in no tree (not created yet) is ignored.
    static void MarkChanged(const BoxCollider2D* collider);
    // Colliders removed from any tree so far, so the contact step knows when to look for lost pairs.
    static uint64_t RemovalCount() { return removalCount; }

    // Refreshes the box of every collider marked since the last sync, flags boxChanged when it moved
    // and hands the collider to the contact step's next take; a node is moved only when the box leaves
    // the node's fattened bounds. Nothing is missed: a transform or an active flag signals when it goes
    // stale after being read, and the sync (placements) and the contact step (flags) read them again.
    void Sync();

    // Every proxy, for the contact step's look at each collider when bodies changed.
    template <typename Visit>
    void ForEachProxy(Visit visit);
    // Every proxy synced since the last take, once, for the world's one contact step: only these may
    // have moved or switched since.
    template <typename Visit>
    void TakeSynced(Visit visit);

    // Every proxy whose node bounds touch the area, in no particular order.
    template <typename Visit>
    void QueryArea(Vector2 lower, Vector2 upper, Visit visit) const;
    // Every proxy whose node bounds the segment crosses, in no particular order.
    template <typename Visit>
    void QuerySegment(Vector2 from, Vector2 to, Visit visit) const;

private:
    static std::map<const World*, std::unique_ptr<ColliderTree>>& Trees();
    static void Refresh(Proxy& proxy);
    void SyncProxy(Proxy& proxy);
    static b2AABB Bounds(const OrientedBox& box);

    b2DynamicTree tree;
    // Node-stable, so the tree's nodes point at their proxy.
    std::unordered_map<const BoxCollider2D*, Proxy> proxies;
    // By key, so a collider deleted while listed is simply not found again.
    std::vector<const BoxCollider2D*> toSync;
    std::vector<const BoxCollider2D*> toContacts;
    static inline uint64_t removalCount = 0;
};

template <typename Visit>
void ColliderTree::ForEachProxy(Visit visit) {
    for (auto& entry : proxies) visit(entry.second);
}

template <typename Visit>
void ColliderTree::TakeSynced(Visit visit) {
    for (const BoxCollider2D* collider : toContacts) {
        auto found = proxies.find(collider);
        if (found == proxies.end()) continue;
        found->second.awaitingContacts = false;
        visit(found->second);
    }
    toContacts.clear();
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
