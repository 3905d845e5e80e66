/*
 * Computes a vertical offset from a running timer and adds it to the position stored at creation.
 * Since that stored point is the base on every tick, the motion does not creep away from it.
 */
#include "game/components/FloatObject.h"

#include <cmath>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void FloatObject::ReadFields(const Engine::TemplateFields& fields) {
    int typeValue = fields.GetInt("floatType", static_cast<int>(floatType));
    // Any other number in the template leaves the current type in place.
    if (typeValue == static_cast<int>(FloatType::Normal) || typeValue == static_cast<int>(FloatType::Sine)) {
        floatType = static_cast<FloatType>(typeValue);
    }
    timer1 = fields.GetFloat("timer1", timer1);
    height = fields.GetFloat("height", height);
    speed = fields.GetFloat("speed", speed);
}

void FloatObject::OnCreate() { originalPoint = GetTransform()->GetLocalPosition(); }

void FloatObject::LateTick() {
    timer1 += Engine::Time::GetDeltaTime() * speed;
    float offset = 0;
    if (floatType == FloatType::Sine) {
        // The sine goes both above and below the start, while the other wave only rises from it.
        offset = height * std::sin(timer1);
    } else {
        timer2 = std::fmod(timer1, 1.0f);
        // Up in the first half, down in the second: timer2 of 0.25 gives 0.5, 0.5 gives 1 and 0.75
        // gives 0.5 again.
        percent = timer2 <= 0.5f ? 2 * timer2 : 2 * (1 - timer2);
        offset = height * percent;
    }
    GetTransform()->SetLocalPosition(originalPoint + Engine::Vector3{0, offset, 0});
}

}  // namespace BasicScript::Component
