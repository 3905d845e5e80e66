#pragma once

#include <filesystem>
#include <string>

namespace Packer {

// Turns vector art into the PNG textures the game reads, at the size the
// SVG file gives (100 pixels make one world unit).
class SvgRasterizer {
public:
    // False with the reason when the SVG cannot be read or the PNG cannot be written.
    static bool ToPng(const std::filesystem::path& svgFile, const std::filesystem::path& pngFile, std::string& error);
};

}  // namespace Packer
