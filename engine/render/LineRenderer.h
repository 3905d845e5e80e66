#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// A polyline through world positions, tapering from the start width to the end width.
class LineRenderer : public Component {
public:
    static constexpr float DEFAULT_WIDTH = 1;

    float GetStartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float GetEndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }

    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    // New positions start at the origin; existing ones are kept.
    void SetPositionCount(int count);
    // Out of range: the origin.
    Vector3 GetPosition(int index) const;
    // Out of range: ignored, with a log line.
    void SetPosition(int index, Vector3 value);
    const std::vector<Vector3>& GetPositions() const { return positions; }

    // "startWidth", "endWidth", "positions": [x0, y0, z0, x1, y1, z1, ...] (a trailing partial triple is dropped).
    void ReadFields(const TemplateFields& fields) override;

private:
    bool IsIndexValid(int index) const { return index >= 0 && index < GetPositionCount(); }

    float startWidth = DEFAULT_WIDTH;
    float endWidth = DEFAULT_WIDTH;
    std::vector<Vector3> positions;
};

}  // namespace Engine
