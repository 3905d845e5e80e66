/*
 * Carries an object along one axis and wraps it at the ends of its range. OnStart takes the
 * starting position into curX and curY, which from then on decide where the object is; derived
 * classes call Drift with those two fields in the order that suits their axis.
 */
#include "game/components/DriftObject.h"

#include "engine/assets/TemplateFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void DriftObject::ReadFields(const Engine::TemplateFields& fields) {
    speed = fields.GetFloat("speed", speed);
    randomSpeed = fields.GetBool("randomSpeed", randomSpeed);
    minSpeed = fields.GetFloat("minSpeed", minSpeed);
    maxSpeed = fields.GetFloat("maxSpeed", maxSpeed);
    minX = fields.GetFloat("minX", minX);
    maxX = fields.GetFloat("maxX", maxX);
    minY = fields.GetFloat("minY", minY);
    maxY = fields.GetFloat("maxY", maxY);
}

void DriftObject::OnStart() {
    Engine::Vector3 position = GetTransform()->GetLocalPosition();
    curX = position.x;
    curY = position.y;
    DrawSpeed();
}

void DriftObject::DrawSpeed() {
    if (randomSpeed) speed = Engine::Random::Main().RangeInclusive(minSpeed, maxSpeed);
}

void DriftObject::Drift(float& along, float min, float max, float& across, float acrossMin, float acrossMax) {
    along += speed * Engine::Time::GetDeltaTime();
    if (along > max || along < min) {
        // The overshoot is dropped: with a range of 0 to 10, reaching 10.3 re-enters at 0, not
        // 0.3. With a negative speed the object leaves below min and re-enters at max.
        along = along > max ? min : max;
        across = Engine::Random::Main().RangeInclusive(acrossMin, acrossMax);
        DrawSpeed();
    }
    Engine::Transform* transform = GetTransform();
    transform->SetLocalPosition({curX, curY, transform->GetLocalPosition().z});
}

}  // namespace BasicScript::Component
