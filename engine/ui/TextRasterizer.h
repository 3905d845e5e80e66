#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

// How each line of a wrapped text sits across the text's width.
enum class LineAlign { Left, Center, Right };

// Turns text into textures with SDL2_ttf. A text is drawn with one font of
// the chain the font and its fallbacks make: the first that has a glyph for
// every character, else the one that has the most. Fonts are opened from their
// asset's bytes once per size; textures are kept per font drawn with, size,
// text, wrap width and line alignment, so a text that does not change is drawn
// from the same texture every frame. The least recently asked for texture goes when
// the cache is full, so texts that change every frame cannot grow it.
class TextRasterizer {
public:
    static constexpr size_t MAX_CACHED_TEXTURES = 256;

    // White glyphs on clear pixels, lines broken to fit wrapWidth pixels; centred and right-aligned
    // lines are laid across the whole wrap width, left-aligned ones as wide as the longest. Null when there is
    // nothing to draw: empty text, a size or width below one pixel, no font of the chain that opens.
    static std::shared_ptr<Texture> Render(const std::shared_ptr<Font>& font, int size, const std::string& text,
                                           int wrapWidth, LineAlign align);
    static size_t GetCachedTextureCount();
};

}  // namespace Engine
