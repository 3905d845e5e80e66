#include "engine/audio/WavReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The input is a sound file under the built-in audio folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto clip = Engine::WavReader::Read("fuzz", bytes, error);
    if (!clip) return 0;
    // Every frame of a clip that was read can be played.
    for (int64_t frame = 0; frame < clip->GetFrameCount(); ++frame) {
        for (int channel = 0; channel < 2; ++channel) {
            const float sample = clip->Sample(frame, channel);
            if (!(sample >= -1.0f && sample <= 1.0f)) std::abort();
        }
    }
    return 0;
}
