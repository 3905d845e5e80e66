#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioSource;

// Sums the playing sources into one stereo float stream. The main thread
// advances the sources every frame and publishes what they play; the device
// thread only ever reads that published list, under the lock, and keeps its
// own play positions so the sound stays continuous between frames.
class AudioMixer {
public:
    static constexpr int OUTPUT_RATE = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;

    // Opens the default output device; without one every source still keeps
    // its state and nothing is heard.
    static bool OpenDevice();
    static bool IsDeviceOpen() { return device != 0; }

    // The audio stage: publishes the playing sources, then advances their time.
    static void Advance(float deltaTime);
    // Mixes the next frames of the published sources into interleaved stereo, clamped to [-1, 1].
    static void Fill(float* output, int frameCount);

private:
    friend class AudioSource;
    struct Voice {
        uint64_t sourceId;
        uint64_t generation;
        std::shared_ptr<const AudioClip> clip;
        // In frames of the clip.
        double position;
        float volume;
        bool loop;
        bool finished;
    };

    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static bool IsAudible(const AudioSource& source);
    static void Publish();
    static Voice MakeVoice(const AudioSource& source, const std::vector<Voice>& previous);
    static void MixVoice(Voice& voice, float* output, int frameCount);
    static void DeviceCallback(void* userData, uint8_t* stream, int length);

    static inline std::vector<AudioSource*> sources;
    static inline std::mutex voicesLock;
    static inline std::vector<Voice> voices;
    static inline uint32_t device = 0;
};

}  // namespace Engine
