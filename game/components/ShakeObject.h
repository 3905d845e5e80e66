#pragma once

#include "engine/scene/Component.h"

namespace BasicScript::Component {

// Rocks its object to and fro about z between -0.2 and +0.2 of angle, then
// starts over at once; a cycle lasts 1.6 / speed seconds.
class ShakeObject : public Engine::Component {
public:
    static constexpr float CYCLE = 1.6f;

    void LateTick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    float speed = 1;
    float angle = 30;
    float time = 0;

private:
    // The swing as a fraction of angle at the given point of the cycle.
    static float Swing(float cycleTime);
};

}  // namespace BasicScript::Component
