/*
 * Decodes the input as a texture and aborts when a successful result has inconsistent dimensions
 * or pixel data.
 */
#include "engine/assets/TextureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The input is a texture of a bundle or a downloaded icon.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto texture = Engine::TextureDecoder::Decode("fuzz", bytes, error);
    if (!texture) return 0;
    // Four bytes per pixel, so 3 by 2 needs 24; widening before multiplying avoids int overflow.
    const std::size_t expected =
        static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4;
    if (texture->width <= 0 || texture->height <= 0 || texture->rgba.size() != expected) std::abort();
    return 0;
}
