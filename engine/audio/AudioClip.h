#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Decoded 16-bit PCM, mono or stereo, frames interleaved by channel.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& GetName() const { return name; }
    int GetSampleRate() const { return sampleRate; }
    int GetChannels() const { return channels; }
    int64_t GetFrameCount() const { return static_cast<int64_t>(samples.size()) / channels; }
    float GetLength() const { return static_cast<float>(GetFrameCount()) / static_cast<float>(sampleRate); }
    // In [-1, 1]; a mono clip answers the same for both channels.
    float Sample(int64_t frame, int channel) const;

private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<int16_t> samples;
};

}  // namespace Engine
