#pragma once

#include "game/components/DriftObject.h"

namespace BasicScript::Component {

// Drifts up or down for ever; leaving one end it re-enters at the other at a random x.
class VerticalMoveObject : public DriftObject {
public:
    void LateTick() override { Drift(curY, minY, maxY, curX, minX, maxX); }
};

}  // namespace BasicScript::Component
