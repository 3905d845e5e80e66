/*
 * Holds decoded samples and serves them as floats, one frame and channel at a time, without any
 * bounds check.
 */
#include "engine/audio/AudioClip.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name(std::move(name)), sampleRate(sampleRate), channels(channels), samples(std::move(samples)) {}

float AudioClip::Sample(int64_t frame, int channel) const {
    // In stereo, frame 3 channel 1 is sample 3 * 2 + 1 = 7; mono ignores the channel.
    const int64_t index = frame * channels + (channels == 1 ? 0 : channel);
    return static_cast<float>(samples[static_cast<size_t>(index)]) / 32768.0f;
}

}  // namespace Engine
