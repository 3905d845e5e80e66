#pragma once

#include "engine/scene/Component.h"

namespace BasicScript::Component {

// The shared part of the endless drifters: their fields and the wrap-around step.
class DriftObject : public Engine::Component {
public:
    void OnStart() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    float speed = 0;
    bool randomSpeed = false;
    float minSpeed = 0;
    float maxSpeed = 0;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float curX = 0;
    float curY = 0;

protected:
    // Moves `along` by the speed; leaving [min, max] it re-enters at the other
    // end with `across` drawn anew. Then places the object at (curX, curY).
    void Drift(float& along, float min, float max, float& across, float acrossMin, float acrossMax);

private:
    void DrawSpeed();
};

}  // namespace BasicScript::Component
