#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/assets/TemplateFields.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Where a search from the roots down, which stops at the first enabled canvas on each path, meets this
// canvas: the root's creation order, then the sibling index of each object down to the canvas's own.
// Nothing when the search would not take it as a root canvas.
std::optional<std::vector<uint64_t>> RootCanvasPlace(const Canvas& canvas) {
    const GameObject* object = canvas.GetGameObject();
    if (!canvas.IsEnabled() || object->GetComponent<Canvas>() != &canvas) return std::nullopt;
    std::vector<uint64_t> place;
    for (const Transform* node = object->GetTransform();; node = node->GetParent()) {
        const GameObject* at = node->GetGameObject();
        if (!at->IsActiveSelf() || at->IsMarkedForDestroy()) return std::nullopt;
        const Canvas* own = at->GetComponent<Canvas>();
        if (at != object && own && own->IsEnabled()) return std::nullopt;
        if (!node->GetParent()) {
            place.push_back(at->GetWorldOrder());
            break;
        }
        place.push_back(static_cast<uint64_t>(node->GetSiblingIndex()));
    }
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

Canvas::~Canvas() {
    if (registeredIn) registeredIn->UnregisterCanvas(this);
}

void Canvas::OnCreate() {
    if (!registeredIn) {
        registeredIn = &World::Current();
        registeredIn->RegisterCanvas(this);
    }
    FitToScreen();
}

std::vector<Canvas*> Canvas::ActiveRootCanvases(const World& world) {
    std::vector<std::pair<std::vector<uint64_t>, Canvas*>> placed;
    for (Canvas* canvas : world.Canvases()) {
        if (std::optional<std::vector<uint64_t>> place = RootCanvasPlace(*canvas))
            placed.emplace_back(std::move(*place), canvas);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> found;
    for (const auto& [place, canvas] : placed) found.push_back(canvas);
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
