#pragma once

#include "engine/scene/Component.h"

namespace BasicScript::Component {

// An eye that now and then closes and opens again by squashing its scale y.
// Runs at the fixed step.
class BlinkObject : public Engine::Component {
public:
    static constexpr int MIN_WAIT_SECONDS = 3;
    static constexpr int MAX_WAIT_SECONDS = 7;
    static constexpr float HALF_BLINK_SECONDS = 0.2f;

    void OnStart() override;
    void FixedTick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    float time = 0;
    bool isBlink = false;

private:
    static float NextWait();
    void Wait(float step);
    void Blink(float step);
};

}  // namespace BasicScript::Component
