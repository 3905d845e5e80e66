#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace BasicScript::Component {

// Pulses its scale: grows by up to range × its start scale and back, once a
// second at speed 1.
class ZoomInOutObject : public Engine::Component {
public:
    void OnStart() override;
    void LateTick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    float timer1 = 0;
    float timer2 = 0;
    float percent = 0;
    float speed = 1;
    float range = 0;
    Engine::Vector3 originalScale;
};

}  // namespace BasicScript::Component
