#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool Hits(const Image& image, Vector2 screenPoint) {
    if (!image.IsEnabled() || !image.IsRaycastTarget()) return false;
    const RectTransform* rect = RectTransform::Of(*image.GetGameObject());
    if (!rect) return false;
    std::optional<Vector2> local = rect->ScreenPointToLocalPointInRectangle(screenPoint);
    return local && rect->GetRect().Contains(*local);
}

void CollectHits(const GameObject& object, Vector2 screenPoint, int sortingOrder, int& depth,
                 std::vector<RaycastResult>& hits) {
    if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
    for (Image* image : object.GetComponents<Image>()) {
        int drawn = depth++;
        if (Hits(*image, screenPoint) && CanvasGroup::BlocksRaycastsOf(object))
            hits.push_back({image->GetGameObject(), image, sortingOrder, drawn});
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
