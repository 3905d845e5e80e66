#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// A box in the object's local space for 2D queries and contacts; several per object are allowed.
// It is in its world's collider tree from OnCreate until it is deleted.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;
    ~BoxCollider2D() override;

    void OnCreate() override;
    void ReadFields(const TemplateFields& fields) override;

    Vector2 offset;
    Vector2 size{1, 1};
    bool isTrigger = false;
};

}  // namespace Engine
