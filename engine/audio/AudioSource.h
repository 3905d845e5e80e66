#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays one clip. Its time is advanced by the mixer in the audio stage of
// each frame while it plays and is active and enabled; a clip that is not
// looping stops at its end and rewinds.
class AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& GetClip() const { return clip; }
    // A different clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<const AudioClip> value);
    float GetLength() const { return clip ? clip->GetLength() : 0; }

    bool IsLooping() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float GetVolume() const { return volume; }
    // Clamped to [0, 1].
    void SetVolume(float value);

    float GetTime() const { return time; }
    // Clamped to [0, length].
    void SetTime(float seconds);

    bool IsPlaying() const { return playing; }
    // From the current time, or from the start when it stands at the end; nothing without a clip.
    void Play();
    void Stop();

private:
    friend class AudioMixer;
    void Advance(float deltaTime);
    // Changes whenever the position jumps, so the device thread knows to follow.
    uint64_t GetGeneration() const { return generation; }
    void Jumped() { ++generation; }

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float time = 0;
    bool playing = false;
    uint64_t generation = 0;
};

}  // namespace Engine
