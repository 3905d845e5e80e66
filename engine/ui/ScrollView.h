#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Drags its content rectangle inside the viewport along the enabled axes. The
// content never leaves the viewport; content smaller than the viewport stays
// at its top (and left). The content must be a direct, unscaled child of the viewport.
// Whatever lies below the viewport shows and takes pointers only inside it.
class ScrollView : public PointerHandler {
public:
    // Where the object may show on screen: the intersection of the viewports of the scroll views whose
    // viewport holds the object (or is it). None when no viewport holds it.
    static std::optional<ScreenRect> ClipOf(const GameObject& object);
    // The screen rectangle a viewport clips to: the bounds of its corners.
    static ScreenRect ViewportBounds(const RectTransform& view);

    // ClipOf for each object of a walk down the hierarchy, one step from a parent to a child at a time.
    class ClipWalk {
    public:
        // Steps onto the object: the viewports of its scroll views and a viewport waiting for it narrow the clip.
        void Enter(const GameObject& object);
        // Whether a viewport below waits for this object.
        bool IsWaitingFor(const Transform* transform) const;
        const std::optional<ScreenRect>& Clip() const { return clip; }

    private:
        void Narrow(const ScreenRect& bounds) { clip = clip ? clip->Intersect(bounds) : bounds; }

        std::optional<ScreenRect> clip;
        // Viewports below the current object, with the bounds they clip to once the walk reaches them.
        std::vector<std::pair<const Transform*, ScreenRect>> waiting;
    };

    RectTransform* GetContent() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    // Its own rectangle unless another one was set.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* value) { viewport = value; }
    bool IsVertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    bool IsHorizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }

    // x: 0 left, 1 right; y: 1 top, 0 bottom. Values outside 0..1 are clamped.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;
    // "content" and "viewport" (objects with a rect transform), "vertical", "horizontal".
    void ReadFields(const TemplateFields& fields) override;
    void RemapReferences(const std::map<const GameObject*, GameObject*>& copies) override;

private:
    // Where the content's local position may go along one axis, from its resting place to the far end.
    struct Travel {
        float start;
        float end;
        float Clamp(float position) const;
        float FractionAt(float position) const;
        float PositionAt(float fraction) const;
    };

    // False without a content rectangle directly under the viewport.
    bool CanScroll() const;
    Travel VerticalTravel() const;
    Travel HorizontalTravel() const;
    Vector2 ContentPosition() const;
    void MoveContentTo(Vector2 position);
    void Drag(const PointerEventData& data);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool vertical = true;
    bool horizontal = false;
};

}  // namespace Engine
