#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/GlyphCoverage.h"
#include "tests/engine/ui/TestFont.h"

namespace Engine {
namespace {

constexpr int SIZE = 24;
constexpr int WRAP = 2000;
constexpr const char* ENGLISH = "Please verify your year of birth to continue";
constexpr const char* RUSSIAN = "Для продолжения укажите свой год рождения";
constexpr const char* CHINESE = "请输入你的出生年份以继续";
constexpr const char* KOREAN = "계속하려면 생년월일을 확인하십시오";
constexpr const char* JAPANESE = "続行するには、生まれたとしを にんしょうする必要があります";

std::shared_ptr<Texture> Draw(const std::shared_ptr<Font>& font, const std::string& text) {
    return TextRasterizer::Render(font, SIZE, text, WRAP, LineAlign::Left);
}

bool SamePixels(const Texture& a, const Texture& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

// How many characters of the text the font draws no glyph for, asked of the font's own bytes.
size_t MissingIn(const Font& font, const std::string& text) {
    TTF_Font* open =
        TTF_OpenFontRW(SDL_RWFromConstMem(font.bytes.data(), static_cast<int>(font.bytes.size())), 1, SIZE);
    if (!open) return text.size();
    size_t missing = GlyphCoverage::Missing(open, text).size();
    TTF_CloseFont(open);
    return missing;
}

// Fresh assets for every test, so no texture of another test is in the cache under their ids.
class TextRasterizerTest : public ::testing::Test {
protected:
    std::shared_ptr<Font> latin = UiTest::LoadTestFont();
    std::shared_ptr<Font> cjk = UiTest::LoadTestCjkFont();
    std::shared_ptr<Font> hangul = UiTest::LoadTestHangulFont();
};

TEST_F(TextRasterizerTest, TheTestFontsAreThere) {
    ASSERT_FALSE(latin->bytes.empty()) << UiTest::TEST_FONT_PATH;
    ASSERT_FALSE(cjk->bytes.empty()) << UiTest::TEST_CJK_FONT_PATH;
    ASSERT_FALSE(hangul->bytes.empty()) << UiTest::TEST_HANGUL_FONT_PATH;
}

enum class Pick { Latin, Cjk, Hangul };

struct ChoiceCase {
    const char* text;
    std::vector<Pick> chain;
    Pick drawnWith;
};

// Each text is drawn with the first font of the chain that has all its glyphs, whichever place it has.
// The Hangul font has Latin and Cyrillic glyphs too, so it comes last.
TEST_F(TextRasterizerTest, EachTextIsDrawnWholeWithTheFontThatCoversIt) {
    const std::vector<Pick> gameChain = {Pick::Latin, Pick::Cjk, Pick::Hangul};
    const std::vector<ChoiceCase> cases = {
        {ENGLISH, gameChain, Pick::Latin},
        {RUSSIAN, gameChain, Pick::Latin},
        {CHINESE, gameChain, Pick::Cjk},
        {JAPANESE, gameChain, Pick::Cjk},
        {KOREAN, gameChain, Pick::Hangul},
        {ENGLISH, {Pick::Cjk, Pick::Latin}, Pick::Latin},
        {KOREAN, {Pick::Cjk, Pick::Latin, Pick::Hangul}, Pick::Hangul},
    };
    const std::map<Pick, std::shared_ptr<Font>> fonts = {
        {Pick::Latin, latin}, {Pick::Cjk, cjk}, {Pick::Hangul, hangul}};
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy of the first font heads the chain, so the text is not drawn from another case's cache entry.
        const std::shared_ptr<Font>& head = fonts.at(c.chain.front());
        const auto first = std::make_shared<Font>("first", head->bytes);
        for (size_t i = 1; i < c.chain.size(); ++i) first->fallbacks.push_back(fonts.at(c.chain[i]));

        std::shared_ptr<Texture> chained = Draw(first, c.text);
        ASSERT_TRUE(chained);
        EXPECT_GT(chained->width, 0);
        const Font& covering = *fonts.at(c.drawnWith);
        EXPECT_EQ(MissingIn(covering, c.text), 0u) << "no missing-glyph boxes";
        for (const Pick pick : c.chain) {
            std::shared_ptr<Texture> alone = Draw(fonts.at(pick), c.text);
            ASSERT_TRUE(alone);
            EXPECT_EQ(SamePixels(*chained, *alone), pick == c.drawnWith) << "drawn with the covering font only";
            if (pick == c.drawnWith) break;
            EXPECT_GT(MissingIn(*fonts.at(pick), c.text), 0u) << "the fonts before it lack glyphs";
        }
    }
}

TEST_F(TextRasterizerTest, WhenNoFontCoversATextTheOneWithTheMostGlyphsDrawsIt) {
    const std::shared_ptr<Font> cjkFirst = UiTest::LoadTestCjkFont();
    cjkFirst->fallbacks = {latin};
    latin->fallbacks = {cjk};
    struct Case {
        std::shared_ptr<Font> chain;
        std::string text;
        std::shared_ptr<Font> drawnWith;
    };
    for (const Case& c : std::vector<Case>{{cjkFirst, "Hello 你", latin}, {latin, "你好世界 a", cjk}}) {
        SCOPED_TRACE(c.text);
        std::shared_ptr<Texture> chained = Draw(c.chain, c.text);
        ASSERT_TRUE(chained);
        EXPECT_EQ(chained, Draw(c.drawnWith, c.text));
    }
}

TEST_F(TextRasterizerTest, ACharacterNoFontHasIsDrawnWithTheFirstFontAsABox) {
    latin->fallbacks = {cjk};
    const std::string unknown = "\xF3\xB0\x80\x80";  // U+F0000, private use: in neither font.
    ASSERT_GT(MissingIn(*latin, unknown), 0u);
    ASSERT_GT(MissingIn(*cjk, unknown), 0u);
    std::shared_ptr<Texture> box = Draw(latin, unknown);
    ASSERT_TRUE(box);
    std::shared_ptr<Font> latinAlone = UiTest::LoadTestFont();
    EXPECT_TRUE(SamePixels(*box, *Draw(latinAlone, unknown)));
}

// The cache holds textures per font drawn with, so a fallback attached later is used at once.
TEST_F(TextRasterizerTest, AFallbackAttachedAfterATextWasDrawnDrawsItNext) {
    std::shared_ptr<Texture> boxes = Draw(latin, CHINESE);
    ASSERT_TRUE(boxes);
    latin->fallbacks = {cjk};
    std::shared_ptr<Texture> drawn = Draw(latin, CHINESE);
    ASSERT_TRUE(drawn);
    EXPECT_NE(drawn, boxes);
    EXPECT_EQ(drawn, Draw(cjk, CHINESE)) << "one texture per font drawn with";
}

TEST_F(TextRasterizerTest, BrokenOrMissingFallbacksAreSkipped) {
    latin->fallbacks = {nullptr, std::make_shared<Font>("broken.ttf", std::vector<uint8_t>{1, 2, 3}), cjk};
    std::shared_ptr<Texture> drawn = Draw(latin, CHINESE);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn, Draw(cjk, CHINESE));

    const auto broken = std::make_shared<Font>("broken.ttf", std::vector<uint8_t>{1, 2, 3});
    broken->fallbacks = {latin};
    EXPECT_EQ(Draw(broken, ENGLISH), Draw(latin, ENGLISH)) << "a broken main font falls back too";
}

}  // namespace
}  // namespace Engine
