/*
 * Moves an emitter's playback clock forward by the frame delta and wraps or ends it at the
 * duration. Ticks change nothing until Play has run, either from OnStart or by a direct call.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Time.h"

namespace Engine {

void ParticleEmitter::SetDuration(float value) { duration = std::max(value, 0.0f); }

void ParticleEmitter::SetStartColors(Color min, Color max) {
    startColorMin = min;
    startColorMax = max;
}

void ParticleEmitter::Play() {
    playing = true;
    playbackTime = 0;
}

void ParticleEmitter::OnStart() {
    if (playOnAwake) Play();
}

void ParticleEmitter::Tick() {
    if (!playing) return;
    playbackTime += Time::GetDeltaTime();
    if (playbackTime < duration) return;
    if (!loop) {
        playing = false;
        playbackTime = duration;
        return;
    }
    // With a duration of 5, a clock at 5.2 wraps to 0.2, so the overshoot carries into the next
    // cycle. fmod by 0 would give NaN, hence the separate case.
    playbackTime = duration > 0 ? std::fmod(playbackTime, duration) : 0;
}

void ParticleEmitter::ReadFields(const TemplateFields& fields) {
    loop = fields.GetBool("loop", loop);
    // Goes through the setter so that a negative template value is clamped too.
    SetDuration(fields.GetFloat("duration", duration));
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
    startColorMin = fields.GetColor("startColorMin", startColorMin);
    startColorMax = fields.GetColor("startColorMax", startColorMax);
}

}  // namespace Engine
