#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicSummary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// The hits under one screen point in a root canvas, walking down from the canvas with what the objects
// above say about ray casts (clips, groups), so each rectangle costs the same however deep it sits, and
// passing over the subtrees whose kept summary lies away from the point.
class HitSearch {
public:
    HitSearch(const Canvas& canvas, Vector2 screenPoint, std::vector<RaycastResult>& hits)
        : screenPoint(screenPoint),
          worldPoint(canvas.CanvasPixelsToWorld(screenPoint)),
          sortingOrder(canvas.GetSortingOrder()),
          hits(hits) {}

    // Drawing order: depth counts every image and text met, hit or not.
    void Run(const GameObject& canvasObject) {
        Above above;
        StepOntoAncestors(canvasObject.GetTransform()->GetParent(), above);
        Visit(canvasObject, above);
    }

private:
    struct Above {
        ScrollView::ClipWalk clip;
        bool blocksRaycasts = true;
    };

    static void Step(const GameObject& object, Above& above) {
        above.clip.Enter(object);
        above.blocksRaycasts = above.blocksRaycasts && CanvasGroup::BlocksRaycastsOn(object);
    }

    static void StepOntoAncestors(const Transform* node, Above& above) {
        if (!node) return;
        StepOntoAncestors(node->GetParent(), above);
        Step(*node->GetGameObject(), above);
    }

    // Most objects hold no group, scroll view or waited-for viewport and share what their parent has above.
    static bool ChangesAbove(const GameObject& object, const Above& above) {
        if (above.clip.IsWaitingFor(object.GetTransform())) return true;
        return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
            return component->template WhichOf<ScrollView, CanvasGroup>() != ComponentType::NONE;
        });
    }

    void Visit(const GameObject& object, const Above& parentAbove) {
        if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
        const Transform::SubtreeSummary& summary = GraphicSummary::Of(object);
        if (GraphicSummary::SurelyMisses(summary, worldPoint)) {
            depth += summary.count;
            return;
        }
        std::optional<Above> own;
        if (ChangesAbove(object, parentAbove)) {
            own = parentAbove;
            Step(object, *own);
        }
        const Above& above = own ? *own : parentAbove;
        for (const auto& component : object.Components()) {
            int graphic = component->WhichOf<Image, Text>();
            if (graphic == ComponentType::NONE) continue;
            bool hit = graphic == 0 ? Hits(*static_cast<const Image*>(component.get()), above)
                                    : Hits(*static_cast<const Text*>(component.get()), above);
            int drawn = depth++;
            if (hit && above.blocksRaycasts)
                hits.push_back({component->GetGameObject(), component.get(), sortingOrder, drawn});
        }
        for (const Transform* child : object.GetTransform()->Children()) Visit(*child->GetGameObject(), above);
    }

    // Every object below the canvas has it as its root canvas, so the point's world position is shared.
    template <typename Graphic>
    bool Hits(const Graphic& graphic, const Above& above) const {
        if (!graphic.IsEnabled() || !graphic.IsRaycastTarget()) return false;
        const RectTransform* rect = RectTransform::Of(*graphic.GetGameObject());
        if (!rect) return false;
        const std::optional<ScreenRect>& clip = above.clip.Clip();
        if (clip && !clip->Contains(screenPoint)) return false;
        std::optional<Vector2> local = rect->WorldPointToLocalPointInRectangle(worldPoint);
        return local && rect->GetRect().Contains(*local);
    }

    Vector2 screenPoint;
    Vector3 worldPoint;
    int sortingOrder;
    int depth = 0;
    std::vector<RaycastResult>& hits;
};

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetGameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->IsEnabled() || !canvas->IsRoot() || !GetGameObject()->IsActiveInHierarchy()) return;
    std::vector<RaycastResult> hits;
    HitSearch(*canvas, screenPoint, hits).Run(*GetGameObject());
    std::reverse(hits.begin(), hits.end());
    results.insert(results.end(), hits.begin(), hits.end());
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const World& world, Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases(world);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const GraphicRaycaster* raycaster = (*canvas)->GetGameObject()->GetComponent<GraphicRaycaster>();
        if (raycaster && raycaster->IsEnabled()) raycaster->Raycast(screenPoint, results);
    }
    return results;
}

}  // namespace Engine
