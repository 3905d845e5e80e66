#include "engine/net/HttpTextureRequest.h"

#include "engine/assets/TextureDecoder.h"

namespace Engine {

namespace {

// Width and height sit at bytes 16..23 of a PNG (after the signature and the IHDR chunk head).
constexpr size_t IHDR_SIZE_END = 24;

uint32_t BigEndian32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

}  // namespace

void HttpTextureRequest::OnRevealed() {
    if (!Received() || !CheckPixelCount()) return;
    std::string error;
    texture = TextureDecoder::Decode(GetUrl(), GetBytes(), error);
    if (!texture) Fail("cannot decode image: " + error);
}

// Too short or not a PNG is left to the decoder, which says so.
bool HttpTextureRequest::CheckPixelCount() {
    const std::vector<uint8_t>& bytes = GetBytes();
    if (bytes.size() < IHDR_SIZE_END) return true;
    uint64_t width = BigEndian32(bytes.data() + 16);
    uint64_t height = BigEndian32(bytes.data() + 20);
    if (width * height <= maxPixels) return true;
    Fail("image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is above the cap of " +
         std::to_string(maxPixels));
    return false;
}

}  // namespace Engine
