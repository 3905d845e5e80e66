#pragma once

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
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    // Read back in [0, 360).
    float GetLocalRotationZ() const;
    void SetLocalRotationZ(float degrees) { localRotationZ = degrees; }
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    float GetRotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 GetLossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    friend class World;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    float WorldZ() const;
    void Detach();

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    float localRotationZ = 0;
    Vector3 localScale{1, 1, 1};
};

}  // namespace Engine
