#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Strict reader of RIFF/WAVE files holding 16-bit PCM, mono or stereo.
// Anything else, truncated or too large, is refused with the reason.
class WavReader {
public:
    static constexpr size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    static constexpr int MIN_SAMPLE_RATE = 8000;
    static constexpr int MAX_SAMPLE_RATE = 96000;

    static std::shared_ptr<const AudioClip> Read(const std::string& name, const std::vector<uint8_t>& bytes,
                                                 std::string& error);
};

}  // namespace Engine
