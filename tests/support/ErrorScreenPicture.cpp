/*
 * Decides whether a frame shows the error screen with a given sentence. PictureOf and ReadPng
 * bring a surface or a PNG file into one form, RGBA rows without padding. ShowsErrorSentence then
 * draws the sentence afresh with the text rasterizer, lays it over the picture's centre and
 * compares pixel by pixel, stopping at the first mismatch.
 */
#include "tests/support/ErrorScreenPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/ui/ErrorScreen.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/engine/ui/TestFont.h"

namespace TestSupport {

namespace {

using Engine::ErrorScreen;

// Without this floor, a sentence that draws almost nothing would pass on a plain background.
constexpr int MIN_INKED_TEXELS = 200;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The value must lie between 0 and 1.
uint8_t Byte(float value) { return static_cast<uint8_t>(value * 255 + 0.5f); }

// Outside the picture: no colour.
bool IsColour(const Picture& picture, int x, int y, Engine::Color colour) {
    if (x < 0 || x >= picture.width || y < 0 || y >= picture.height) return false;
    const uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
    // The picture's alpha is not compared.
    return pixel[0] == Byte(colour.r) && pixel[1] == Byte(colour.g) && pixel[2] == Byte(colour.b);
}

}  // namespace

Picture PictureOf(const SDL_Surface& surface) {
    Picture picture{surface.w, surface.h, std::vector<uint8_t>(static_cast<size_t>(surface.w) * surface.h * 4)};
    for (int row = 0; row < surface.h; ++row) {
        // Copied row by row because the pitch may be larger than width times 4; the padding is
        // left out.
        std::memcpy(&picture.rgba[static_cast<size_t>(row) * surface.w * 4],
                    static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(row) * surface.pitch,
                    static_cast<size_t>(surface.w) * 4);
    }
    return picture;
}

Picture ReadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    // A PNG may load as palette or RGB pixels; PictureOf needs four bytes each, red first.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return {};
    Picture picture = PictureOf(*surface);
    SDL_FreeSurface(surface);
    return picture;
}

::testing::AssertionResult ShowsErrorSentence(const Picture& picture, const std::string& sentence, int slack) {
    std::shared_ptr<Engine::Texture> text =
        Engine::TextRasterizer::Render(UiTest::LoadTestFont(), ErrorScreen::FONT_SIZE, sentence,
                                       picture.width - 2 * ErrorScreen::MARGIN, Engine::LineAlign::Center);
    if (!text) return ::testing::AssertionFailure() << "the sentence cannot be drawn with " << UiTest::TEST_FONT_PATH;
    // Centred in whole pixels, rows counted from the top.
    const int left = static_cast<int>(std::round((picture.width - text->width) / 2.0f));
    // The gap is rounded at the bottom and then turned into a row from the top. For a height of
    // 300 and a text of 41, 129.5 rounds to 130 below, which leaves top at 129.
    const int top =
        picture.height - static_cast<int>(std::round((picture.height - text->height) / 2.0f)) - text->height;
    auto alphaAt = [&](int x, int y) -> int {
        const int u = x - left;
        const int v = y - top;
        // Zero outside the text makes the surroundings count as empty texels.
        if (u < 0 || u >= text->width || v < 0 || v >= text->height) return 0;
        return text->rgba[(static_cast<size_t>(v) * text->width + u) * 4 + 3];
    };
    // Searches a square around the pixel: a slack of 0 tests the pixel alone, a slack of 1 tests
    // nine.
    auto anyNear = [&](int x, int y, const auto& holds) {
        for (int dy = -slack; dy <= slack; ++dy) {
            for (int dx = -slack; dx <= slack; ++dx) {
                if (holds(x + dx, y + dy)) return true;
            }
        }
        return false;
    };
    int inked = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Partly covered texels, with alpha from 1 to 254, need not be ink, and being near a
            // glyph they need not be background either. Blended edges may thus have any colour.
            if (alphaAt(x, y) == 255) {
                ++inked;
                if (!anyNear(x, y, [&](int px, int py) { return IsColour(picture, px, py, ErrorScreen::INK); })) {
                    return ::testing::AssertionFailure() << "no ink at (" << x << ", " << y << ")";
                }
            }
            if (!anyNear(x, y, [&](int px, int py) { return alphaAt(px, py) != 0; }) &&
                !IsColour(picture, x, y, ErrorScreen::BACKGROUND)) {
                return ::testing::AssertionFailure() << "no background at (" << x << ", " << y << ")";
            }
        }
    }
    if (inked < MIN_INKED_TEXELS) return ::testing::AssertionFailure() << "only " << inked << " texels are inked";
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
