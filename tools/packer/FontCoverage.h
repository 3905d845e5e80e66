#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Packer {

// The characters of one script that a font draws no glyph for.
struct ScriptGap {
    std::string script;
    // Each missing character once, in UTF-8, in the order the texts use them.
    std::string characters;
    // How many of the texts use at least one of them.
    int textCount = 0;
};

// Whether the game's fonts can draw the texts that must be legible in every
// language: the age gate's lines. Each text is drawn with one font of the
// chain, chosen as the game chooses it (engine/ui/GlyphCoverage.h).
class FontCoverage {
public:
    // Both age-gate lines of every language the game has texts for, each line once.
    static std::vector<std::string> AgeGateTexts();
    // The scripts of the characters of the texts (UTF-8) that the font each
    // text is drawn with lacks, in the order the texts use them; empty when
    // every text has a font of the chain that covers it whole. Nullopt with the
    // reason when no font is given or one cannot be opened.
    static std::optional<std::vector<ScriptGap>> Check(const std::vector<std::string>& fontPaths,
                                                       const std::vector<std::string>& texts, std::string& error);
};

}  // namespace Packer
