/*
 * Accumulates an angle at a steady rate and writes it as the object's z rotation every late tick,
 * replacing a z rotation set elsewhere.
 */
#include "game/components/RotateObject.h"

#include "engine/assets/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void RotateObject::ReadFields(const Engine::TemplateFields& fields) {
    curRoration = fields.GetFloat("curRoration", curRoration);
    isLeft = fields.GetBool("isLeft", isLeft);
    speed = fields.GetFloat("speed", speed);
}

void RotateObject::LateTick() {
    float step = speed * Engine::Time::GetDeltaTime();
    // At speed 90, a 0.1 s frame adds 9, or takes 9 away when isLeft.
    curRoration += isLeft ? -step : step;
    GetTransform()->SetRotationZ(curRoration);
}

}  // namespace BasicScript::Component
