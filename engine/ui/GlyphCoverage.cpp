/*
 * Splits UTF-8 text into characters and asks SDL_ttf whether a font provides each one. Missing and
 * Choose go through the same walk, so they agree on what counts as missing; one collects the
 * characters, the other only counts them for each font.
 */
#include "engine/ui/GlyphCoverage.h"

#include <cstddef>

namespace Engine {

namespace {

constexpr char32_t FIRST_DRAWN = 0x20;
// SDL_ttf draws malformed UTF-8 as this character too: it is never counted as drawn.
constexpr char32_t REPLACEMENT = 0xFFFD;

// The character starting at byte i; a malformed or cut-off sequence is its first byte alone.
Glyph CharacterAt(const std::string& text, size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, text.substr(i, 1)};
    // The lead byte's top bits give the length: 0xC3 starts two bytes, while a stray continuation
    // byte such as 0xA9 matches none and gives 0.
    size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {REPLACEMENT, text.substr(i, 1)};
    // Drops the length bits. For C3 A9 the mask is 0x1F, leaving 3; the loop then makes 3 << 6 |
    // 0x29, which is 0xE9.
    char32_t point = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next >> 6) != 0x2) return {REPLACEMENT, text.substr(i, 1)};
        point = point << 6 | (next & 0x3F);
    }
    return {point, text.substr(i, length)};
}

bool IsDrawn(TTF_Font* font, char32_t point) {
    return point < FIRST_DRAWN || (point != REPLACEMENT && TTF_GlyphIsProvided32(font, point));
}

template <typename Visit>
void ForEachMissing(TTF_Font* font, const std::string& text, Visit visit) {
    for (size_t i = 0; i < text.size();) {
        Glyph character = CharacterAt(text, i);
        // Must come before the visit, which may move the bytes out of the character and leave no
        // length to advance by.
        i += character.utf8.size();
        if (!IsDrawn(font, character.point)) visit(character);
    }
}

}  // namespace

std::vector<Glyph> GlyphCoverage::Missing(TTF_Font* font, const std::string& text) {
    std::vector<Glyph> missing;
    ForEachMissing(font, text, [&missing](Glyph& character) { missing.push_back(std::move(character)); });
    return missing;
}

int GlyphCoverage::Choose(const std::vector<TTF_Font*>& fonts, const std::string& text) {
    int chosen = -1;
    size_t fewestMissing = 0;
    for (size_t index = 0; index < fonts.size(); ++index) {
        if (!fonts[index]) continue;
        size_t missing = 0;
        ForEachMissing(fonts[index], text, [&missing](const Glyph&) { ++missing; });
        // A tie keeps the earlier font: with 3, 1 and 1 missing, index 1 is chosen.
        if (chosen >= 0 && missing >= fewestMissing) continue;
        chosen = static_cast<int>(index);
        fewestMissing = missing;
        if (missing == 0) break;
    }
    return chosen;
}

}  // namespace Engine
