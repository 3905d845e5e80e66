#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/assets/TemplateFields.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

void CollectRootCanvases(const GameObject& object, std::vector<Canvas*>& found) {
    if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
        found.push_back(canvas);
        return;
    }
    for (const Transform* child : object.GetTransform()->Children())
        CollectRootCanvases(*child->GetGameObject(), found);
}

}  // namespace

std::vector<Canvas*> Canvas::ActiveRootCanvases(const World& world) {
    std::vector<Canvas*> found;
    for (GameObject* root : world.Roots()) CollectRootCanvases(*root, found);
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

bool Canvas::IsRoot() const {
    for (const Transform* node = GetTransform()->GetParent(); node; node = node->GetParent()) {
        if (node->GetGameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::FitToScreen() {
    RectTransform* rect = RectTransform::Of(*GetGameObject());
    if (!rect || !IsRoot()) return;
    Vector2 screen{static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())};
    if (rect->GetAnchorMin() == rect->GetAnchorMax() && rect->GetSizeDelta() == screen) return;
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta(screen);
}

Vector2 Canvas::LocalOrigin() const {
    RectTransform* rect = RectTransform::Of(*GetGameObject());
    return rect ? rect->GetRect().Min() : Vector2{};
}

Vector2 Canvas::WorldToCanvasPixels(Vector3 world) const {
    return GetTransform()->InverseTransformPoint(world).XY() - LocalOrigin();
}

Vector3 Canvas::CanvasPixelsToWorld(Vector2 pixels) const {
    Vector2 local = pixels + LocalOrigin();
    return GetTransform()->TransformPoint({local.x, local.y, 0});
}

void Canvas::ReadFields(const TemplateFields& fields) { sortingOrder = fields.GetInt("sortingOrder", sortingOrder); }

}  // namespace Engine
