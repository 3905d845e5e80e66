#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// A particle effect's playback state; the renderer draws simple particles
// from it. A cycle lasts the duration; a looping emitter starts the next
// cycle, any other stops when its cycle ends.
class ParticleEmitter : public Component {
public:
    static constexpr float DEFAULT_DURATION = 5;

    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float GetDuration() const { return duration; }
    // Negative durations count as 0.
    void SetDuration(float value);
    bool GetPlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    Color GetStartColorMin() const { return startColorMin; }
    Color GetStartColorMax() const { return startColorMax; }
    // Each particle starts with a colour between the two.
    void SetStartColors(Color min, Color max);

    // Starts a cycle from its beginning, also when already playing.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    // Seconds into the current cycle.
    float GetPlaybackTime() const { return playbackTime; }

    void OnStart() override;
    void Tick() override;
    // "loop", "duration", "playOnAwake", "startColorMin", "startColorMax" ([r, g, b, a]).
    void ReadFields(const TemplateFields& fields) override;

private:
    bool loop = true;
    float duration = DEFAULT_DURATION;
    bool playOnAwake = true;
    Color startColorMin;
    Color startColorMax;
    bool playing = false;
    float playbackTime = 0;
};

}  // namespace Engine
