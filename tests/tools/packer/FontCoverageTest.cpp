/*
 * Checks how the characters that a chain of fonts cannot draw are found and grouped by script, and
 * which texts the age gate contributes. Check yields a list of gaps, or nothing and an error text
 * when the fonts cannot be used; an empty list means full coverage. The tests read real font
 * files, so their expectations rest on the glyphs those fonts hold.
 */
#include "tools/packer/ContentPacker.h"
#include "tools/packer/FontCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "game/core/const/TextConst.h"

namespace Packer {
namespace {

using Game::Const::TextConst;

// Fixed system paths: a test that uses a font fails when it is not installed there.
constexpr const char* LATIN_AND_CYRILLIC_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* CJK_FONT = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* HANGUL_FONT = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The pointer leads into the given vector, so it is valid as long as that is unchanged. Null means
// the script has no gap.
const ScriptGap* FindGap(const std::vector<ScriptGap>& gaps, const std::string& script) {
    for (const ScriptGap& gap : gaps) {
        if (gap.script == script) return &gap;
    }
    return nullptr;
}

class FontCoverageTest : public ::testing::Test {
protected:
    // The language set by a test would otherwise stay in force for the next one.
    ~FontCoverageTest() override { Engine::Settings::Clear(); }
};

TEST_F(FontCoverageTest, AgeGateTextsHoldEveryLanguagesLinesOnceAndPutTheLanguageBack) {
    // German is chosen beforehand so that there is a known state to come back to after the texts
    // of other languages were gathered.
    Engine::Settings::Set("language", "de");
    TextConst::InitLanguage();
    const std::string german = TextConst::TEXT_3;

    const std::vector<std::string> texts = FontCoverage::AgeGateTexts();

    // A set drops duplicates, so equal sizes mean that no line occurs twice.
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
    for (const char* line : {"Please verify your year of birth to continue", "계속하려면 생년월일을 확인하십시오",
                             "請輸入你的出生年份以繼續", "该信息仅用于年龄验证并不会被存储",
                             "Для продолжения укажите свой год рождения"}) {
        EXPECT_TRUE(Contains(texts, line)) << line;
    }
    EXPECT_EQ(Engine::Settings::Get(Engine::Language::SETTING), "de");
    // The setting and the loaded texts are separate state; with just the setting put back, TEXT_3
    // could still be in another language.
    EXPECT_EQ(TextConst::TEXT_3, german);
}

TEST_F(FontCoverageTest, NamesTheScriptsAFontCannotDraw) {
    std::string error;
    const auto gaps = FontCoverage::Check(
        {LATIN_AND_CYRILLIC_FONT},
        {"Bekræft dit fødselsår", "Для продолжения", "계속하려면", "続行するには、生まれた", "계속"}, error);
    ASSERT_TRUE(gaps) << error;
    EXPECT_EQ(FindGap(*gaps, "Latin"), nullptr);
    EXPECT_EQ(FindGap(*gaps, "Cyrillic"), nullptr);
    const ScriptGap* hangul = FindGap(*gaps, "Hangul");
    ASSERT_NE(hangul, nullptr);
    // The last text repeats two syllables of the third. They are listed once, in order of first
    // appearance, while textCount counts both texts.
    EXPECT_EQ(hangul->characters, "계속하려면");
    EXPECT_EQ(hangul->textCount, 2);
    ASSERT_NE(FindGap(*gaps, "Kana"), nullptr);
    // The Japanese text is split three ways: ideographs, kana and the comma, which has a script
    // name of its own.
    EXPECT_EQ(FindGap(*gaps, "CJK ideographs")->characters, "続行生");
    EXPECT_EQ(FindGap(*gaps, "CJK punctuation")->characters, "、");
}

TEST_F(FontCoverageTest, ACoveredTextLeavesNoGap) {
    std::string error;
    const auto gaps =
        FontCoverage::Check({LATIN_AND_CYRILLIC_FONT}, {"Please verify your year of birth to continue"}, error);
    ASSERT_TRUE(gaps) << error;
    EXPECT_TRUE(gaps->empty());
}

TEST_F(FontCoverageTest, TheLatinCjkAndHangulChainDrawsEveryAgeGateLine) {
    std::string error;
    const auto gaps =
        FontCoverage::Check({LATIN_AND_CYRILLIC_FONT, CJK_FONT, HANGUL_FONT}, FontCoverage::AgeGateTexts(), error);
    ASSERT_TRUE(gaps) << error;
    // Reports each gap as its own failure, so one run shows all the missing characters.
    for (const ScriptGap& gap : *gaps) ADD_FAILURE() << gap.script << ": " << gap.characters;
}

struct ChainCase {
    const char* label;
    std::vector<std::string> fonts;
    // Compared as a whole vector, so the order in which Check reports the scripts matters too.
    std::vector<std::string> gapScripts;
};

TEST_F(FontCoverageTest, ShorterChainsLeaveTheirScriptsUncovered) {
    const std::vector<ChainCase> cases = {
        {"no Hangul syllables in the CJK font", {LATIN_AND_CYRILLIC_FONT, CJK_FONT}, {"Hangul"}},
        {"the CJK font alone", {CJK_FONT}, {"Latin", "Hangul", "Cyrillic"}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        const auto gaps = FontCoverage::Check(c.fonts, FontCoverage::AgeGateTexts(), error);
        ASSERT_TRUE(gaps) << error;
        std::vector<std::string> scripts;
        for (const ScriptGap& gap : *gaps) scripts.push_back(gap.script);
        EXPECT_EQ(scripts, c.gapScripts);
    }
    std::string error;
    const auto gaps = FontCoverage::Check({CJK_FONT}, FontCoverage::AgeGateTexts(), error);
    ASSERT_TRUE(gaps) << error;
    const ScriptGap* latin = FindGap(*gaps, "Latin");
    ASSERT_NE(latin, nullptr);
    // Letters outside ASCII have to be counted as Latin as well.
    EXPECT_NE(latin->characters.find("ü"), std::string::npos) << latin->characters;
    EXPECT_NE(latin->characters.find("ı"), std::string::npos) << latin->characters;
    EXPECT_EQ(FindGap(*gaps, "Hangul")->textCount, 2);
}

// A text with characters of two scripts is counted against the one font that draws the most of it.
TEST_F(FontCoverageTest, ATextNoFontDrawsWholeReportsWhatItsBestFontLacks) {
    std::string error;
    // The second font lacks a single character of this text, so it is the one reported on although
    // the other comes first.
    const auto gaps = FontCoverage::Check({CJK_FONT, LATIN_AND_CYRILLIC_FONT}, {"Hello 你"}, error);
    ASSERT_TRUE(gaps) << error;
    ASSERT_EQ(gaps->size(), 1u);
    EXPECT_EQ((*gaps)[0].script, "CJK ideographs");
    EXPECT_EQ((*gaps)[0].characters, "你");
}

// The second chain starts with a good font, which must not hide the missing one after it.
TEST_F(FontCoverageTest, AMissingOrAbsentFontIsReported) {
    for (const std::vector<std::string>& fonts : std::vector<std::vector<std::string>>{
             {"/nonexistent/font.ttf"}, {LATIN_AND_CYRILLIC_FONT, "/nonexistent/font.ttf"}}) {
        std::string error;
        EXPECT_FALSE(FontCoverage::Check(fonts, {"a"}, error));
        EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
    }
    std::string error;
    // An empty chain is an error and not a gap for each character.
    EXPECT_FALSE(FontCoverage::Check({}, {"a"}, error));
    EXPECT_NE(error.find("no font"), std::string::npos) << error;
}

}  // namespace
}  // namespace Packer
