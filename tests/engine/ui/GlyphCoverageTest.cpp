/*
 * Checks which characters of a text a font cannot show, and which font of a fallback chain is
 * picked for a text. Both tests run a table of cases against one Latin and one CJK font that the
 * fixture opens anew for each test. Missing works on a single font, while Choose compares a whole
 * chain and answers with an index into it.
 */
#include "engine/ui/GlyphCoverage.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/TestFont.h"

namespace Engine {
namespace {

// Flattens the glyphs to one string so that a case can state its expectation as text. The borders
// between glyphs are lost in this.
std::string Joined(const std::vector<Glyph>& glyphs) {
    std::string text;
    for (const Glyph& glyph : glyphs) text += glyph.utf8;
    return text;
}

// The library stays started: the text rasterizer may hold fonts of it open.
class GlyphCoverageTest : public ::testing::Test {
protected:
    GlyphCoverageTest() {
        // SDL_ttf must be started before a font can be opened. A font that fails to open is null,
        // which the tests assert on before using it.
        if (!TTF_WasInit()) TTF_Init();
        latin = TTF_OpenFont(UiTest::TEST_FONT_PATH, 16);
        cjk = TTF_OpenFont(UiTest::TEST_CJK_FONT_PATH, 16);
    }
    ~GlyphCoverageTest() override {
        if (latin) TTF_CloseFont(latin);
        if (cjk) TTF_CloseFont(cjk);
    }

    TTF_Font* latin = nullptr;
    TTF_Font* cjk = nullptr;
};

TEST_F(GlyphCoverageTest, ListsTheCharactersAFontLacksInTextOrder) {
    ASSERT_TRUE(latin && cjk);
    struct Case {
        TTF_Font* font;
        std::string text;
        std::string missing;
    };
    // Repeated characters are listed each time they occur, so "계속 b 계" gives three. Line breaks
    // and tabs are not reported, and broken UTF-8 comes back as its raw bytes. Those literals are
    // split because b and c are hex digits and would otherwise be read into the escape.
    const std::vector<Case> cases = {
        {latin, "Grüße, доброго дня", ""},
        {latin, "a 계속 b 계", "계속계"},
        {cjk, "你好 世界、こんにちは", ""},
        {cjk, "Ok 你", "Ok"},
        {latin, "line\nbreak\ttab", ""},
        {latin,
         "a\xFF"
         "b",
         "\xFF"},
        {latin, "cut \xE4\xBD", "\xE4\xBD"},
        {latin,
         "\xE4"
         "bc",
         "\xE4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Joined(GlyphCoverage::Missing(c.font, c.text)), c.missing);
    }
    // Checks what the joined string hides: one character of three bytes is one glyph with its
    // decoded code point.
    const std::vector<Glyph> hangul = GlyphCoverage::Missing(latin, "계");
    ASSERT_EQ(hangul.size(), 1u);
    EXPECT_EQ(hangul[0].point, U'계');
}

TEST_F(GlyphCoverageTest, ChoosesTheFirstCoveringFontElseTheOneMissingFewest) {
    ASSERT_TRUE(latin && cjk);
    struct Case {
        std::vector<TTF_Font*> chain;
        std::string text;
        int chosen;
    };
    // With {cjk, latin} and "Hello 你" the CJK font lacks five letters and the Latin font one
    // character, so index 1 wins. Equal fonts go to the lower index. A null font is passed over
    // but keeps its place in the numbering, and a chain without a usable font gives -1.
    const std::vector<Case> cases = {
        {{latin, cjk}, "Hello", 0},
        {{cjk, latin}, "Hello", 1},
        {{latin, cjk}, "你好", 1},
        {{latin, latin}, "Hi", 0},
        {{cjk, latin}, "Hello 你", 1},
        {{latin, cjk}, "你好世界 a", 1},
        {{latin, cjk}, "\xF3\xB0\x80\x80", 0},
        {{nullptr, cjk}, "Hello", 1},
        {{nullptr}, "Hello", -1},
        {{}, "Hello", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GlyphCoverage::Choose(c.chain, c.text), c.chosen);
    }
}

}  // namespace
}  // namespace Engine
