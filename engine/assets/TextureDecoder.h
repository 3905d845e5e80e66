#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

// PNG bytes to RGBA pixels through SDL2_image. The size in the header and the
// chunk lengths are checked before anything is decoded, so a small file can
// neither ask for a huge image nor keep the decoder busy.
class TextureDecoder {
public:
    static constexpr size_t MAX_FILE_BYTES = 32u << 20;
    static constexpr int MAX_SIDE = 8192;

    // Null with the reason when the bytes are not a PNG within the caps or do not decode.
    static std::shared_ptr<Texture> Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                           std::string& error);
    // Images handed to the decoder in this process so far (after the header check), for tests of caching.
    static uint64_t GetDecodeCount() { return decodeCount; }

private:
    static bool CheckHeader(const std::vector<uint8_t>& bytes, std::string& error);
    // Every chunk lies within the bytes, up to the end chunk.
    static bool CheckChunks(const std::vector<uint8_t>& bytes, std::string& error);

    static inline uint64_t decodeCount = 0;
};

}  // namespace Engine
