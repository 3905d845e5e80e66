#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// A box in the object's local space for 2D queries and contacts; several per object are allowed.
// It is in its world's collider tree from OnCreate until it is deleted. The shape changes through
// setters so the tree hears of it and looks only at colliders that changed.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;
    ~BoxCollider2D() override;

    void OnCreate() override;
    void OnStandingChanged() override;
    void ReadFields(const TemplateFields& fields) override;

    Vector2 GetOffset() const { return offset; }
    void SetOffset(Vector2 value);
    Vector2 GetSize() const { return size; }
    void SetSize(Vector2 value);
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

private:
    // Sets the field and tells the tree, when the value differs.
    template <typename T>
    void Change(T& field, T value);

    Vector2 offset;
    Vector2 size{1, 1};
    bool trigger = false;
};

}  // namespace Engine
