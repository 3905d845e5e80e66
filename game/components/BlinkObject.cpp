/*
 * Alternates between waiting and blinking at the fixed step, with isBlink choosing the phase. Both
 * phases share time: it counts down to zero while waiting, then up from zero through the blink.
 * Each finished blink draws a new random wait.
 */
#include "game/components/BlinkObject.h"

#include "engine/assets/TemplateFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void BlinkObject::ReadFields(const Engine::TemplateFields& fields) { isBlink = fields.GetBool("isBlink", isBlink); }

void BlinkObject::OnStart() { time = NextWait(); }

float BlinkObject::NextWait() {
    return static_cast<float>(Engine::Random::Main().RangeInclusive(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS));
}

void BlinkObject::FixedTick() {
    if (isBlink) {
        Blink(Engine::Time::FIXED_DELTA_TIME);
    } else {
        Wait(Engine::Time::FIXED_DELTA_TIME);
    }
}

void BlinkObject::Wait(float step) {
    time -= step;
    if (time > 0) return;
    time = 0;
    isBlink = true;
}

void BlinkObject::Blink(float step) {
    time += step;
    if (time < HALF_BLINK_SECONDS) {
        // Shrinks from 1 towards 0, then grows back below: time 0.05 gives 0.75, time 0.3 gives
        // 0.5.
        GetTransform()->SetLocalScale({1, (HALF_BLINK_SECONDS - time) / HALF_BLINK_SECONDS, 1});
    } else if (time < 2 * HALF_BLINK_SECONDS) {
        GetTransform()->SetLocalScale({1, (time - HALF_BLINK_SECONDS) / HALF_BLINK_SECONDS, 1});
    } else {
        // The step before may have stopped short of full height, so it is set outright.
        GetTransform()->SetLocalScale({1, 1, 1});
        isBlink = false;
        time = NextWait();
    }
}

}  // namespace BasicScript::Component
