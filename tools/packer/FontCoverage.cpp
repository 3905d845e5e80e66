#include "tools/packer/FontCoverage.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/Settings.h"
#include "game/core/const/TextConst.h"

namespace Packer {

namespace {

using Game::Const::TextConst;

// One locale name per language the age gate knows; any other falls back to English.
constexpr const char* LOCALES[] = {"en", "zh", "zh_CN", "zh_TW", "da", "nl", "fi", "fr", "de",
                                   "id", "it", "ja",    "ko",    "pt", "ru", "es", "sv", "tr"};

constexpr int PROBE_POINT_SIZE = 16;

struct ScriptRange {
    char32_t first;
    char32_t last;
    const char* script;
};

constexpr ScriptRange SCRIPTS[] = {
    {0x0000, 0x024F, "Latin"},           {0x1E00, 0x1EFF, "Latin"},          {0x0370, 0x03FF, "Greek"},
    {0x0400, 0x052F, "Cyrillic"},        {0x1100, 0x11FF, "Hangul"},         {0x3130, 0x318F, "Hangul"},
    {0xAC00, 0xD7AF, "Hangul"},          {0x3040, 0x30FF, "Kana"},           {0x3000, 0x303F, "CJK punctuation"},
    {0x3400, 0x4DBF, "CJK ideographs"},  {0x4E00, 0x9FFF, "CJK ideographs"}, {0xF900, 0xFAFF, "CJK ideographs"},
    {0xFF00, 0xFFEF, "Fullwidth forms"},
};

const char* ScriptOf(char32_t point) {
    for (const ScriptRange& range : SCRIPTS) {
        if (point >= range.first && point <= range.last) return range.script;
    }
    return "other";
}

struct Character {
    char32_t point;
    std::string utf8;
};

// The characters of UTF-8 text; a malformed byte stands for itself, so it shows up as missing.
std::vector<Character> Characters(const std::string& text) {
    std::vector<Character> characters;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) length = 1;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        characters.push_back({point, text.substr(i, length)});
        i += length;
    }
    return characters;
}

ScriptGap& GapOf(std::vector<ScriptGap>& gaps, const std::string& script) {
    auto found =
        std::find_if(gaps.begin(), gaps.end(), [&script](const ScriptGap& gap) { return gap.script == script; });
    if (found != gaps.end()) return *found;
    gaps.push_back({script, "", 0});
    return gaps.back();
}

// Notes the text's missing characters in their scripts' gaps, counting the text once per script.
void AddMissing(TTF_Font* font, const std::string& text, std::vector<ScriptGap>& gaps) {
    std::vector<std::string> scriptsOfText;
    for (const Character& character : Characters(text)) {
        if (TTF_GlyphIsProvided32(font, character.point)) continue;
        const std::string script = ScriptOf(character.point);
        ScriptGap& gap = GapOf(gaps, script);
        // UTF-8 is self-synchronising: a whole character is only found where it starts.
        if (gap.characters.find(character.utf8) == std::string::npos) gap.characters += character.utf8;
        if (std::find(scriptsOfText.begin(), scriptsOfText.end(), script) != scriptsOfText.end()) continue;
        scriptsOfText.push_back(script);
        ++gap.textCount;
    }
}

void AddOnce(std::vector<std::string>& texts, const std::string& text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

}  // namespace

std::vector<std::string> FontCoverage::AgeGateTexts() {
    // The texts are chosen through the language setting; everything touched is put back.
    const std::string language = Engine::Settings::Get("language");
    const std::string title = TextConst::TEXT_3;
    const std::string note = TextConst::TEXT_4;
    std::vector<std::string> texts;
    for (const char* locale : LOCALES) {
        Engine::Settings::Set("language", locale);
        TextConst::InitLanguage();
        AddOnce(texts, TextConst::TEXT_3);
        AddOnce(texts, TextConst::TEXT_4);
    }
    Engine::Settings::Set("language", language);
    TextConst::TEXT_3 = title;
    TextConst::TEXT_4 = note;
    return texts;
}

std::optional<std::vector<ScriptGap>> FontCoverage::Check(const std::string& fontPath,
                                                          const std::vector<std::string>& texts, std::string& error) {
    bool ownsLibrary = !TTF_WasInit();
    if (ownsLibrary && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return std::nullopt;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), PROBE_POINT_SIZE);
    if (!font) {
        error = "cannot open font " + fontPath + ": " + TTF_GetError();
        if (ownsLibrary) TTF_Quit();
        return std::nullopt;
    }
    std::vector<ScriptGap> gaps;
    for (const std::string& text : texts) AddMissing(font, text, gaps);
    TTF_CloseFont(font);
    if (ownsLibrary) TTF_Quit();
    return gaps;
}

}  // namespace Packer
