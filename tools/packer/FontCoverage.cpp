/*
 * Reports which characters of the age-gate texts the game's fonts would leave undrawn, grouped by
 * script. AgeGateTexts gathers the texts by running the language setting through a list of locales
 * and reading two shared text constants after each switch. Check opens the fonts, lets
 * Engine::GlyphCoverage pick one of them for each text, and adds what that font lacks to a list of
 * gaps. Both work on global state, the settings and text constants in one and the SDL_ttf library
 * in the other, and both put it back before they return.
 */
#include "tools/packer/FontCoverage.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/GlyphCoverage.h"
#include "game/core/const/TextConst.h"

namespace Packer {

namespace {

using Game::Const::TextConst;

// One locale name per language the age gate knows; any other falls back to English.
constexpr const char* LOCALES[] = {"en", "zh", "zh_CN", "zh_TW", "da", "nl", "fi", "fr", "de",
                                   "id", "it", "ja",    "ko",    "pt", "ru", "es", "sv", "tr"};

// Opening a font needs a size, but nothing is rendered here, and the glyphs a scalable font holds
// do not depend on it.
constexpr int PROBE_POINT_SIZE = 16;

struct ScriptRange {
    char32_t first;
    char32_t last;
    const char* script;
};

// Both ends of a range are included. No two ranges overlap, so their order does not affect the
// result; ranges that share a name end up in the same gap.
constexpr ScriptRange SCRIPTS[] = {
    {0x0000, 0x024F, "Latin"},           {0x1E00, 0x1EFF, "Latin"},          {0x0370, 0x03FF, "Greek"},
    {0x0400, 0x052F, "Cyrillic"},        {0x1100, 0x11FF, "Hangul"},         {0x3130, 0x318F, "Hangul"},
    {0xAC00, 0xD7AF, "Hangul"},          {0x3040, 0x30FF, "Kana"},           {0x3000, 0x303F, "CJK punctuation"},
    {0x3400, 0x4DBF, "CJK ideographs"},  {0x4E00, 0x9FFF, "CJK ideographs"}, {0xF900, 0xFAFF, "CJK ideographs"},
    {0xFF00, 0xFFEF, "Fullwidth forms"},
};

// U+0416 lies within 0x0400 to 0x052F and gives "Cyrillic"; U+2026 lies in none of the ranges and
// gives "other".
const char* ScriptOf(char32_t point) {
    for (const ScriptRange& range : SCRIPTS) {
        if (point >= range.first && point <= range.last) return range.script;
    }
    return "other";
}

// Finds the script's gap or appends an empty one, which keeps the gaps in the order the scripts
// first turn up. The reference points into the vector, so a later call that appends may invalidate
// it.
ScriptGap& GapOf(std::vector<ScriptGap>& gaps, const std::string& script) {
    auto found =
        std::find_if(gaps.begin(), gaps.end(), [&script](const ScriptGap& gap) { return gap.script == script; });
    if (found != gaps.end()) return *found;
    gaps.push_back({script, "", 0});
    return gaps.back();
}

// Notes the characters the text is drawn without in their scripts' gaps, counting the text once per script.
void AddMissing(const std::vector<TTF_Font*>& chain, const std::string& text, std::vector<ScriptGap>& gaps) {
    std::vector<std::string> scriptsOfText;
    // The chain must not be empty, which Check ensures. One font draws the whole text, so a
    // character counts as missing even if another font of the chain has it.
    TTF_Font* font = chain[Engine::GlyphCoverage::Choose(chain, text)];
    for (const Engine::Glyph& character : Engine::GlyphCoverage::Missing(font, text)) {
        const std::string script = ScriptOf(character.point);
        ScriptGap& gap = GapOf(gaps, script);
        // UTF-8 is self-synchronising: a whole character is only found where it starts.
        if (gap.characters.find(character.utf8) == std::string::npos) gap.characters += character.utf8;
        // A text lacking two Hangul characters and one kana raises each of the two counts by one,
        // not Hangul's by two.
        if (std::find(scriptsOfText.begin(), scriptsOfText.end(), script) != scriptsOfText.end()) continue;
        scriptsOfText.push_back(script);
        ++gap.textCount;
    }
}

void CloseAll(const std::vector<TTF_Font*>& chain) {
    for (TTF_Font* font : chain) TTF_CloseFont(font);
}

void AddOnce(std::vector<std::string>& texts, const std::string& text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

}  // namespace

std::vector<std::string> FontCoverage::AgeGateTexts() {
    // The texts are chosen through the language setting; everything touched is put back.
    const std::string language = Engine::Settings::Get(Engine::Language::SETTING);
    // Copies are needed because the loop below changes these constants.
    const std::string title = TextConst::TEXT_3;
    const std::string note = TextConst::TEXT_4;
    std::vector<std::string> texts;
    for (const char* locale : LOCALES) {
        Engine::Settings::Set(Engine::Language::SETTING.name, locale);
        // Must follow the change of setting, since the texts are chosen by the setting's current
        // value.
        TextConst::InitLanguage();
        AddOnce(texts, TextConst::TEXT_3);
        AddOnce(texts, TextConst::TEXT_4);
    }
    Engine::Settings::Set(Engine::Language::SETTING.name, language);
    TextConst::TEXT_3 = title;
    TextConst::TEXT_4 = note;
    return texts;
}

std::optional<std::vector<ScriptGap>> FontCoverage::Check(const std::vector<std::string>& fontPaths,
                                                          const std::vector<std::string>& texts, std::string& error) {
    if (fontPaths.empty()) {
        error = "no font given";
        return std::nullopt;
    }
    // The library is shut down at the end only if it was started here, so a caller already using
    // SDL_ttf keeps it running.
    bool ownsLibrary = !TTF_WasInit();
    if (ownsLibrary && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return std::nullopt;
    }
    std::vector<TTF_Font*> chain;
    for (const std::string& path : fontPaths) {
        TTF_Font* font = TTF_OpenFont(path.c_str(), PROBE_POINT_SIZE);
        if (!font) {
            error = "cannot open font " + path + ": " + TTF_GetError();
            break;
        }
        chain.push_back(font);
    }
    std::optional<std::vector<ScriptGap>> gaps;
    // The sizes differ when a font failed to open. The result then stays nullopt, while the fonts
    // opened before the failure are still closed below.
    if (chain.size() == fontPaths.size()) {
        // Creates an empty list, so full coverage is returned as a list without entries and stays
        // distinct from nullopt.
        gaps.emplace();
        for (const std::string& text : texts) AddMissing(chain, text, *gaps);
    }
    // Fonts have to be closed while the library is still running, hence before TTF_Quit.
    CloseAll(chain);
    if (ownsLibrary) TTF_Quit();
    return gaps;
}

}  // namespace Packer
