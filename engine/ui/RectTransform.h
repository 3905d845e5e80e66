#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Canvas;
class GameObject;
class TemplateFields;

// A rectangle laid out in its parent rectangle. The anchors are fractions of
// the parent rectangle; the pivot is the fraction of this rectangle that sits
// at the local position. The local position stays the stored placement, so
// code that moves the transform directly keeps working; the anchored position
// is the pivot's offset from the anchor reference point and is derived from it.
class RectTransform : public Transform {
public:
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        Vector2 Min() const { return {x, y}; }
        Vector2 Max() const { return {x + width, y + height}; }
        Vector2 Center() const { return {x + width / 2, y + height / 2}; }
        bool Contains(Vector2 point) const {
            return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
        }
    };

    // Null when the object carries a plain transform.
    static RectTransform* Of(const GameObject& object);

    Vector2 GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 GetPivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    // In local space: the pivot at the origin.
    const Rect& GetRect() const { return rectDirty ? RefreshRect() : cachedRect; }
    // Bottom left, bottom right, top right, top left, in the pixel space of the root canvas.
    std::array<Vector2, 4> GetCanvasCorners() const;
    // The middle of those corners: where a finger taps the rectangle.
    Vector2 GetCanvasCenter() const;
    // The topmost canvas above (or on) this object; null outside any canvas.
    Canvas* GetRootCanvas() const;

    // Screen pixels (origin bottom left) to this rectangle's local space; null
    // outside a canvas or when the rectangle is squashed flat.
    std::optional<Vector2> ScreenPointToLocalPointInRectangle(Vector2 screenPoint) const;
    // The same for a point already in world space; null when the rectangle is squashed flat.
    std::optional<Vector2> WorldPointToLocalPointInRectangle(Vector3 world) const;

    // Raw layout values of another rectangle, without moving any child (copies of subtrees).
    void CopyLayoutFrom(const RectTransform& other);

    // "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition": [x, y].
    void ReadFields(const TemplateFields& fields) override;

protected:
    void OnParentChanged() override { InvalidateRect(); }

private:
    // The parent's rectangle in the parent's local space; zero size under a plain transform.
    Rect ParentRect() const;
    const Rect& RefreshRect() const;
    // This rectangle and the rectangles laid out in it work their size out again when next asked.
    void InvalidateRect();
    Vector2 AnchorReference() const;
    // Changes this rectangle while every child rectangle keeps its anchored position.
    template <typename Change>
    void Reshape(Change change);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    mutable Rect cachedRect;
    // Never clean inside a dirty parent rectangle: invalidating stops where it finds a dirty one.
    mutable bool rectDirty = true;
};

}  // namespace Engine
