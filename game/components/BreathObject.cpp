/*
 * Alternates between waiting and one fade out and in, run in LateTick. The shared time field
 * counts down to zero during a wait and up from zero during a breath. The first wait comes from
 * delayTime and later ones from intervalTime, unless isRandom replaces both with a random draw.
 */
#include "game/components/BreathObject.h"

#include "engine/assets/TemplateFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace BasicScript::Component {

void BreathObject::ReadFields(const Engine::TemplateFields& fields) {
    int typeValue = fields.GetInt("type", static_cast<int>(type));
    // Any other number keeps the current type, so no undefined enum value is cast.
    if (typeValue == static_cast<int>(Type::Sprite) || typeValue == static_cast<int>(Type::UIImage)) {
        type = static_cast<Type>(typeValue);
    }
    isRandom = fields.GetBool("isRandom", isRandom);
    delayTime = fields.GetFloat("delayTime", delayTime);
    intervalTime = fields.GetFloat("intervalTime", intervalTime);
    minAlpha = fields.GetFloat("minAlpha", minAlpha);
    maxAlpha = fields.GetFloat("maxAlpha", maxAlpha);
    minResetTime = fields.GetFloat("minResetTime", minResetTime);
    maxResetTime = fields.GetFloat("maxResetTime", maxResetTime);
}

void BreathObject::OnStart() {
    // Only the component that matches type is looked up; ApplyAlpha skips a reference that is
    // empty.
    if (type == Type::UIImage) {
        image = GetGameObject()->GetComponent<Engine::Image>();
    } else {
        sprite = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    }
    time = isRandom ? RandomWait() : delayTime;
}

float BreathObject::RandomWait() const { return Engine::Random::Main().RangeInclusive(minResetTime, maxResetTime); }

void BreathObject::LateTick() {
    float dt = Engine::Time::GetDeltaTime();
    if (isBreath) {
        ApplyAlpha(Breathe(dt));
    } else {
        Wait(dt);
    }
}

void BreathObject::Wait(float dt) {
    time -= dt;
    if (time > 0) return;
    time = 0;
    isBreath = true;
}

float BreathObject::Breathe(float dt) {
    time += dt;
    // Half a breath lasts one second, so the difference is already a share from 1 to 0. With
    // alphas 0.2 to 1, time 0.25 gives 0.2 + 0.8 * 0.75 = 0.8.
    if (time < HALF_BREATH_SECONDS) return minAlpha + (maxAlpha - minAlpha) * (HALF_BREATH_SECONDS - time);
    if (time < 2 * HALF_BREATH_SECONDS) return minAlpha + (maxAlpha - minAlpha) * (time - HALF_BREATH_SECONDS);
    isBreath = false;
    time = isRandom ? RandomWait() : intervalTime;
    return 1;
}

void BreathObject::ApplyAlpha(float alpha) {
    // The whole colour is replaced, so a tint set elsewhere turns white once a breath starts.
    Engine::Color color{1, 1, 1, alpha};
    if (image) image->SetColor(color);
    if (sprite) sprite->SetColor(color);
}

}  // namespace BasicScript::Component
