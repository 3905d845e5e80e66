/*
 * Keeps the parent and child links and two caches on top of them, the world placement and the
 * subtree summary. Setters store a local value and mark the subtree stale; getters rebuild from
 * the parent's placement when next asked, so several writes in a row cost one recomputation. World
 * setters convert through the parent and then use the local setters.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// Brings a finite angle into [0, 360): -90 stays -90 after fmod and becomes 270. A tiny negative
// such as -1e-9 rounds to exactly 360 when 360 is added, which the last test turns into 0.
float NormalizeDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Gives 0 for a zero divisor, so an axis flattened by the parent does not put an infinity or NaN
// into the local scale.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

// Bit for bit, so -0 and NaN are kept as given.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return children[index];
}

// Matches one segment per round among direct children: "A/B" is cut at 1, so the next round starts
// at 2. The first live match in sibling order is followed without trying later ones of the same
// name. An empty path looks for a child with an empty name, not for this transform.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children) {
            if (!child->GetGameObject()->IsMarkedForDestroy() && child->GetGameObject()->GetName() == segment) {
                next = child;
                break;
            }
        }
        current = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* node = this; node; node = node->parent) {
        if (node == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent refused: " + GetGameObject()->GetName() + " would become its own ancestor");
        return;
    }
    // Read before Detach, because the old parent is part of these values.
    Vector3 worldPosition = GetPosition();
    float worldRotation = GetRotationZ();
    Vector3 worldScale = GetLossyScale();
    Detach();
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        // This transform may keep no summary, which would stop the drop before the new parent.
        parent->DropSummaries();
    }
    // Needed besides the call in Detach, which does nothing for a former root; a watcher may also
    // have refreshed the caches in between.
    InvalidatePlacement();
    if (!keepWorld) return;
    SetPosition(worldPosition);
    SetRotationZ(worldRotation);
    Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 becomes a local 3.
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)});
}

void Transform::Detach() {
    if (!parent) return;
    // Done while the link still exists: once parent is cleared, the drop in InvalidatePlacement
    // can no longer reach the old ancestors.
    parent->DropSummaries();
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
    InvalidatePlacement();
}

void Transform::InvalidateWorld() {
    if (worldDirty) return;
    worldDirty = true;
    DropSummaries();
    // The object is null until the GameObject constructor sets it.
    if (GameObject* object = GetGameObject()) object->TellWatchers();
    for (Transform* child : children) child->InvalidateWorld();
}

void Transform::InvalidatePlacement() {
    // Called separately because InvalidateWorld returns at once when the placement is already
    // dirty.
    DropSummaries();
    InvalidateWorld();
    if (GameObject* object = GetGameObject()) object->InvalidateActive();
    OnParentChanged();
}

// Keep the children's summaries first. DropSummaries stops at the first transform without one, so
// a summary kept above such a gap would survive changes below it.
void Transform::KeepSummary(const SubtreeSummary& value) const {
    summary = value;
    summaryKept = true;
}

void Transform::DropSummaries() {
    // Nothing above a transform without a summary keeps one.
    for (Transform* node = this; node && node->summaryKept; node = node->parent) node->summaryKept = false;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions in the list without this transform: with A, B, C, moving A to 1 gives
// B, A, C. Negative values mean first and values past the end mean last.
void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->GetChildCount() - 1);
}

// Setting what is already there keeps the caches: the depth sort writes every item's z on each sort.
void Transform::SetLocalPosition(Vector3 value) {
    if (SameBits(value, localPosition)) return;
    localPosition = value;
    InvalidateWorld();
}

// Wrapped only on reading; the field keeps the degrees as set, so 450 reads back as 90 while the
// setter still compares against 450.
float Transform::GetLocalRotationZ() const { return NormalizeDegrees(localRotationZ); }

void Transform::SetLocalRotationZ(float degrees) {
    if (SameBits(degrees, localRotationZ)) return;
    localRotationZ = degrees;
    InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 value) {
    if (SameBits(value, localScale)) return;
    localScale = value;
    InvalidateWorld();
}

// (a, b) and (c, d) are where one local step along x and y goes. At 90 degrees with scale (2, 3)
// they are about (0, 2) and (-3, 0).
Transform::Affine Transform::LocalMatrix() const {
    float radians = localRotationZ * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {cosine * localScale.x, sine * localScale.x, -sine * localScale.y,
            cosine * localScale.y, localPosition.x,     localPosition.y};
}

const Transform::WorldPlacement& Transform::RefreshWorld() const {
    Affine local = LocalMatrix();
    if (!parent) {
        // The sums start from 0 as a walk up the chain would, so a -0 reads back as 0.
        world = {local, localPosition.z + 0, NormalizeDegrees(localRotationZ + 0), localScale};
    } else {
        // Refreshes stale ancestors first, so this transform never becomes clean below a dirty
        // one.
        const WorldPlacement& above = parent->CachedWorld();
        const Affine& p = above.matrix;
        // Parent matrix times local matrix: a point goes through the local placement first, then
        // the parent's.
        world.matrix = {p.a * local.a + p.c * local.b,          p.b * local.a + p.d * local.b,
                        p.a * local.c + p.c * local.d,          p.b * local.c + p.d * local.d,
                        p.a * local.tx + p.c * local.ty + p.tx, p.b * local.tx + p.d * local.ty + p.ty};
        world.z = localPosition.z + above.z;
        world.rotationZ = NormalizeDegrees(localRotationZ + above.rotationZ);
        world.lossyScale = {above.lossyScale.x * localScale.x, above.lossyScale.y * localScale.y,
                            above.lossyScale.z * localScale.z};
    }
    worldDirty = false;
    return world;
}

void Transform::SetPosition(Vector3 position) {
    // Under a parent whose matrix has no inverse, local x and y become 0 and only z is converted.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

float Transform::GetRotationZ() const { return CachedWorld().rotationZ; }

// The difference is stored unwrapped: 10 under a parent at 350 stores -340, which reads as 10 in
// the world and 20 locally.
void Transform::SetRotationZ(float degrees) { SetLocalRotationZ(degrees - (parent ? parent->GetRotationZ() : 0)); }

Vector3 Transform::GetLossyScale() const { return CachedWorld().lossyScale; }

}  // namespace Engine
