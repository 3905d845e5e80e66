#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// 2D affine placement with a z sort key. World z is the parent's world z plus
// the local z; rotation is about z only, in degrees.
class Transform : public Component {
public:
    Transform() = default;
    // Parent and children links cannot be copied; copies of subtrees rebuild them.
    Transform(const Transform&) = delete;

    Transform* GetParent() const { return parent; }
    // Reparents; keepWorld keeps the world placement, else the local one. Refuses cycles.
    void SetParent(Transform* newParent, bool keepWorld = true);

    int GetChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    // Slash path below this transform ("A/B/C"), inactive children included.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    // Read back in [0, 360).
    float GetLocalRotationZ() const;
    void SetLocalRotationZ(float degrees);
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 GetPosition() const {
        const WorldPlacement& placement = CachedWorld();
        return {placement.matrix.tx, placement.matrix.ty, placement.z};
    }
    void SetPosition(Vector3 world);
    float GetRotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 GetLossyScale() const;

    Vector3 TransformPoint(Vector3 local) const {
        const WorldPlacement& placement = CachedWorld();
        const Affine& m = placement.matrix;
        return {m.a * local.x + m.c * local.y + m.tx, m.b * local.x + m.d * local.y + m.ty, placement.z + local.z};
    }
    Vector3 InverseTransformPoint(Vector3 world) const {
        const WorldPlacement& placement = CachedWorld();
        const Affine& m = placement.matrix;
        float determinant = m.a * m.d - m.b * m.c;
        if (determinant == 0) return {0, 0, world.z - placement.z};
        float dx = world.x - m.tx;
        float dy = world.y - m.ty;
        return {(m.d * dx - m.c * dy) / determinant, (-m.b * dx + m.a * dy) / determinant, world.z - placement.z};
    }

    // How far one local step along x and along y goes in the world: the world matrix without its offset.
    Vector2 GetWorldAxisX() const { return {CachedWorld().matrix.a, CachedWorld().matrix.b}; }
    Vector2 GetWorldAxisY() const { return {CachedWorld().matrix.c, CachedWorld().matrix.d}; }

    // What a walk down the hierarchy sums up about this subtree (the interface ray caster: a world box
    // around its rectangles and a count of its graphics), kept until anything in the subtree changes:
    // a placement, a rectangle, an active flag, a component, a child.
    struct SubtreeSummary {
        static constexpr float NOWHERE = std::numeric_limits<float>::infinity();
        Vector2 min{NOWHERE, NOWHERE};
        Vector2 max{-NOWHERE, -NOWHERE};
        // The largest coordinate size that went into the box, for the margin of its rounding.
        float magnitude = 0;
        // False when some rectangle's box cannot be trusted, so nothing below may be skipped.
        bool bounded = true;
        int count = 0;
    };
    // Null when nothing is kept. A summary is kept only while the summaries of all the children are.
    const SubtreeSummary* GetKeptSummary() const { return summaryKept ? &summary : nullptr; }
    void KeepSummary(const SubtreeSummary& value) const;

protected:
    // Rectangles lay themselves out again when they move to another parent.
    virtual void OnParentChanged() {}
    // This transform and every one above it forget their summaries.
    void DropSummaries();

private:
    friend class GameObject;
    friend class World;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    struct WorldPlacement {
        Affine matrix;
        float z = 0;
        // In [0, 360).
        float rotationZ = 0;
        Vector3 lossyScale{1, 1, 1};
    };
    Affine LocalMatrix() const;
    // Kept until this transform or one above it changes, then worked out again from the parent's.
    const WorldPlacement& CachedWorld() const { return worldDirty ? RefreshWorld() : world; }
    const WorldPlacement& RefreshWorld() const;
    // This transform and its descendants work their world placement out again when next asked.
    void InvalidateWorld();
    // A new parent or none: the world placement and the active flag of the whole subtree.
    void InvalidatePlacement();
    void Detach();

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    float localRotationZ = 0;
    Vector3 localScale{1, 1, 1};
    mutable WorldPlacement world;
    // Never clean below a dirty ancestor: invalidating stops where it finds a dirty transform.
    mutable bool worldDirty = true;
    mutable SubtreeSummary summary;
    mutable bool summaryKept = false;
};

}  // namespace Engine
