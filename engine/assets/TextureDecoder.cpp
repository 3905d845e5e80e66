/*
 * Decodes a PNG held in memory into tightly packed RGBA rows. Decode first runs CheckHeader and
 * then CheckChunks, in that order because the second relies on the minimum size proved by the
 * first. Only then does SDL_image see the bytes, and its surface is converted, copied into a
 * vector and freed.
 */
#include "engine/assets/TextureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

constexpr uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr size_t IHDR_END = 24;
constexpr size_t SIGNATURE_BYTES = 8;
// Length, type and CRC around each chunk's data.
constexpr size_t CHUNK_FRAME_BYTES = 12;

// Widening before the shift keeps a first byte of 0x80 or more out of the sign bit of int. The
// bytes 0, 0, 1, 0 give 256.
uint32_t BigEndian32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

}  // namespace

bool TextureDecoder::CheckHeader(const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() > MAX_FILE_BYTES) {
        error = "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return false;
    }
    // The length test must stand first, as the comparisons and the reads below go up to byte 23.
    // The 8 signature bytes and the 4 length bytes put "IHDR" at 12, the width at 16 and the
    // height at 20.
    if (bytes.size() < IHDR_END || !std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        error = "not a PNG file";
        return false;
    }
    uint32_t width = BigEndian32(bytes.data() + 16);
    uint32_t height = BigEndian32(bytes.data() + 20);
    // With 8192 a side at most, the RGBA pixels take no more than 8192 * 8192 * 4 = 268435456
    // bytes.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        error = "image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels (at most " +
                std::to_string(MAX_SIDE) + " a side)";
        return false;
    }
    return true;
}

// SDL_image does not notice a short read: a chunk claiming more bytes than the
// file holds would have libpng inflate stale buffer contents for that long.
bool TextureDecoder::CheckChunks(const std::vector<uint8_t>& bytes, std::string& error) {
    size_t at = SIGNATURE_BYTES;
    // at never passes the end, so the unsigned subtraction cannot wrap. With a 13-byte IHDR, at
    // goes from 8 to 8 + 12 + 13 = 33; an empty IEND there needs a file of at least 45 bytes.
    while (bytes.size() - at >= CHUNK_FRAME_BYTES) {
        const uint32_t length = BigEndian32(bytes.data() + at);
        // Compares with the room left instead of adding length to at, so a huge length cannot
        // overflow the sum.
        if (length > bytes.size() - at - CHUNK_FRAME_BYTES) break;
        // Bytes after the end chunk are not looked at.
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        at += CHUNK_FRAME_BYTES + length;
    }
    error = "cannot decode: the chunk at byte " + std::to_string(at) + " runs past the end of the file";
    return false;
}

std::shared_ptr<Texture> TextureDecoder::Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                                std::string& error) {
    if (!CheckHeader(bytes, error) || !CheckChunks(bytes, error)) return nullptr;
    ++decodeCount;
    // The cast to int cannot overflow, since CheckHeader has capped the size. The stream reads
    // from bytes without copying them.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not the image loads.
    SDL_Surface* decoded = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    if (!decoded) {
        error = std::string("cannot decode: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is tested, so the failure path has nothing left to release.
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = std::string("cannot convert to RGBA: ") + SDL_GetError();
        return nullptr;
    }
    SDL_LockSurface(rgba);
    size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(rgba->h));
    // Copied row by row because a surface row may be padded: pitch can exceed width * 4, while the
    // vector has no gaps.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + row * rowBytes, static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    // The surface still supplies the width and height here, so it is freed only afterwards.
    auto texture = std::make_shared<Texture>(name, rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace Engine
