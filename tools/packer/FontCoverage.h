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

// Whether the game's font can draw the texts that must be legible in every
// language: the age gate's lines.
class FontCoverage {
public:
    // Both age-gate lines of every language the game has texts for, each line once.
    static std::vector<std::string> AgeGateTexts();
    // The scripts of the texts (UTF-8) the font lacks glyphs for, in the order
    // the texts use them; empty when the font covers them all. Nullopt with the
    // reason when the font cannot be opened.
    static std::optional<std::vector<ScriptGap>> Check(const std::string& fontPath,
                                                       const std::vector<std::string>& texts, std::string& error);
};

}  // namespace Packer
