#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The outline of a radial 360 fill: the rectangle's boundary swept around its
// centre from the middle of the origin edge. Angles are taken in the
// rectangle's own proportions, so a quarter fill reaches the next edge middle.
class RadialFill {
public:
    // Boundary points in sweep order, from the start to the end of the sweep,
    // with every corner passed on the way; empty for a zero amount.
    static std::vector<Vector2> Outline(const RectTransform::Rect& rect, FillOrigin origin, bool clockwise,
                                        float amount);
};

}  // namespace Engine
