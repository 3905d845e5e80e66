/*
 * Scales the object in x and y by a triangle wave over the scale stored in OnStart, so the growth
 * does not compound from tick to tick.
 */
#include "game/components/ZoomInOutObject.h"

#include <cmath>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void ZoomInOutObject::ReadFields(const Engine::TemplateFields& fields) {
    timer1 = fields.GetFloat("timer1", timer1);
    speed = fields.GetFloat("speed", speed);
    range = fields.GetFloat("range", range);
}

void ZoomInOutObject::OnStart() { originalScale = GetTransform()->GetLocalScale(); }

void ZoomInOutObject::LateTick() {
    timer1 += Engine::Time::GetDeltaTime() * speed;
    timer2 = std::fmod(timer1, 1.0f);
    // Peaks at the middle of the cycle: with a range of 0.2, timer2 of 0.25 gives percent 0.5 and
    // a factor of 1.1.
    percent = timer2 <= 0.5f ? 2 * timer2 : 2 * (1 - timer2);
    float factor = 1 + range * percent;
    GetTransform()->SetLocalScale({originalScale.x * factor, originalScale.y * factor, 1});
}

}  // namespace BasicScript::Component
