#include "engine/physics/ColliderTree.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

std::map<const World*, std::unique_ptr<ColliderTree>>& ColliderTree::Trees() {
    // Never destroyed, so a world torn down at exit can still take its colliders out.
    static auto* trees = new std::map<const World*, std::unique_ptr<ColliderTree>>;
    return *trees;
}

ColliderTree* ColliderTree::Of(const World& world) {
    auto found = Trees().find(&world);
    return found == Trees().end() ? nullptr : found->second.get();
}

void ColliderTree::Add(BoxCollider2D* collider) {
    std::unique_ptr<ColliderTree>& owner = Trees()[&World::Current()];
    if (!owner) owner = std::make_unique<ColliderTree>();
    auto [entry, added] =
        owner->proxies.try_emplace(collider, Proxy{collider, b2_nullNode, {}, 0, true, {}, false, false});
    if (!added) return;
    Proxy& proxy = entry->second;
    Refresh(proxy);
    proxy.nodeId = owner->tree.CreateProxy(Bounds(proxy.box), &proxy);
    proxy.awaitingContacts = true;
    owner->toContacts.push_back(collider);
}

void ColliderTree::Remove(const BoxCollider2D* collider) {
    auto& trees = Trees();
    for (auto owner = trees.begin(); owner != trees.end(); ++owner) {
        ColliderTree& colliders = *owner->second;
        auto found = colliders.proxies.find(collider);
        if (found == colliders.proxies.end()) continue;
        colliders.tree.DestroyProxy(found->second.nodeId);
        colliders.proxies.erase(found);
        ++removalCount;
        // A world without colliders keeps no tree, so a dead world leaves nothing behind.
        if (colliders.proxies.empty()) trees.erase(owner);
        return;
    }
}

void ColliderTree::MarkChanged(const BoxCollider2D* collider) {
    for (auto& [world, colliders] : Trees()) {
        auto found = colliders->proxies.find(collider);
        if (found == colliders->proxies.end()) continue;
        Proxy& proxy = found->second;
        if (!proxy.awaitingSync) {
            proxy.awaitingSync = true;
            colliders->toSync.push_back(collider);
        }
        return;
    }
}

void ColliderTree::Sync() {
    for (const BoxCollider2D* collider : toSync) {
        auto found = proxies.find(collider);
        if (found != proxies.end()) SyncProxy(found->second);
    }
    toSync.clear();
}

void ColliderTree::SyncProxy(Proxy& proxy) {
    proxy.awaitingSync = false;
    if (!proxy.awaitingContacts) {
        proxy.awaitingContacts = true;
        toContacts.push_back(proxy.collider);
    }
    OrientedBox before = proxy.box;
    Refresh(proxy);
    if (proxy.box == before) return;
    proxy.boxChanged = true;
    // No stretch ahead of the motion: the first placement after creation is a jump across the place, and its
    // stretch would stay on an item that never moves again, in the way of every query.
    tree.MoveProxy(proxy.nodeId, Bounds(proxy.box), {0, 0});
}

void ColliderTree::Refresh(Proxy& proxy) {
    const BoxCollider2D& collider = *proxy.collider;
    const Transform* transform = collider.GetTransform();
    Vector2 offset = collider.GetOffset();
    Vector2 half = collider.GetSize() * 0.5f;
    Vector3 center = transform->TransformPoint({offset.x, offset.y, 0});
    Vector3 right = transform->TransformPoint({offset.x + half.x, offset.y, 0});
    Vector3 up = transform->TransformPoint({offset.x, offset.y + half.y, 0});
    proxy.box = {center.XY(), right.XY() - center.XY(), up.XY() - center.XY()};
    proxy.worldZ = center.z;
    // A broken transform must not poison the tree; a box without area is never hit.
    if (!proxy.box.center.IsFinite() || !proxy.box.halfX.IsFinite() || !proxy.box.halfY.IsFinite()) proxy.box = {};
}

b2AABB ColliderTree::Bounds(const OrientedBox& box) {
    Vector2 lower = box.Lower();
    Vector2 upper = box.Upper();
    return {{lower.x, lower.y}, {upper.x, upper.y}};
}

}  // namespace Engine
