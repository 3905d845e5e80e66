/*
 * Rasterises small SVG files from a temporary folder, decodes the resulting PNG with the engine's
 * texture decoder and compares its size and single pixels. Input that cannot be drawn must give
 * false, and text that is not SVG must also give a message.
 */
#include "tools/packer/SvgRasterizer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/TextureDecoder.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace Packer {
namespace {

class SvgRasterizerTest : public ::testing::Test {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the path is returned. A second call in the same test overwrites art.svg.
    std::string WriteSvg(const std::string& text) const {
        const std::string file = folder.File("art.svg");
        std::ofstream(file) << text;
        return file;
    }

    // Rows follow one another with four bytes per pixel: in a texture 64 wide, pixel (10, 16)
    // starts at (16 * 64 + 10) * 4 = 4136. The position must lie inside the texture.
    std::vector<std::uint8_t> Pixel(const Engine::Texture& texture, int x, int y) const {
        auto first = texture.rgba.begin() + (y * texture.width + x) * 4;
        return {first, first + 4};
    }

    TestSupport::TempFolder folder;
};

// Left half blue, right half transparent, at the size the file gives.
TEST_F(SvgRasterizerTest, WritesAPngOfTheArtAtItsSize) {
    const std::string svg =
        WriteSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">
        <rect x="0" y="0" width="32" height="32" fill="#0000ff"/></svg>)");
    std::string error;
    ASSERT_TRUE(SvgRasterizer::ToPng(svg, folder.File("art.png"), error)) << error;

    const auto bytes = Engine::FileSystem::ReadAll(folder.File("art.png"));
    ASSERT_TRUE(bytes);
    const auto texture = Engine::TextureDecoder::Decode("art", *bytes, error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width, 64);
    EXPECT_EQ(texture->height, 32);
    EXPECT_EQ(Pixel(*texture, 10, 16), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(*texture, 50, 16)[3], 0);
}

TEST_F(SvgRasterizerTest, RefusesWhatIsNoSvg) {
    std::string error;
    EXPECT_FALSE(SvgRasterizer::ToPng(WriteSvg("plain words"), folder.File("art.png"), error));
    EXPECT_NE(error.find("cannot rasterise"), std::string::npos) << error;
    EXPECT_FALSE(SvgRasterizer::ToPng(folder.File("missing.svg"), folder.File("art.png"), error));
}

}  // namespace
}  // namespace Packer
