#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class Camera;

// The part of the world a frame shows: an orthographic view centred on a
// world point, halfHeight world units above and below it, on a screen of the
// given pixel size.
struct ViewRect {
    Vector2 center;
    float halfHeight = 5;
    int screenWidth = 1280;
    int screenHeight = 720;

    // The camera's view on the current screen.
    static ViewRect Of(const Camera& camera);

    float PixelsPerUnit() const;
    // Pixel position from the top left, y down, the way image rows run.
    Vector2 ToPixel(Vector2 world) const;
};

}  // namespace Engine
