/*
 * Keeps the play state of one source on the main thread, registered with the mixer for its whole
 * life. Changes that move the position call Jumped, and the new generation makes the mixer restart
 * its voice from this source's time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioSource::AudioSource() { AudioMixer::Register(this); }

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      time(other.time),
      playing(other.playing) {
    // A copy registers itself, and a copy of a playing source plays on from the same time. The
    // generation is not copied.
    AudioMixer::Register(this);
}

AudioSource::~AudioSource() { AudioMixer::Unregister(this); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    // Setting the same clip again leaves it playing undisturbed.
    if (value == clip) return;
    clip = std::move(value);
    playing = false;
    time = 0;
    Jumped();
}

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so the time becomes 0.
    time = std::clamp(seconds, 0.0f, GetLength());
    Jumped();
}

void AudioSource::Play() {
    if (!clip) return;
    if (time >= GetLength()) time = 0;
    playing = true;
    Jumped();
}

void AudioSource::Stop() {
    playing = false;
    time = 0;
    Jumped();
}

void AudioSource::Advance(float deltaTime) {
    const float length = GetLength();
    time += deltaTime;
    if (time < length) return;
    if (loop && length > 0) {
        // 2.3 s in a 2 s clip becomes 0.3 s. No Jumped here: the device wraps its own position,
        // and a new generation would make it skip.
        time = std::fmod(time, length);
    } else {
        Stop();
    }
}

}  // namespace Engine
