#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace BasicScript::Component {

// Bobs its object up and down about where it was created: a triangle wave
// (Normal) or a sine.
class FloatObject : public Engine::Component {
public:
    enum class FloatType { Normal = 0, Sine = 1 };

    void OnCreate() override;
    void LateTick() override;
    void ReadFields(const Engine::TemplateFields& fields) override;

    Engine::Vector3 originalPoint;
    float timer1 = 0;
    float timer2 = 0;
    float percent = 0;
    FloatType floatType = FloatType::Normal;
    float height = 1;
    float speed = 5;
};

}  // namespace BasicScript::Component
