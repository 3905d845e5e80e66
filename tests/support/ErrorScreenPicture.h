#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// A frame as RGBA bytes, row 0 at the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The pixels of an RGBA32 surface.
Picture PictureOf(const SDL_Surface& surface);
// The pixels of a PNG file; empty when it cannot be read.
Picture ReadPng(const std::string& path);

// Whether the picture is the error screen showing this sentence: every texel the sentence's glyphs cover
// fully is the screen's ink, every empty texel and every pixel around the sentence its background. With a
// slack, ink may lie that many pixels away, and only pixels that far from any glyph must be background.
::testing::AssertionResult ShowsErrorSentence(const Picture& picture, const std::string& sentence, int slack = 0);

}  // namespace TestSupport
