/*
 * Keeps items in a tree and turns their order into z positions, where a smaller z is nearer the
 * viewer. Ahead and Front children are placed in front of their parent, Behind and Back children
 * behind it. Adding or removing a node passes its thickness up to the ancestors, so that sorting
 * can leave enough room for whole subtrees without measuring them again. SortBaseNode starts a
 * sort at the root, Sort places the levels below it recursively, and afterwards the items
 * concerned refresh their inside depths. Nodes hold plain pointers to each other, which the
 * destructor unlinks.
 */
#include "game/items/base/DepthSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/ZAxisConst.h"

namespace Game::Component {

using Const::ZAxisConst;

DepthSystem::DepthSystem(Item* item, Engine::Transform* transform, float thickness)
    : item(item), transform(transform), thickness(thickness) {}

DepthSystem::DepthSystem(Engine::Transform* transform) : transform(transform) {}

// Leaving the parent first takes this subtree's thickness off the ancestors. The children are not
// deleted; they lose their parent link and, if this node was their base, the base of their whole
// subtree.
DepthSystem::~DepthSystem() {
    RemoveFromParent();
    for (auto* list : {&aheadNodes, &behindNodes, &frontNodes, &backNodes}) {
        for (DepthSystem* child : *list) {
            child->parentNode = nullptr;
            if (child->baseNode == this) child->SetBaseNode(nullptr);
        }
    }
}

void DepthSystem::AddChildNode(DepthSystem* node, DepthType type, bool forceFront) {
    // Adding a node again to the same parent with the same type is a no-op, even if forceFront
    // differs.
    if (node == nullptr || (node->parentNode == this && node->depthType == type)) return;
    // A node under its own subtree would make the thickness walk and the sort endless.
    if (IsInSubtreeOf(node)) {
        Engine::Log::Error("DepthSystem: a node cannot be added under its own subtree");
        return;
    }
    // Has to happen before the type changes: RemoveChildNode uses the old depthType to find the
    // list and the side whose thickness shrinks.
    if (node->parentNode != nullptr) node->parentNode->RemoveChildNode(node);
    node->depthType = type;
    node->SetBaseNode(baseNode);
    node->parentNode = this;
    node->isForceFront = forceFront;
    if (type == DepthType::Front)
        InsertFrontNode(node, forceFront);
    else
        ListOf(type).push_back(node);
    // Comes after depthType is set, since the type selects the side that grows.
    AddThickness(node, node->GetThickness());
}

void DepthSystem::RemoveChildNode(DepthSystem* node) {
    if (node == nullptr) return;
    auto& list = ListOf(node->depthType);
    auto found = std::find(list.begin(), list.end(), node);
    // Only a node really held here changes the counts, so a second removal is harmless.
    if (found == list.end()) return;
    list.erase(found);
    if (node->depthType == DepthType::Front && node->isForceFront) --frontForceFrontAmount;
    // The parent link goes so a re-add is not mistaken for a no-op; the base
    // node stays, a later touch-up still sorts through it.
    node->parentNode = nullptr;
    MinusThickness(node, node->GetThickness());
}

void DepthSystem::RemoveFromParent() {
    if (parentNode != nullptr) parentNode->RemoveChildNode(this);
}

// Sets the base for the whole subtree, so that any node in it can start a sort from the same root.
void DepthSystem::SetBaseNode(DepthSystem* root) {
    baseNode = root;
    SetChildNode(frontNodes, root);
    SetChildNode(aheadNodes, root);
    SetChildNode(behindNodes, root);
    SetChildNode(backNodes, root);
}

void DepthSystem::SetChildNode(const std::vector<DepthSystem*>& list, DepthSystem* root) {
    for (DepthSystem* child : list) child->SetBaseNode(root);
}

float DepthSystem::GetThickness() const { return frontThickness + backThickness + thickness; }

// Walks up to the root, and on each level the side is chosen by the type of the child the value
// came through. If 0.3 is added Behind a node that is itself Ahead of its parent, the node's back
// grows by 0.3 and the parent's front grows by 0.3. Totals thus stay right without a full recount,
// and removal passes the same amount with a minus.
void DepthSystem::AddThickness(DepthSystem* node, float value) {
    DepthSystem* child = node;
    for (DepthSystem* level = this; level != nullptr; level = level->parentNode) {
        bool behind = child->depthType == DepthType::Behind || child->depthType == DepthType::Back;
        (behind ? level->backThickness : level->frontThickness) += value;
        child = level;
    }
}

void DepthSystem::MinusThickness(DepthSystem* node, float value) { AddThickness(node, -value); }

void DepthSystem::SortBaseNode() {
    if (baseNode != nullptr) baseNode->SortSelf(true);
}

void DepthSystem::SortSelf(bool needUpdatePosition) {
    // The sort starts from the node's present offset, so the base itself stays where it is.
    float start = OffsetFromParent();
    depth = start;
    Sort(needUpdatePosition, start);
    if (!needUpdatePosition) return;
    // Runs after the positions are set. A base without an item has no inside depths of its own, so
    // its direct children are refreshed instead.
    if (item != nullptr) {
        UpdateInsideDepth(this);
        return;
    }
    for (auto* list : {&frontNodes, &aheadNodes, &behindNodes, &backNodes}) {
        for (DepthSystem* child : *list) UpdateInsideDepth(child);
    }
}

void DepthSystem::Sort(bool needUpdatePosition, float startDepth) {
    SortChild(aheadNodes);
    SortChild(behindNodes);

    float d = 0;
    auto placeInFront = [&](DepthSystem* c) {
        // Steps over the child's back part before placing it and over its front part afterwards,
        // so subtrees do not overlap. With a gap of, say, 0.01, two children of back 0.1 and front
        // 0.2 land at -0.11 and -0.42 from the parent.
        d -= c->backThickness + ZAxisConst::ITEM_GAP;
        c->Sort(needUpdatePosition, d);
        d -= c->frontThickness;
    };
    // Ahead nodes are sorted highest first, so the lowest ends nearest the viewer. Front nodes
    // follow beyond them in the order of their list, which is not sorted by height.
    std::for_each(aheadNodes.begin(), aheadNodes.end(), placeInFront);
    std::for_each(frontNodes.begin(), frontNodes.end(), placeInFront);

    PlaceSelf(needUpdatePosition, startDepth);

    d = 0;
    auto placeBehind = [&](DepthSystem* c) {
        d += c->frontThickness + ZAxisConst::ITEM_GAP;
        c->Sort(needUpdatePosition, d);
        d += c->backThickness;
    };
    // Read in reverse because these nodes lie on the other side: the lowest comes right behind the
    // parent and the highest farthest back, which keeps lower items in front. Back nodes come
    // after them, the last one added first.
    std::for_each(behindNodes.rbegin(), behindNodes.rend(), placeBehind);
    std::for_each(backNodes.rbegin(), backNodes.rend(), placeBehind);
}

// Highest first, equal heights in their old order. A height that is not a
// number compares false both ways, so it keeps its place and the runs on
// either side of it are ordered on their own.
void DepthSystem::SortChild(std::vector<DepthSystem*>& list) {
    if (list.size() < 2) return;
    std::vector<std::pair<float, DepthSystem*>> keyed;
    keyed.reserve(list.size());
    for (DepthSystem* node : list) keyed.emplace_back(RecordY(node), node);
    auto higher = [](const auto& a, const auto& b) { return a.first > b.first; };
    auto isNaN = [](const auto& entry) { return std::isnan(entry.first); };
    // Heights 3, 5, NaN, 1, 2 become 5, 3, NaN, 2, 1. Sorting across the NaN would break the
    // strict ordering that stable_sort requires.
    for (auto run = keyed.begin(); run != keyed.end();) {
        auto runEnd = std::find_if(run, keyed.end(), isNaN);
        std::stable_sort(run, runEnd, higher);
        run = runEnd == keyed.end() ? runEnd : runEnd + 1;
    }
    std::transform(keyed.begin(), keyed.end(), list.begin(), [](const auto& entry) { return entry.second; });
}

void DepthSystem::UpdateInsideDepth(DepthSystem* node) {
    if (node == nullptr || node->item == nullptr) return;
    node->item->UpdateFrontDepth();
    node->item->UpdateBackDepth();
}

std::vector<DepthSystem*>& DepthSystem::ListOf(DepthType type) {
    switch (type) {
        case DepthType::Front:
            return frontNodes;
        case DepthType::Ahead:
            return aheadNodes;
        case DepthType::Back:
            return backNodes;
        case DepthType::Behind:
            break;
    }
    // Returns a reference so that callers change the list itself; Behind ends up here.
    return behindNodes;
}

void DepthSystem::InsertFrontNode(DepthSystem* node, bool forceFront) {
    if (forceFront) {
        frontNodes.push_back(node);
        ++frontForceFrontAmount;
        return;
    }
    // Plain front nodes go before the forced ones, which stay nearest the viewer.
    auto firstForced =
        std::find_if(frontNodes.begin(), frontNodes.end(), [](const DepthSystem* c) { return c->isForceFront; });
    // If no forced node exists the search gives the end, so plain nodes keep the order in which
    // they were added.
    frontNodes.insert(firstForced, node);
}

// Looks upward from this node and counts the node itself, so adding a node to itself is refused as
// well.
bool DepthSystem::IsInSubtreeOf(const DepthSystem* node) const {
    for (const DepthSystem* level = this; level != nullptr; level = level->parentNode) {
        if (level == node) return true;
    }
    return false;
}

// The counterpart of PlaceSelf: with the parent at 5 and the node at 4.7 the offset is -0.3, and 5
// - 0.3 puts the node back at 4.7.
float DepthSystem::OffsetFromParent() const {
    float z = WorldZ(this);
    return parentNode != nullptr ? z - WorldZ(parentNode) : z;
}

void DepthSystem::PlaceSelf(bool needUpdatePosition, float startDepth) {
    // The depth is stored even when positions are not to be updated.
    depth = startDepth;
    if (!needUpdatePosition) return;
    // A root keeps its world z; setting it as a local z would shift a root
    // whose parent is not at zero on every sort.
    float parentZ = parentNode != nullptr ? WorldZ(parentNode) : 0;
    Zent::ZentTransform::SetZ(transform, parentZ + depth);
}

float DepthSystem::WorldZ(const DepthSystem* node) {
    return node->transform != nullptr ? node->transform->GetPosition().z : 0;
}

// Nodes without an item count as height 0 in SortChild.
float DepthSystem::RecordY(const DepthSystem* node) { return node->item != nullptr ? node->item->GetRecordY() : 0; }

}  // namespace Game::Component
