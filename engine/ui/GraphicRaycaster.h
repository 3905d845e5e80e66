#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class GameObject;
class World;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    // The image or text that was hit.
    Component* graphic = nullptr;
    int sortingOrder = 0;
    // Position in the canvas's drawing order: higher draws later, on top.
    int depth = 0;
};

// Finds the images and texts of its canvas under a screen point: enabled raycast
// targets on active objects, outside canvas groups that let ray casts
// through, and inside the viewports of scroll views around them. Later siblings draw on top and so
// are hit first.
class GraphicRaycaster : public Component {
public:
    // Appends this canvas's hits, topmost first; nothing when the object holds no root canvas.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    // The hits of every enabled ray caster on an active root canvas, topmost first.
    static std::vector<RaycastResult> RaycastAll(const World& world, Vector2 screenPoint);
};

}  // namespace Engine
