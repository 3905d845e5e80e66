#pragma once

#include "game/components/DriftObject.h"

namespace BasicScript::Component {

// Drifts sideways for ever; leaving one side it re-enters at the other at a random height.
class HorizontalMoveObject : public DriftObject {
public:
    void LateTick() override { Drift(curX, minX, maxX, curY, minY, maxY); }
};

}  // namespace BasicScript::Component
