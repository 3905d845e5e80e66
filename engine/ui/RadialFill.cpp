#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

float StartDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -90;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
    }
    return -90;
}

// Where a ray from the centre at the angle leaves the rectangle.
Vector2 BoundaryPoint(const RectTransform::Rect& rect, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float x = std::cos(radians);
    float y = std::sin(radians);
    float reach = std::max(std::abs(x), std::abs(y));
    Vector2 center = rect.Center();
    return {center.x + x / reach * rect.width / 2, center.y + y / reach * rect.height / 2};
}

}  // namespace

std::vector<Vector2> RadialFill::Outline(const RectTransform::Rect& rect, FillOrigin origin, bool clockwise,
                                         float amount) {
    std::vector<Vector2> outline;
    float sweep = std::clamp(amount, 0.0f, 1.0f) * 360;
    if (sweep <= 0) return outline;
    float start = StartDegrees(origin);
    float direction = clockwise ? -1.0f : 1.0f;
    outline.push_back(BoundaryPoint(rect, start));
    // The start is an edge middle, so the corners lie 45 degrees past it and then every 90.
    for (float corner = 45; corner < sweep; corner += 90)
        outline.push_back(BoundaryPoint(rect, start + direction * corner));
    outline.push_back(BoundaryPoint(rect, start + direction * sweep));
    return outline;
}

}  // namespace Engine
