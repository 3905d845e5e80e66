/*
 * Builds a view from a camera and the current screen size, and maps world points to pixels.
 */
#include "engine/render/ViewRect.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

ViewRect ViewRect::Of(const Camera& camera) {
    return {camera.GetTransform()->GetPosition().XY(), camera.GetOrthographicSize(), Screen::GetWidth(),
            Screen::GetHeight()};
}

// A halfHeight of 5 on 720 rows gives 72 pixels per unit. Without a positive halfHeight the scale
// is 0 and ToPixel puts every point at the screen centre.
float ViewRect::PixelsPerUnit() const { return halfHeight > 0 ? screenHeight / (2 * halfHeight) : 0; }

Vector2 ViewRect::ToPixel(Vector2 world) const {
    float scale = PixelsPerUnit();
    return {screenWidth / 2.0f + (world.x - center.x) * scale, screenHeight / 2.0f - (world.y - center.y) * scale};
}

}  // namespace Engine
