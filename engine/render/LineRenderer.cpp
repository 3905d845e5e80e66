/*
 * Keeps the line's points and widths, which can be edited by index or loaded from a template.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Log.h"

namespace Engine {

// A negative count empties the line; without the clamp the cast would turn it into a huge size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const { return IsIndexValid(index) ? positions[index] : Vector3{}; }

void LineRenderer::SetPosition(int index, Vector3 value) {
    if (!IsIndexValid(index)) {
        Log::Error("line renderer: position " + std::to_string(index) + " out of " +
                   std::to_string(GetPositionCount()));
        return;
    }
    positions[index] = value;
}

void LineRenderer::ReadFields(const TemplateFields& fields) {
    startWidth = fields.GetFloat("startWidth", startWidth);
    endWidth = fields.GetFloat("endWidth", endWidth);
    std::vector<float> coordinates = fields.GetFloatList("positions");
    // Unlike the widths, earlier positions are not kept as a fallback.
    positions.clear();
    // With 7 numbers, i takes 0 and 3, then stops.
    for (size_t i = 0; i + 2 < coordinates.size(); i += 3) {
        positions.push_back({coordinates[i], coordinates[i + 1], coordinates[i + 2]});
    }
}

}  // namespace Engine
