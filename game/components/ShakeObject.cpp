/*
 * Runs a timer through a fixed cycle and turns the object by angle times the swing at that moment,
 * passing through zero as each cycle ends.
 */
#include "game/components/ShakeObject.h"

#include "engine/assets/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void ShakeObject::ReadFields(const Engine::TemplateFields& fields) {
    speed = fields.GetFloat("speed", speed);
    angle = fields.GetFloat("angle", angle);
    time = fields.GetFloat("time", time);
}

void ShakeObject::LateTick() {
    time += Engine::Time::GetDeltaTime() * speed;
    if (time >= CYCLE) {
        GetTransform()->SetRotationZ(0);
        time = 0;
        return;
    }
    GetTransform()->SetRotationZ(angle * Swing(time));
}

// Straight pieces that meet at their bounds, so the swing never jumps: 0.2 at 0.2, -0.2 at 0.6,
// 0.2 at 1.0, -0.2 at 1.4. At 0.5 it is -0.1, which turns an angle of 30 into -3.
float ShakeObject::Swing(float cycleTime) {
    if (cycleTime < 0.2f) return cycleTime;
    if (cycleTime < 0.6f) return 0.4f - cycleTime;
    if (cycleTime < 1.0f) return cycleTime - 0.8f;
    if (cycleTime < 1.4f) return 1.2f - cycleTime;
    return cycleTime - 1.6f;
}

}  // namespace BasicScript::Component
