#include "engine/ui/GraphicSummary.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

using Summary = Transform::SubtreeSummary;

// A rectangle's box is trusted when its matrix is finite and at most this far from a rotation and a
// uniform scale (the squared Frobenius norm over the determinant, 2 for those). The exact test's rounding
// then moves a point by well under a hundredth of MARGIN, relative to the coordinates' size.
constexpr float MAX_SKEW = 16;
constexpr float MIN_DETERMINANT = 1e-30f;
constexpr float MARGIN = 1e-3f;
constexpr float MIN_MARGIN = 1e-6f;

void Include(Summary& summary, const Summary& part) {
    summary.min = {std::min(summary.min.x, part.min.x), std::min(summary.min.y, part.min.y)};
    summary.max = {std::max(summary.max.x, part.max.x), std::max(summary.max.y, part.max.y)};
    summary.magnitude = std::max(summary.magnitude, part.magnitude);
    summary.bounded = summary.bounded && part.bounded;
    summary.count += part.count;
}

float SizeOf(Vector3 point) { return std::fabs(point.x) + std::fabs(point.y); }

Summary BoxOf(const RectTransform& rect) {
    Vector2 axisX = rect.GetWorldAxisX();
    Vector2 axisY = rect.GetWorldAxisY();
    float squaredNorm = axisX.x * axisX.x + axisX.y * axisX.y + axisY.x * axisY.x + axisY.y * axisY.y;
    float determinant = std::fabs(axisX.x * axisY.y - axisX.y * axisY.x);
    const RectTransform::Rect& local = rect.GetRect();
    Summary box;
    box.magnitude = SizeOf(rect.GetPosition());
    for (Vector2 corner : {local.Min(), Vector2{local.x + local.width, local.y}, local.Max(),
                           Vector2{local.x, local.y + local.height}}) {
        Vector3 world = rect.TransformPoint({corner.x, corner.y, 0});
        box.min = {std::min(box.min.x, world.x), std::min(box.min.y, world.y)};
        box.max = {std::max(box.max.x, world.x), std::max(box.max.y, world.y)};
        box.magnitude = std::max(box.magnitude, SizeOf(world));
    }
    box.bounded = std::isfinite(squaredNorm) && std::isfinite(box.magnitude) && determinant >= MIN_DETERMINANT &&
                  squaredNorm <= MAX_SKEW * determinant;
    return box;
}

void IncludeOwnGraphics(const GameObject& object, Summary& summary) {
    int graphics = static_cast<int>(std::count_if(
        object.Components().begin(), object.Components().end(),
        [](const auto& component) { return component->template WhichOf<Image, Text>() != ComponentType::NONE; }));
    if (graphics == 0) return;
    summary.count += graphics;
    if (const RectTransform* rect = RectTransform::Of(object)) Include(summary, BoxOf(*rect));
}

}  // namespace

const Summary& GraphicSummary::Of(const GameObject& object) {
    const Transform& transform = *object.GetTransform();
    if (const Summary* kept = transform.GetKeptSummary()) return *kept;
    // Children first, also below an inactive object: a summary is kept only while its children's are.
    Summary summary;
    for (const Transform* child : transform.Children()) Include(summary, Of(*child->GetGameObject()));
    if (!object.IsActiveSelf() || object.IsMarkedForDestroy()) {
        summary = Summary{};
    } else {
        IncludeOwnGraphics(object, summary);
    }
    transform.KeepSummary(summary);
    return *transform.GetKeptSummary();
}

bool GraphicSummary::SurelyMisses(const Summary& summary, Vector3 worldPoint) {
    if (summary.count == 0) return true;
    if (!summary.bounded) return false;
    float margin = MARGIN * (SizeOf(worldPoint) + summary.magnitude) + MIN_MARGIN;
    return worldPoint.x < summary.min.x - margin || worldPoint.x > summary.max.x + margin ||
           worldPoint.y < summary.min.y - margin || worldPoint.y > summary.max.y + margin;
}

}  // namespace Engine
