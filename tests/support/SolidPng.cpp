/*
 * Fills an SDL surface with one opaque colour and encodes it as PNG into a memory buffer.
 */
#include "tests/support/SolidPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace TestSupport {

std::string SolidPng(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, red, green, blue, 255));
    // The memory stream cannot grow, so the buffer holds the raw pixels plus 64 KiB for what PNG
    // adds.
    std::vector<char> buffer(64 * 1024 + static_cast<size_t>(width) * height * 4);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, stream, 0);
    // The position after saving is the encoded length, so it has to be read before the stream is
    // closed.
    size_t size = static_cast<size_t>(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), size);
}

}  // namespace TestSupport
