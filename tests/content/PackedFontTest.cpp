/*
 * Checks that the packed font bundle can draw the age-gate texts, once from the files on disk and
 * once through the font the running client loads. The first test compares the bundle's manifest
 * and font bytes with the packer's default sources, then has the packer's own coverage check look
 * for gaps. The second steps frames until the asset manager holds a font, reopens that font and
 * its fallbacks with SDL_ttf, and looks for missing characters in each text.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GlyphCoverage.h"
#include "game/core/Client.h"
#include "game/managers/AssetBundleManager.h"
#include "tests/support/GameTest.h"
#include "tools/packer/ContentPacker.h"
#include "tools/packer/FontCoverage.h"

namespace ContentTests {
namespace {

namespace fs = std::filesystem;
using Game::Manager::AssetBundleManager;
using Packer::FontCoverage;
using Packer::PackOptions;

const fs::path FONT_FOLDER = fs::path(PLAY_PACKED_DATA_DIR) / AssetBundleManager::FONT_BUNDLE;

// The fonts of the chain the game loads, in order, opened from the asset's bytes.
class FontChain {
public:
    // The main font goes in first and the fallbacks follow in their own order, because Missing
    // uses the result of Choose as an index into this list.
    explicit FontChain(const Engine::Font& font) {
        if (!TTF_WasInit()) TTF_Init();
        Open(font);
        for (const auto& fallback : font.fallbacks) Open(*fallback);
    }
    ~FontChain() {
        for (TTF_Font* font : fonts) TTF_CloseFont(font);
    }
    // A copy would hold the same TTF_Font pointers and close them a second time.
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // What the text is drawn without: the missing characters of the font the game draws it with.
    std::vector<Engine::Glyph> Missing(const std::string& text) const {
        // One font is chosen for the whole text, so a character counts as missing even if another
        // font in the chain has it.
        return Engine::GlyphCoverage::Missing(fonts[Engine::GlyphCoverage::Choose(fonts, text)], text);
    }

private:
    void Open(const Engine::Font& font) {
        // SDL reads the bytes in place without copying them, so the font asset must outlive this
        // chain. The 1 hands the stream to SDL_ttf to close, and 16 is the point size.
        TTF_Font* open =
            TTF_OpenFontRW(SDL_RWFromConstMem(font.bytes.data(), static_cast<int>(font.bytes.size())), 1, 16);
        ASSERT_NE(open, nullptr) << font.GetName();
        fonts.push_back(open);
    }

    std::vector<TTF_Font*> fonts;
};

class FontCoverageOfPackedDataTest : public TestSupport::GameTest {};

TEST_F(FontCoverageOfPackedDataTest, TheFontBundleHoldsTheLatinFontThenTheCjkAndHangulFallbacks) {
    const auto bundle = nlohmann::json::parse(*Engine::FileSystem::ReadText((FONT_FOLDER / "bundle.json").string()));
    // Parsed values are compared, so whitespace and key order don't matter, but the order of the
    // assets and any extra key do.
    EXPECT_EQ(bundle, nlohmann::json::parse(R"({"assets": [
        {"name": "myfont.ttf", "type": "font", "file": "myfont.ttf"},
        {"name": "myfont_fallback.ttf", "type": "font", "file": "myfont_fallback.ttf"},
        {"name": "myfont_fallback2.ttf", "type": "font", "file": "myfont_fallback2.ttf"}]})"));
    const std::vector<std::pair<std::string, std::string>> files = {
        {"myfont.ttf", PackOptions::DEFAULT_FONT},
        {"myfont_fallback.ttf", PackOptions::DEFAULT_FALLBACK_FONT},
        {"myfont_fallback2.ttf", PackOptions::DEFAULT_HANGUL_FONT}};
    std::vector<std::string> packed;
    for (const auto& [file, source] : files) {
        packed.push_back((FONT_FOLDER / file).string());
        EXPECT_EQ(Engine::FileSystem::ReadAll(packed.back()), Engine::FileSystem::ReadAll(source)) << file;
    }

    std::string error;
    const auto gaps = FontCoverage::Check(packed, FontCoverage::AgeGateTexts(), error);
    ASSERT_TRUE(gaps) << error;
    for (const Packer::ScriptGap& gap : *gaps) ADD_FAILURE() << gap.script << ": " << gap.characters;
}

// The font the game loads at start-up draws every age-gate line of every language whole.
TEST_F(FontCoverageOfPackedDataTest, TheGamesFontDrawsEveryAgeGateLine) {
    Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
    AssetBundleManager* manager = AssetBundleManager::Instance();
    Engine::GameObject::Create("Client")->AddComponent<Client>();
    // Stops at the first frame that has a font; after 60 without one, the assertion below fails
    // instead of the test hanging.
    for (int frame = 0; frame < 60 && !manager->font; ++frame) Frames(1);
    ASSERT_NE(manager->font, nullptr);
    ASSERT_FALSE(manager->font->fallbacks.empty());

    const FontChain chain(*manager->font);
    const std::vector<std::string> texts = FontCoverage::AgeGateTexts();
    // Also keeps an empty list from passing, since the loop below would then check nothing.
    EXPECT_EQ(texts.size(), 34u) << "two lines for each of the 17 languages";
    for (const std::string& text : texts) {
        std::string missing;
        for (const Engine::Glyph& glyph : chain.Missing(text)) missing += glyph.utf8;
        EXPECT_EQ(missing, "") << text;
    }
}

}  // namespace
}  // namespace ContentTests
