/*
 * Runs ray and box queries over the current world's colliders. Each query validates its input,
 * syncs the tree, lets the tree propose proxies, and keeps those that pass the exact box test and
 * then the layer and activity filter. Hits gather in a per-thread buffer together with their sort
 * keys, and InQueryOrder sorts them and copies out the plain results. That copy has to happen
 * before the next query on the thread, which clears the buffer.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderTree.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Carries the tie-breakers beside the hit, since the result handed to callers has no room for
// them.
struct FoundHit {
    RaycastHit2D hit;
    float worldZ;
    uint64_t creationOrder;
};

bool Accepts(const ColliderTree::Proxy& proxy, int layerMask) {
    const BoxCollider2D& collider = *proxy.collider;
    int layer = collider.GetGameObject()->GetLayer();
    // Shifting a 32-bit value by a negative amount or by more than 31 is undefined, and such a
    // layer has no bit in the mask. Layer 3 passes with mask 8, as 8 >> 3 leaves bit 0 set.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(layerMask) >> layer & 1u) && collider.IsActiveAndEnabled();
}

void Add(std::vector<FoundHit>& found, const ColliderTree::Proxy& proxy, Vector2 point, float distance) {
    found.push_back({{proxy.collider, point, distance}, proxy.worldZ, proxy.collider->GetInstanceId()});
}

std::vector<RaycastHit2D> InQueryOrder(std::vector<FoundHit>& found) {
    std::sort(found.begin(), found.end(), [](const FoundHit& a, const FoundHit& b) {
        // Hits of an area or point query all have distance 0, so there world z and then creation
        // order decide.
        return std::tie(a.hit.distance, a.worldZ, a.creationOrder) <
               std::tie(b.hit.distance, b.worldZ, b.creationOrder);
    });
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (const FoundHit& entry : found) hits.push_back(entry.hit);
    return hits;
}

// The current world's tree, brought up to the transforms as they are now; null without colliders.
ColliderTree* SyncedTree() {
    if (!World::HasCurrent()) return nullptr;
    ColliderTree* tree = ColliderTree::Of(World::Current());
    if (tree) tree->Sync();
    return tree;
}

// One per thread and reused, so a query allocates only the hits it returns. No query runs inside
// another: the visits below call no game code.
std::vector<FoundHit>& EmptyFoundBuffer() {
    thread_local std::vector<FoundHit> found;
    found.clear();
    return found;
}

// The box tests read only the proxy, so they come before the filter that reads the collider's object.
std::vector<FoundHit>& CollidersUnder(const ColliderTree& tree, Vector2 point, int layerMask) {
    std::vector<FoundHit>& found = EmptyFoundBuffer();
    // An area whose two corners are the same point.
    tree.QueryArea(point, point, [&](const ColliderTree::Proxy& proxy) {
        if (proxy.box.Contains(point) && Accepts(proxy, layerMask)) Add(found, proxy, point, 0);
    });
    return found;
}

std::vector<FoundHit>& CollidersAlong(const ColliderTree& tree, Vector2 origin, Vector2 unitDirection, float distance,
                                      int layerMask) {
    std::vector<FoundHit>& found = EmptyFoundBuffer();
    tree.QuerySegment(origin, origin + unitDirection * distance, [&](const ColliderTree::Proxy& proxy) {
        // The ray test gives a world distance because the direction has unit length; a ray
        // starting inside the box yields 0 and so reports the origin itself.
        std::optional<float> entry = proxy.box.RayEntry(origin, unitDirection, distance);
        if (entry && Accepts(proxy, layerMask)) Add(found, proxy, origin + unitDirection * *entry, *entry);
    });
    return found;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // Gathers and sorts every hit before taking the first, so it costs as much as RaycastAll.
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // NaN fails the finite checks, so it never reaches the sort, where it would break the
    // ordering.
    if (!origin.IsFinite() || !direction.IsFinite() || !std::isfinite(distance) || distance < 0) {
        Log::Error("Ray cast ignored: origin, direction and distance must be finite and the distance not negative");
        return {};
    }
    ColliderTree* tree = SyncedTree();
    if (!tree) return {};
    float length = direction.Length();
    // A zero direction cannot be normalised, so that case becomes a point query. Otherwise (3, 4)
    // has length 5 and becomes (0.6, 0.8), which keeps distance in world units whatever the length
    // passed in.
    std::vector<FoundHit>& found = length == 0 || distance == 0
                                       ? CollidersUnder(*tree, origin, layerMask)
                                       : CollidersAlong(*tree, origin, direction * (1 / length), distance, layerMask);
    return InQueryOrder(found);
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 center, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask) {
    if (!center.IsFinite() || !size.IsFinite() || !std::isfinite(angle) || !direction.IsFinite() ||
        !std::isfinite(distance)) {
        Log::Error("Box cast ignored: centre, size, angle, direction and distance must be finite");
        return {};
    }
    // One of the two being zero is enough for the box to stay put, so a nonzero direction with
    // distance 0 is accepted.
    if (direction.Length() != 0 && distance != 0) {
        Log::Error("Box cast ignored: only a box cast that does not move is supported");
        return {};
    }
    ColliderTree* tree = SyncedTree();
    if (!tree) return {};
    OrientedBox box = OrientedBox::FromCenter(center, size, angle);
    std::vector<FoundHit>& found = EmptyFoundBuffer();
    tree->QueryArea(box.Lower(), box.Upper(), [&](const ColliderTree::Proxy& proxy) {
        // The hit point belongs to the collider found, not to the query box: it is the centre
        // itself when the collider covers it, otherwise the nearest point on the collider's
        // outline.
        if (proxy.box.Overlaps(box) && Accepts(proxy, layerMask)) Add(found, proxy, proxy.box.ClosestPoint(center), 0);
    });
    return InQueryOrder(found);
}

}  // namespace Engine
