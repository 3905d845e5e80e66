#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

template <typename Graphic>
bool Hits(const Graphic& graphic, Vector2 screenPoint) {
    if (!graphic.IsEnabled() || !graphic.IsRaycastTarget()) return false;
    const RectTransform* rect = RectTransform::Of(*graphic.GetGameObject());
    if (!rect) return false;
    std::optional<ScreenRect> clip = ScrollView::ClipOf(*graphic.GetGameObject());
    if (clip && !clip->Contains(screenPoint)) return false;
    std::optional<Vector2> local = rect->ScreenPointToLocalPointInRectangle(screenPoint);
    return local && rect->GetRect().Contains(*local);
}

void CollectHits(const GameObject& object, Vector2 screenPoint, int sortingOrder, int& depth,
                 std::vector<RaycastResult>& hits) {
    if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
    for (const auto& component : object.Components()) {
        bool hit = false;
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            hit = Hits(*image, screenPoint);
        } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
            hit = Hits(*text, screenPoint);
        } else {
            continue;
        }
        int drawn = depth++;
        if (hit && CanvasGroup::BlocksRaycastsOf(object))
            hits.push_back({component->GetGameObject(), component.get(), sortingOrder, drawn});
    }
    for (const Transform* child : object.GetTransform()->Children())
        CollectHits(*child->GetGameObject(), screenPoint, sortingOrder, depth, hits);
}

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetGameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->IsEnabled() || !canvas->IsRoot() || !GetGameObject()->IsActiveInHierarchy()) return;
    std::vector<RaycastResult> hits;
    int depth = 0;
    CollectHits(*GetGameObject(), screenPoint, canvas->GetSortingOrder(), depth, hits);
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
