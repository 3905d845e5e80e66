#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class World;

// A screen-space overlay: a root canvas's rectangle is the screen, one canvas
// pixel per screen pixel with the origin at the bottom left, whatever the
// canvas object's own placement. Canvases with a higher sorting order draw
// and take pointers above lower ones; nested canvases belong to their root.
class Canvas : public Component {
public:
    Canvas() = default;
    // The copy registers with the world when it is created on its own object.
    Canvas(const Canvas& other) : Component(other), sortingOrder(other.sortingOrder) {}
    ~Canvas() override;

    // Active, enabled root canvases, lowest sorting order first, hierarchy order among equals.
    static std::vector<Canvas*> ActiveRootCanvases(const World& world);

    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    bool IsRoot() const;
    // Sizes a root canvas's rectangle to the screen; children keep their anchored positions.
    void FitToScreen();

    Vector2 WorldToCanvasPixels(Vector3 world) const;
    Vector3 CanvasPixelsToWorld(Vector2 pixels) const;

    void OnCreate() override;
    // "sortingOrder".
    void ReadFields(const TemplateFields& fields) override;

private:
    Vector2 LocalOrigin() const;

    int sortingOrder = 0;
    World* registeredIn = nullptr;
};

}  // namespace Engine
