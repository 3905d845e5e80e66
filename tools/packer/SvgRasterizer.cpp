/*
 * Loads an SVG through SDL_image and saves the resulting surface as a PNG.
 */
#include "tools/packer/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Packer {

bool SvgRasterizer::ToPng(const std::filesystem::path& svgFile, const std::filesystem::path& pngFile,
                          std::string& error) {
    SDL_RWops* stream = SDL_RWFromFile(svgFile.c_str(), "rb");
    // The argument 1 makes SDL_image close the stream, even on failure, so only the surface is
    // left to free here.
    SDL_Surface* image = stream ? IMG_LoadTyped_RW(stream, 1, "SVG") : nullptr;
    if (!image) {
        error = std::string("cannot rasterise: ") + SDL_GetError();
        return false;
    }
    bool saved = IMG_SavePNG(image, pngFile.c_str()) == 0;
    if (!saved) error = std::string("cannot write ") + pngFile.string() + ": " + SDL_GetError();
    SDL_FreeSurface(image);
    return saved;
}

}  // namespace Packer
