/*
 * Works out a rectangle's size and placement from its parent rectangle on demand, and converts
 * points between the screen, the world and the rectangle's own space. The layout values and the
 * local position are the stored state; the size is cached behind a dirty flag, and the anchored
 * position is derived from the local position at each read. Setters of layout values therefore go
 * through Reshape, which notes the anchored positions, makes the change and puts them back.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

void CollectAnchored(const Transform& node, std::vector<std::pair<RectTransform*, Vector2>>& kept) {
    for (Transform* child : node.Children()) {
        if (auto* rect = child->As<RectTransform>()) kept.emplace_back(rect, rect->GetAnchoredPosition());
        CollectAnchored(*child, kept);
    }
}

}  // namespace

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetTransform()->As<RectTransform>(); }

template <typename Change>
void RectTransform::Reshape(Change change) {
    // The anchored positions have to be read before the change, while the old sizes still apply.
    // With a parent 200 wide, pivot 0.5, and a child anchored at 1, the reference is x 100, so
    // local 90 reads as -10; after widening to 300 the reference is 150 and restoring -10 gives
    // local 140.
    std::vector<std::pair<RectTransform*, Vector2>> kept{{this, GetAnchoredPosition()}};
    CollectAnchored(*this, kept);
    change();
    InvalidateRect();
    for (auto& [rect, anchored] : kept) rect->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Reshape([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Reshape([&] { anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    Reshape([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Reshape([&] { sizeDelta = value; });
}

Vector2 RectTransform::GetAnchoredPosition() const { return GetLocalPosition().XY() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 local = AnchorReference() + value;
    // The anchored position has no depth, so the stored z is carried over.
    SetLocalPosition({local.x, local.y, GetLocalPosition().z});
}

RectTransform::Rect RectTransform::ParentRect() const {
    const RectTransform* parentRect = GetParent() ? GetParent()->As<RectTransform>() : nullptr;
    return parentRect ? parentRect->GetRect() : Rect{};
}

// The pivot picks the spot between the two anchors. In a parent 200 wide starting at x -100,
// anchors 0.25 and 0.75 with pivot 0.5 give fraction 0.5 and x 0; with pivot 0 they give x -50.
Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    return {parentRect.x + parentRect.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
            parentRect.y + parentRect.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

const RectTransform::Rect& RectTransform::RefreshRect() const {
    Rect parentRect = ParentRect();
    // With equal anchors the parent's share is zero and the size delta is the whole size. Anchors
    // 0 and 1 with delta -20 in a parent 200 wide give 180.
    float width = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float height = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    cachedRect = {-pivot.x * width, -pivot.y * height, width, height};
    rectDirty = false;
    return cachedRect;
}

void RectTransform::InvalidateRect() {
    if (rectDirty) return;
    rectDirty = true;
    DropSummaries();
    for (Transform* child : Children()) {
        // A plain transform ends the descent: a rectangle under it sees a zero-size parent, so its
        // size does not depend on this one.
        if (auto* childRect = child->As<RectTransform>()) childRect->InvalidateRect();
    }
}

Canvas* RectTransform::GetRootCanvas() const {
    Canvas* root = nullptr;
    for (const Transform* node = this; node; node = node->GetParent()) {
        // The walk does not stop at the first canvas; a later match overwrites it, which leaves
        // the topmost one.
        if (Canvas* canvas = node->GetGameObject()->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

std::array<Vector2, 4> RectTransform::GetCanvasCorners() const {
    Rect rect = GetRect();
    Canvas* canvas = GetRootCanvas();
    auto toCanvas = [&](float x, float y) {
        Vector3 world = TransformPoint({x, y, 0});
        return canvas ? canvas->WorldToCanvasPixels(world) : world.XY();
    };
    Vector2 min = rect.Min();
    Vector2 max = rect.Max();
    return {toCanvas(min.x, min.y), toCanvas(max.x, min.y), toCanvas(max.x, max.y), toCanvas(min.x, max.y)};
}

Vector2 RectTransform::GetCanvasCenter() const {
    Vector2 center{0, 0};
    for (Vector2 corner : GetCanvasCorners()) center = {center.x + corner.x / 4, center.y + corner.y / 4};
    return center;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPointInRectangle(Vector2 screenPoint) const {
    Canvas* canvas = GetRootCanvas();
    if (!canvas) return std::nullopt;
    return WorldPointToLocalPointInRectangle(canvas->CanvasPixelsToWorld(screenPoint));
}

std::optional<Vector2> RectTransform::WorldPointToLocalPointInRectangle(Vector3 world) const {
    Vector3 unitX = TransformPoint({1, 0, 0}) - GetPosition();
    Vector3 unitY = TransformPoint({0, 1, 0}) - GetPosition();
    // This is the cross product of the two local axes in the world's xy plane. Zero, as with a
    // scale of 0 on x, means they span no area, so no single local point answers to the world
    // point.
    if (unitX.x * unitY.y - unitX.y * unitY.x == 0) return std::nullopt;
    return InverseTransformPoint(world).XY();
}

// Bypasses Reshape, so local positions stay as they are and the anchored position follows from the
// new values.
void RectTransform::CopyLayoutFrom(const RectTransform& other) {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    sizeDelta = other.sizeDelta;
    InvalidateRect();
}

void RectTransform::ReadFields(const TemplateFields& fields) {
    SetAnchorMin(fields.GetVector2("anchorMin", anchorMin));
    SetAnchorMax(fields.GetVector2("anchorMax", anchorMax));
    SetPivot(fields.GetVector2("pivot", pivot));
    SetSizeDelta(fields.GetVector2("sizeDelta", sizeDelta));
    // Comes last because the setters above preserve the anchored position; here it is measured
    // against the final anchors and pivot.
    SetAnchoredPosition(fields.GetVector2("anchoredPosition", GetAnchoredPosition()));
}

}  // namespace Engine
