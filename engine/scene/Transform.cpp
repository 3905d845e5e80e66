#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

float NormalizeDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return children[index];
}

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
    Vector3 worldPosition = GetPosition();
    float worldRotation = GetRotationZ();
    Vector3 worldScale = GetLossyScale();
    Detach();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (!keepWorld) return;
    SetPosition(worldPosition);
    SetRotationZ(worldRotation);
    Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3{1, 1, 1};
    localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                  SafeDivide(worldScale.z, parentScale.z)};
}

void Transform::Detach() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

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

float Transform::GetLocalRotationZ() const { return NormalizeDegrees(localRotationZ); }

Transform::Affine Transform::LocalMatrix() const {
    float radians = localRotationZ * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {cosine * localScale.x, sine * localScale.x, -sine * localScale.y,
            cosine * localScale.y, localPosition.x,     localPosition.y};
}

Transform::Affine Transform::WorldMatrix() const {
    Affine local = LocalMatrix();
    if (!parent) return local;
    Affine p = parent->WorldMatrix();
    return {p.a * local.a + p.c * local.b,          p.b * local.a + p.d * local.b,
            p.a * local.c + p.c * local.d,          p.b * local.c + p.d * local.d,
            p.a * local.tx + p.c * local.ty + p.tx, p.b * local.tx + p.d * local.ty + p.ty};
}

float Transform::WorldZ() const { return localPosition.z + (parent ? parent->WorldZ() : 0); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    Affine m = WorldMatrix();
    return {m.a * local.x + m.c * local.y + m.tx, m.b * local.x + m.d * local.y + m.ty, WorldZ() + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Affine m = WorldMatrix();
    float determinant = m.a * m.d - m.b * m.c;
    if (determinant == 0) return {0, 0, world.z - WorldZ()};
    float dx = world.x - m.tx;
    float dy = world.y - m.ty;
    return {(m.d * dx - m.c * dy) / determinant, (-m.b * dx + m.a * dy) / determinant, world.z - WorldZ()};
}

Vector3 Transform::GetPosition() const {
    Affine m = WorldMatrix();
    return {m.tx, m.ty, WorldZ()};
}

void Transform::SetPosition(Vector3 world) { localPosition = parent ? parent->InverseTransformPoint(world) : world; }

float Transform::GetRotationZ() const {
    return NormalizeDegrees(localRotationZ + (parent ? parent->GetRotationZ() : 0));
}

void Transform::SetRotationZ(float degrees) { localRotationZ = degrees - (parent ? parent->GetRotationZ() : 0); }

Vector3 Transform::GetLossyScale() const {
    if (!parent) return localScale;
    Vector3 p = parent->GetLossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace Engine
