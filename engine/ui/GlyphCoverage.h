#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace Engine {

// One character of a UTF-8 text: its code point and its bytes.
struct Glyph {
    char32_t point;
    std::string utf8;
};

// Which characters of a text a font has glyphs for, and so which font of a
// chain draws the text: the first that has every character, else the one
// that has the most. Control characters draw nothing and are never missing.
class GlyphCoverage {
public:
    // The text's characters the font has no glyph for, in text order; a malformed byte stands for itself
    // and is always missing.
    static std::vector<Glyph> Missing(TTF_Font* font, const std::string& text);
    // The index of the font of the chain the text is drawn with; null fonts are passed over, -1 when all are null.
    static int Choose(const std::vector<TTF_Font*>& fonts, const std::string& text);
};

}  // namespace Engine
