/*
 * Packs small content folders and checks the data folder that comes out: its file set, JSON and
 * copied fonts, whether repeated runs agree, and whether the engine and the game can read the
 * result. DemoContent writes a minimal valid source tree into one temporary folder and packs it
 * into another. Tests alter that tree, the fonts or the existing output before they pack. The
 * failure cases are rows of a table, each applied to a tree that has already been packed once, so
 * the earlier output can be compared with what is there after the failed run.
 */
#include "tools/packer/ContentPacker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "engine/runner/Runner.h"
#include "game/core/const/AudioConst.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/ConfigManager.h"
#include "tests/support/TempFolder.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::vector<std::uint8_t>>;
using Json = nlohmann::ordered_json;

// These are the packer's own defaults, so the tests need the fonts to be present at those paths.
constexpr const char* TEST_FONT = PackOptions::DEFAULT_FONT;
constexpr const char* CJK_FONT = PackOptions::DEFAULT_FALLBACK_FONT;
constexpr const char* HANGUL_FONT = PackOptions::DEFAULT_HANGUL_FONT;

// The three assets build on each other: the sprite names the texture and the list names the
// sprite. The pivot's y of 0 is checked again once the engine has loaded the sprite.
const char* const SPRITE_BUNDLE = R"({"assets": [
    {"name": "dot.png", "type": "texture", "file": "art/dot.svg"},
    {"name": "dot", "type": "sprite", "texture": "dot.png", "pivot": [0.5, 0]},
    {"name": "dots", "type": "spritelist", "sprites": ["dot"]}]})";
// The size of 40 by 20 and the plain red fill are what the rasterising test expects to find in the
// loaded texture.
const char* const DOT_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="0" y="0" width="40" height="20" fill="#ff0000"/></svg>)";
// Without the dependency the template's sprite reference is refused; one of the faults below takes
// it out.
const char* const MODEL_BUNDLE = R"({"dependencies": ["assets/sprite/demo"],
    "assets": [{"name": "dot.prefab", "type": "template", "file": "dot.prefab"}]})";
// A reference is written as bundle path, then #, then asset name.
const char* const DOT_TEMPLATE = R"({"name": "dot", "children": [{"name": "Model", "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": {"asset": "assets/sprite/demo#dot"}}}]}]})";

// Maps paths relative to the folder to file contents, so snapshots of two folders in different
// places are equal when their files are. Directories are skipped, which means an empty one makes
// no difference.
Files Snapshot(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        files[fs::relative(entry.path(), folder).generic_string()] =
            *Engine::FileSystem::ReadAll(entry.path().string());
    }
    return files;
}

Json ReadJson(const fs::path& file) { return Json::parse(*Engine::FileSystem::ReadText(file.string())); }

// A content folder with one sprite bundle, one model that depends on it and the six tables.
class DemoContent {
public:
    // The tree has to pack without error as it stands, because the fault cases start from a good
    // pack and then break one thing.
    DemoContent() {
        Write("bundles/assets/sprite/demo/bundle.json", SPRITE_BUNDLE);
        Write("bundles/assets/sprite/demo/art/dot.svg", DOT_SVG);
        Write("bundles/prefabs/model/dot/bundle.json", MODEL_BUNDLE);
        Write("bundles/prefabs/model/dot/dot.prefab", DOT_TEMPLATE);
        Write("tables/item.json", R"([{"id": "dot", "model": "dot", "scale": 1}])");
        // An empty list is a valid table, whereas an absent file makes the pack fail, so these
        // five are still written.
        for (const char* table : {"compose", "tops", "pants", "shoes", "body"}) {
            Write(std::string("tables/") + table + ".json", "[]");
        }
    }

    // Creates the parent folders and replaces a file that is already there, which lets a fault
    // overwrite one source file of the finished tree. It is const because it changes the disk and
    // not the object.
    void Write(const std::string& relativePath, const std::string& text) const {
        const fs::path file = content.Path() / relativePath;
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before a later pack reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    void Remove(const std::string& relativePath) const { fs::remove(content.Path() / relativePath); }

    bool Pack(const fs::path& out, std::string& error, const std::vector<fs::path>& fonts = {TEST_FONT}) const {
        return Packer(out, fonts).Pack(error);
    }
    // Hands out the packer before it has run, for tests that need its Notes() after calling Pack
    // themselves.
    ContentPacker Packer(const fs::path& out, const std::vector<fs::path>& fonts) const {
        return ContentPacker({content.Path(), out, fonts});
    }
    // The data folder inside the output folder, so its staging siblings can be seen.
    fs::path Out() const { return output.Path() / "data"; }
    const fs::path& Content() const { return content.Path(); }
    const fs::path& Output() const { return output.Path(); }

private:
    // Source and result live in two separate folders, so packing adds nothing to its own input.
    TestSupport::TempFolder content;
    TestSupport::TempFolder output;
};

class ContentPackerTest : public ::testing::Test {
protected:
    // Bundles and settings are held statically and would carry over into the next test. This body
    // runs before the demo member is destroyed, so bundles are unloaded while their files still
    // exist.
    ~ContentPackerTest() override {
        Engine::AssetBundle::UnloadAll();
        Engine::Settings::Clear();
    }

    fs::path Out() const { return demo.Out(); }
    bool Pack(const fs::path& out, std::string& error) const { return demo.Pack(out, error); }

    DemoContent demo;
};

// Follows one small tree through the whole pack and looks at the kinds of output in turn:
// manifest, bundles, art, font and tables.
TEST_F(ContentPackerTest, WritesEveryBundleTheManifestTheTablesAndTheFont) {
    std::string error;
    ASSERT_TRUE(Pack(Out(), error)) << error;

    // Two source bundles become five, as the packer adds those for the font, the manifest and the
    // tables. The model bundle is the one entry with a dependency.
    EXPECT_EQ(ReadJson(Out() / "manifest/manifest.json"), Json::parse(R"({"bundles": {
        "assets/font/myfont": [], "assets/sprite/demo": [], "manifest": [],
        "prefabs/config/gameconfig": [], "prefabs/model/dot": ["assets/sprite/demo"]}})"));
    EXPECT_EQ(ReadJson(Out() / "manifest/bundle.json"),
              Json::parse(R"({"assets": [{"name": "manifest", "type": "manifest", "file": "manifest.json"}]})"));
    // The dependencies of the source bundle.json are gone here, since the manifest now holds them.
    EXPECT_EQ(ReadJson(Out() / "prefabs/model/dot/bundle.json"),
              Json::parse(R"({"assets": [{"name": "dot.prefab", "type": "template", "file": "dot.prefab"}]})"));
    // The asset keeps its name while its file changes from .svg to .png; the two checks after this
    // make sure that the picture was converted and the source not shipped.
    EXPECT_EQ(ReadJson(Out() / "assets/sprite/demo/bundle.json")["assets"][0],
              Json::parse(R"({"name": "dot.png", "type": "texture", "file": "art/dot.png"})"));
    EXPECT_TRUE(fs::is_regular_file(Out() / "assets/sprite/demo/art/dot.png"));
    EXPECT_FALSE(fs::exists(Out() / "assets/sprite/demo/art/dot.svg"));
    EXPECT_EQ(Engine::FileSystem::ReadAll((Out() / "assets/font/myfont/myfont.ttf").string()),
              Engine::FileSystem::ReadAll(TEST_FONT));

    // The six JSON tables end up as text assets with the extension .bytes, item first.
    const Json config = ReadJson(Out() / "prefabs/config/gameconfig/bundle.json");
    ASSERT_EQ(config["assets"].size(), 6u);
    EXPECT_EQ(config["assets"][0], Json::parse(R"({"name": "item", "type": "text", "file": "item.bytes"})"));
    std::vector<std::uint8_t> table =
        *Engine::FileSystem::ReadAll((Out() / "prefabs/config/gameconfig/item.bytes").string());
    // Decoding and parsing with the game's own classes shows that the packed table can be read
    // where it will be used, which a look at the file alone would not.
    Game::Main::Model::SceneModel model;
    Game::Utils::ByteStream stream(Game::Manager::ConfigManager::DeEncrypt(table));
    ASSERT_TRUE(model.ParseItemConfig(stream));
    ASSERT_NE(model.GetItemData("dot"), nullptr);
    EXPECT_EQ(model.GetItemData("dot")->model, "dot");
}

// The first font is given again as the fourth, which shows that a duplicate is not dropped. Names
// follow the position: the first fallback has no number, and those after it count from 2.
TEST_F(ContentPackerTest, TheFontBundleHoldsTheFontThenItsFallbacksInOrder) {
    std::string error;
    ASSERT_TRUE(demo.Pack(Out(), error, {TEST_FONT, CJK_FONT, HANGUL_FONT, TEST_FONT})) << error;

    EXPECT_EQ(ReadJson(Out() / "assets/font/myfont/bundle.json"), Json::parse(R"({"assets": [
        {"name": "myfont.ttf", "type": "font", "file": "myfont.ttf"},
        {"name": "myfont_fallback.ttf", "type": "font", "file": "myfont_fallback.ttf"},
        {"name": "myfont_fallback2.ttf", "type": "font", "file": "myfont_fallback2.ttf"},
        {"name": "myfont_fallback3.ttf", "type": "font", "file": "myfont_fallback3.ttf"}]})"));
    const std::map<std::string, std::string> sources = {{"myfont.ttf", TEST_FONT},
                                                        {"myfont_fallback.ttf", CJK_FONT},
                                                        {"myfont_fallback2.ttf", HANGUL_FONT},
                                                        {"myfont_fallback3.ttf", TEST_FONT}};
    // Comparing contents as well catches fonts that were stored under each other's names, which
    // the list of assets cannot show.
    for (const auto& [file, source] : sources) {
        EXPECT_EQ(Engine::FileSystem::ReadAll((Out() / "assets/font/myfont" / file).string()),
                  Engine::FileSystem::ReadAll(source))
            << file;
    }
}

TEST_F(ContentPackerTest, NotesWhetherTheFontsDrawEveryAgeGateLine) {
    // Each expected string is a fragment of a note, and their number is also the number of notes
    // the pack should leave.
    struct Case {
        std::vector<fs::path> fonts;
        std::vector<std::string> expected;
    };
    // The default fonts give a single note of success. The CJK font alone gives three, one for
    // each script it lacks.
    const std::vector<Case> cases = {
        {PackOptions().fontPaths, {"draw every character of the"}},
        {{CJK_FONT}, {"have no glyphs for Latin", "have no glyphs for Cyrillic", "have no glyphs for Hangul"}},
    };
    for (const Case& c : cases) {
        // Both cases write to the same folder, so the second pack also replaces the data of the
        // first.
        ContentPacker packer = demo.Packer(Out(), c.fonts);
        std::string error;
        ASSERT_TRUE(packer.Pack(error)) << error;
        std::string notes;
        for (const std::string& note : packer.Notes()) notes += note + "\n";
        for (const std::string& part : c.expected) EXPECT_NE(notes.find(part), std::string::npos) << notes;
        // The search above passes over notes it was not asked about; the count catches those.
        EXPECT_EQ(packer.Notes().size(), c.expected.size()) << notes;
        EXPECT_NE(notes.find(c.fonts.front().string()), std::string::npos) << notes;
    }
}

TEST_F(ContentPackerTest, ReplacesTheWholeDataFolder) {
    // A bundle with no source in the demo content, which would survive if the packer merely wrote
    // over the existing folder.
    fs::create_directories(Out() / "prefabs/model/old");
    std::ofstream(Out() / "prefabs/model/old/bundle.json") << "{}";
    std::string error;
    // A trailing separator names the same folder, not one inside it.
    ASSERT_TRUE(Pack(Out().string() + "/", error)) << error;
    EXPECT_TRUE(fs::exists(Out() / "manifest/manifest.json"));
    EXPECT_FALSE(fs::exists(Out() / "prefabs/model/old"));
    // A successful pack leaves neither of the siblings data.tmp and data.old beside the data
    // folder.
    EXPECT_FALSE(fs::exists(demo.Output() / "data.tmp"));
    EXPECT_FALSE(fs::exists(demo.Output() / "data.old"));
}

// Packs into two differently named folders, so an output path or a time that found its way into a
// file would show as a difference.
TEST_F(ContentPackerTest, PackingTwiceGivesTheSameBytes) {
    std::string error;
    ASSERT_TRUE(Pack(demo.Output() / "first", error)) << error;
    ASSERT_TRUE(Pack(demo.Output() / "second", error)) << error;
    const Files first = Snapshot(demo.Output() / "first");
    // The 15 are two files each for the manifest, font, sprite and model bundles, which makes 8,
    // plus bundle.json and six tables for the config. The rest match the entries of
    // AudioConst::ALL in number.
    EXPECT_EQ(first.size(), 15u + Game::Const::AudioConst::ALL.size());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the file contents.
    EXPECT_TRUE(first == Snapshot(demo.Output() / "second"));
}

TEST_F(ContentPackerTest, RasterisedArtLoadsAsASpriteOfTheEngine) {
    std::string error;
    ASSERT_TRUE(Pack(Out(), error)) << error;
    Engine::Runner runner;
    auto request = Engine::AssetBundle::LoadFromFileAsync((Out() / "assets/sprite/demo").string());
    // The load finishes while frames are run, so the loop steps the runner. Ten frames are the
    // limit, so that a load that never finishes fails the test and does not hang it.
    for (int frame = 0; frame < 10 && !request->IsDone(); ++frame) runner.RunFrames(1, 1.0f / 60);
    ASSERT_TRUE(request->bundle);
    auto sprite = std::dynamic_pointer_cast<Engine::Sprite>(request->bundle->LoadAsset("dot"));
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->texture->width, 40);
    EXPECT_EQ(sprite->texture->height, 20);
    // Row 10, column 20 of an image 40 pixels wide with 4 bytes a pixel: (10 * 40 + 20) * 4 =
    // 1680, so bytes 1680 to 1683 are the pixel in the middle.
    const std::vector<std::uint8_t> middle(sprite->texture->rgba.begin() + (10 * 40 + 20) * 4,
                                           sprite->texture->rgba.begin() + (10 * 40 + 20) * 4 + 4);
    EXPECT_EQ(middle, (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(sprite->pivot.y, 0);
}

// One way to break the demo content, together with the two fragments that the error message must
// contain.
struct Fault {
    // Shown when a check fails, and also compared by the loop to pick the fonts, so the labels of
    // the two font cases must match the strings there.
    const char* what;
    // Runs after a first good pack. The font cases leave it empty because their fault lies in the
    // arguments and not in the tree.
    std::function<void(const DemoContent&)> make;
    std::string file;
    std::string problem;
};

// Checks two promises for each row: the error tells which file is at fault and why, and a failed
// pack leaves the earlier data folder byte for byte as it was.
TEST_F(ContentPackerTest, EachFaultFailsNamingItsFileAndLeavesTheDataAsItWas) {
    const std::string model = "prefabs/model/dot/bundle.json";
    const std::string sprites = "assets/sprite/demo/bundle.json";
    const std::vector<Fault> faults = {
        {"bundle.json is no JSON", [](const DemoContent& t) { t.Write("bundles/prefabs/model/dot/bundle.json", "{"); },
         model, "parse error"},
        {"unknown asset type",
         [](const DemoContent& t) {
             // The payload named here exists, so the type is the one thing wrong.
             t.Write("bundles/prefabs/model/dot/bundle.json",
                     R"({"assets": [{"name": "a", "type": "sound", "file": "dot.prefab"}]})");
         },
         model, "unknown \"type\""},
        {"dependencies not a list",
         [](const DemoContent& t) {
             t.Write("bundles/prefabs/model/dot/bundle.json",
                     R"({"dependencies": "assets/sprite/demo", "assets": []})");
         },
         model, "\"dependencies\" must be a list"},
        {"payload missing", [](const DemoContent& t) { t.Remove("bundles/assets/sprite/demo/art/dot.svg"); }, sprites,
         "asset 'dot.png': no file"},
        {"texture of another format",
         [](const DemoContent& t) {
             // The entry points at bundle.json because that file is sure to exist; the pack then
             // fails on the file's extension and not on a missing payload.
             t.Write("bundles/assets/sprite/demo/bundle.json",
                     R"({"assets": [{"name": "dot.png", "type": "texture", "file": "bundle.json"}]})");
         },
         sprites, "a texture is a .png or .svg file"},
        {"sprite without its texture",
         [](const DemoContent& t) {
             // The sprite is the bundle's single asset, so the texture name it gives matches
             // nothing.
             t.Write("bundles/assets/sprite/demo/bundle.json",
                     R"({"assets": [{"name": "dot", "type": "sprite", "texture": "gone"}]})");
         },
         sprites, "no texture 'gone'"},
        {"template breaks the format",
         [](const DemoContent& t) { t.Write("bundles/prefabs/model/dot/dot.prefab", R"({"name": 5})"); },
         "prefabs/model/dot/dot.prefab", "\"name\" must be a string"},
        {"table is no JSON", [](const DemoContent& t) { t.Write("tables/item.json", "[{"); }, "tables/item.json",
         "parse error"},
        {"table field of the wrong form", [](const DemoContent& t) { t.Write("tables/tops.json", R"([{"id": 1}])"); },
         "tables/tops.json", "\"id\" must be a string"},
        {"table missing", [](const DemoContent& t) { t.Remove("tables/body.json"); }, "tables/body.json",
         "cannot be read"},
        {"dependency that is no bundle",
         [](const DemoContent& t) {
             t.Write("bundles/prefabs/model/dot/bundle.json",
                     R"({"dependencies": ["assets/sprite/gone"], "assets": []})");
         },
         model, "dependency 'assets/sprite/gone' is no bundle"},
        {"reference to a bundle not depended on",
         [](const DemoContent& t) {
             // The template is left untouched, and its reference to the sprite bundle is now
             // undeclared. The error therefore names the template and not this file.
             t.Write("bundles/prefabs/model/dot/bundle.json",
                     R"({"assets": [{"name": "dot.prefab", "type": "template", "file": "dot.prefab"}]})");
         },
         "prefabs/model/dot/dot.prefab", "not among the dependencies"},
        {"reference to a missing asset",
         [](const DemoContent& t) {
             // The bundle is still a declared dependency here, so the look-up gets as far as the
             // asset name.
             t.Write(
                 "bundles/prefabs/model/dot/dot.prefab",
                 R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "assets/sprite/demo#gone"}}}]})");
         },
         "prefabs/model/dot/dot.prefab", "has no asset 'gone'"},
        {"sprite list with a missing sprite",
         [](const DemoContent& t) {
             t.Write("bundles/assets/sprite/demo/bundle.json",
                     R"({"assets": [{"name": "dots", "type": "spritelist", "sprites": ["gone"]}]})");
         },
         sprites, "has no asset 'gone'"},
        {"bundle folder in capitals",
         [](const DemoContent& t) { t.Write("bundles/assets/Extra/bundle.json", R"({"assets": []})"); },
         "assets/Extra/bundle.json", "must be lower case"},
        {"bundle at a path the packer writes",
         [](const DemoContent& t) { t.Write("bundles/manifest/bundle.json", R"({"assets": []})"); },
         "manifest/bundle.json", "also written by the packer"},
        {"art that is no SVG",
         [](const DemoContent& t) { t.Write("bundles/assets/sprite/demo/art/dot.svg", "not a picture"); },
         "assets/sprite/demo/art/dot.svg", "cannot rasterise"},
        {"font missing", [](const DemoContent&) {}, "none.ttf", "no such file"},
        {"fallback font missing", [](const DemoContent&) {}, "none.ttf", "no such file"},
    };
    for (const Fault& fault : faults) {
        // All rows share the same checks, so the label is what tells which fault a failure belongs
        // to.
        SCOPED_TRACE(fault.what);
        // A new tree for each fault, so that the damage of one row cannot cause or hide the error
        // of the next.
        DemoContent fresh;
        std::string error;
        ASSERT_TRUE(fresh.Pack(fresh.Out(), error)) << error;
        const Files before = Snapshot(fresh.Out());
        fault.make(fresh);
        // This file is not created at any point.
        const fs::path none = fresh.Content() / "none.ttf";
        const std::string what = fault.what;
        // The second font case puts a good font first, to show that the fallbacks are checked too.
        const std::vector<fs::path> fonts = what == "font missing"            ? std::vector<fs::path>{none}
                                            : what == "fallback font missing" ? std::vector<fs::path>{TEST_FONT, none}
                                                                              : std::vector<fs::path>{TEST_FONT};
        EXPECT_FALSE(fresh.Pack(fresh.Out(), error, fonts));
        EXPECT_NE(error.find(fault.file), std::string::npos) << error;
        EXPECT_NE(error.find(fault.problem), std::string::npos) << error;
        EXPECT_TRUE(Snapshot(fresh.Out()) == before) << "the data folder changed";
        // The staging folder must be gone after a failure as well.
        EXPECT_FALSE(fs::exists(fresh.Output() / "data.tmp"));
    }
}

}  // namespace
}  // namespace Packer
