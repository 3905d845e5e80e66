/*
 * Scrolls a content rectangle between limits computed from the content and viewport sizes, and
 * works out which part of the screen nested viewports leave to an object. Drags and normalized
 * positions both pass through a Travel, the limits of one axis, and end in MoveContentTo. The
 * scroll position is not stored here but read back from the content's local position. Clipping is
 * independent of that: ClipWalk must be fed objects from the root downward, and ClipOf does so for
 * a single object.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <array>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

RectTransform* RectOf(const GameObject* object) { return object ? RectTransform::Of(*object) : nullptr; }

// A rectangle outside the copied objects keeps its reference; one inside is swapped for the
// rectangle of its copy.
RectTransform* CopyOf(const Ref<RectTransform>& rect, const std::map<const GameObject*, GameObject*>& copies) {
    auto found = copies.find(rect->GetGameObject());
    return found == copies.end() ? rect.Get() : RectOf(found->second);
}

// From the root down to the node.
void EnterPath(const Transform* node, ScrollView::ClipWalk& walk) {
    if (!node) return;
    // Parents go first: a viewport below its scroll view narrows the clip only if the scroll view
    // has already put it on the waiting list.
    EnterPath(node->GetParent(), walk);
    walk.Enter(*node->GetGameObject());
}

}  // namespace

ScreenRect ScrollView::ViewportBounds(const RectTransform& view) {
    std::array<Vector2, 4> corners = view.GetCanvasCorners();
    // Starts from a real corner rather than zero, which would stretch the bounds to the screen
    // origin. A rotated viewport yields the upright box around it.
    ScreenRect bounds{corners[0], corners[0]};
    for (Vector2 corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

std::optional<ScreenRect> ScrollView::ClipOf(const GameObject& object) {
    ClipWalk walk;
    EnterPath(object.GetTransform(), walk);
    return walk.Clip();
}

void ScrollView::ClipWalk::Enter(const GameObject& object) {
    // A viewport is the scroll view's own rectangle, one above it or one below it: it clips the objects
    // at or under it, so the walk narrows the clip where it meets the viewport or the scroll view, whichever is lower.
    const Transform* here = object.GetTransform();
    // The index advances only when nothing is erased, since erasing moves the next entry into the
    // same slot. Several scroll views may wait for one viewport.
    for (size_t i = 0; i < waiting.size();) {
        if (waiting[i].first != here) {
            ++i;
            continue;
        }
        Narrow(waiting[i].second);
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& component : object.Components()) {
        const ScrollView* scroll = component->IsMarkedForDestroy() ? nullptr : component->As<ScrollView>();
        const RectTransform* view = scroll ? scroll->GetViewport() : nullptr;
        if (!view) continue;
        if (here->IsChildOf(view)) {
            Narrow(ViewportBounds(*view));
        } else if (view->IsChildOf(here)) {
            // The bounds are taken now and applied when the walk reaches the viewport. A viewport
            // in another branch meets neither test and clips nothing.
            waiting.emplace_back(view, ViewportBounds(*view));
        }
    }
}

bool ScrollView::ClipWalk::IsWaitingFor(const Transform* transform) const {
    return std::any_of(waiting.begin(), waiting.end(),
                       [transform](const auto& entry) { return entry.first == transform; });
}

float ScrollView::Travel::Clamp(float position) const {
    // The horizontal end lies at or below its start, and std::clamp needs its limits in ascending
    // order.
    return std::clamp(position, std::min(start, end), std::max(start, end));
}

float ScrollView::Travel::FractionAt(float position) const {
    // Content that fits has equal ends; it counts as resting at the start, which also avoids
    // dividing by zero. From 50 to 350, position 200 gives 0.5.
    return end == start ? 0 : (Clamp(position) - start) / (end - start);
}

float ScrollView::Travel::PositionAt(float fraction) const {
    return start + (end - start) * std::clamp(fraction, 0.0f, 1.0f);
}

RectTransform* ScrollView::GetViewport() const {
    return viewport ? viewport.Get() : RectTransform::Of(*GetGameObject());
}

// Has to hold before the travel methods run: they dereference both rectangles and compare them in
// the viewport's space.
bool ScrollView::CanScroll() const {
    RectTransform* view = GetViewport();
    return content && view && content->GetParent() == view;
}

// With centred pivots, a viewport 200 high and content 500 high align their tops at 100 - 250 =
// -150 and their bottoms at -100 + 250 = 150, so the content rises from -150 to 150. Content 100
// high gives 50 and -50; the maximum makes both ends 50 and it cannot move.
ScrollView::Travel ScrollView::VerticalTravel() const {
    RectTransform::Rect view = GetViewport()->GetRect();
    RectTransform::Rect rect = content->GetRect();
    float topAligned = view.Max().y - rect.Max().y;
    float bottomAligned = view.Min().y - rect.Min().y;
    return {topAligned, std::max(topAligned, bottomAligned)};
}

ScrollView::Travel ScrollView::HorizontalTravel() const {
    RectTransform::Rect view = GetViewport()->GetRect();
    RectTransform::Rect rect = content->GetRect();
    float leftAligned = view.Min().x - rect.Min().x;
    float rightAligned = view.Max().x - rect.Max().x;
    // Mirrors the vertical case: content moves towards negative x to show its right side, so the
    // minimum pins narrow content to the left.
    return {leftAligned, std::min(leftAligned, rightAligned)};
}

Vector2 ScrollView::ContentPosition() const { return content->GetLocalPosition().XY(); }

void ScrollView::MoveContentTo(Vector2 position) {
    // Adds the difference to the anchored position, which shifts by the same amount as the local
    // one whatever the anchors are.
    content->SetAnchoredPosition(content->GetAnchoredPosition() + (position - ContentPosition()));
}

Vector2 ScrollView::GetNormalizedPosition() const {
    if (!CanScroll()) return {0, 1};
    Vector2 position = ContentPosition();
    // Vertical travel starts at the top, where the normalized y is 1, hence the flip.
    return {HorizontalTravel().FractionAt(position.x), 1 - VerticalTravel().FractionAt(position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    if (!CanScroll()) return;
    MoveContentTo({HorizontalTravel().PositionAt(value.x), VerticalTravel().PositionAt(1 - value.y)});
}

void ScrollView::OnPointerEvent(PointerEventKind kind, const PointerEventData& data) {
    if (kind == PointerEventKind::Drag && CanScroll()) Drag(data);
}

void ScrollView::Drag(const PointerEventData& data) {
    // The finger's movement measured in the viewport, so canvas scaling is taken into account.
    RectTransform* view = GetViewport();
    auto now = view->ScreenPointToLocalPointInRectangle(data.position);
    auto before = view->ScreenPointToLocalPointInRectangle(data.position - data.delta);
    if (!now || !before) return;
    Vector2 step = *now - *before;
    Vector2 position = ContentPosition();
    // A disabled axis keeps its position untouched, not even clamped.
    if (horizontal) position.x = HorizontalTravel().Clamp(position.x + step.x);
    if (vertical) position.y = VerticalTravel().Clamp(position.y + step.y);
    MoveContentTo(position);
}

void ScrollView::ReadFields(const TemplateFields& fields) {
    // A field that is present but yields no rectangle clears the reference; for the viewport that
    // means falling back to the scroll view's own rectangle.
    if (fields.Has("content")) content = RectOf(fields.GetObject("content"));
    if (fields.Has("viewport")) viewport = RectOf(fields.GetObject("viewport"));
    vertical = fields.GetBool("vertical", vertical);
    horizontal = fields.GetBool("horizontal", horizontal);
}

void ScrollView::RemapReferences(const std::map<const GameObject*, GameObject*>& copies) {
    if (content) content = CopyOf(content, copies);
    if (viewport) viewport = CopyOf(viewport, copies);
}

}  // namespace Engine
