/*
 * Checks how a bundle folder is opened, found and closed, and how its assets are looked up,
 * decoded and shared. The tests write a bundle.json and its payload files through the fixture,
 * open the folder and compare what comes back or what is logged. Requests are answered on a later
 * frame, so Frames() has to run between asking and reading, while LoadAsset() answers at once.
 * Where the log is checked, the LogCapture is made after the setup, so that it holds the lines of
 * the step being tested.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "tests/engine/assets/AssetTestFixture.h"

namespace AssetTests {
namespace {

using Engine::Asset;
using Engine::AssetBundle;
using Engine::AssetKind;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::TextAsset;

std::string TextOf(const std::shared_ptr<Asset>& asset) {
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    return text ? std::string(text->bytes.begin(), text->bytes.end()) : "<none>";
}

// Counts lines and not occurrences: each entry adds 0 or 1, so a line holding the text twice
// counts once.
int LinesNaming(const LogCapture& log, const std::string& text) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.message.find(text) != std::string::npos;
    return count;
}

class AssetBundleTest : public AssetTestFixture {
protected:
    // A bundle of text assets whose bytes are their own names.
    void WriteTextBundle(const std::string& bundlePath, const std::vector<std::string>& names) {
        std::string list;
        for (size_t i = 0; i < names.size(); ++i) {
            if (i) list += ",";
            // Payload files are named by position, so the names {"a.txt", "b.txt"} give t0.txt
            // holding "a.txt" and t1.txt holding "b.txt". The names go into the JSON unescaped and
            // must hold no quotes or backslashes.
            list += R"({"name": ")" + names[i] + R"(", "type": "text", "file": "t)" + std::to_string(i) + R"(.txt"})";
            WriteFile(bundlePath + "/t" + std::to_string(i) + ".txt", names[i]);
        }
        WriteBundle(bundlePath, R"({"assets": [)" + list + "]}");
    }
};

TEST_F(AssetBundleTest, OpenRevealsTheBundleOnTheFrameTheLatencyNames) {
    struct Case {
        const char* setting;
        int frames;
    };
    // An unset, zero or negative latency still waits one frame, so in no case is the bundle there
    // when the call returns.
    const Case cases[] = {{nullptr, 1}, {"0", 1}, {"-4", 1}, {"1", 1}, {"3", 3}};
    WriteTextBundle("b", {"a.txt"});
    for (const Case& c : cases) {
        Engine::Settings::Clear();
        if (c.setting) Engine::Settings::Set("bundleLatencyFrames", c.setting);
        // Each case opens the same folder, and a folder still open would give back its bundle
        // instead of opening anew.
        AssetBundle::UnloadAll();

        auto request = AssetBundle::LoadFromFileAsync(Folder("b"));
        // With a latency of 3 the request is looked at before the first, second and third frame
        // and has to be unfinished each time; it is done right after the third.
        for (int frame = 0; frame < c.frames; ++frame) {
            EXPECT_FALSE(request->IsDone()) << c.frames << " frame " << frame;
            EXPECT_EQ(request->bundle, nullptr);
            Frames(1);
        }

        EXPECT_TRUE(request->IsDone());
        ASSERT_NE(request->bundle, nullptr);
        // From the frame that finishes the request, the bundle can be found by its folder too.
        EXPECT_EQ(AssetBundle::FindOpen(Folder("b")), request->bundle);
    }
}

TEST_F(AssetBundleTest, AssetRequestRevealsOnALaterFrame) {
    WriteTextBundle("b", {"a.txt"});
    auto bundle = Open("b");

    auto request = bundle->LoadAssetAsync("a");

    // Checked before any frame runs: the asset stays hidden even though its bundle is already
    // open.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->asset, nullptr);
    Frames(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(TextOf(request->asset), "a.txt");
}

TEST_F(AssetBundleTest, MissingOrMalformedBundleLogsOneLineAndGivesNull) {
    struct Case {
        const char* name;
        const char* bundleJson;  // null: no folder at all
    };
    // 300 lists inside one another are well-formed JSON and are refused all the same. The string
    // is a variable of its own because the table keeps only its c_str(), which must stay valid
    // through the loop.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // Each entry breaks the format in one way. Together they ask for a rect of four whole numbers,
    // none negative and with a width above zero, a pivot of numbers, and names that differ by more
    // than case, since "A" and "a" clash.
    const Case cases[] = {
        {"missing folder", nullptr},
        {"not json", "{\"assets\": ["},
        {"trailing garbage", "{\"assets\": []} x"},
        {"too deep", deep.c_str()},
        {"list at top", "[]"},
        {"assets not a list", R"({"assets": {}})"},
        {"entry not an object", R"({"assets": [3]})"},
        {"no name", R"({"assets": [{"type": "text", "file": "a"}]})"},
        {"empty name", R"({"assets": [{"name": "", "type": "text", "file": "a"}]})"},
        {"unknown type", R"({"assets": [{"name": "a", "type": "movie", "file": "a"}]})"},
        {"no file", R"({"assets": [{"name": "a", "type": "text"}]})"},
        {"file not a string", R"({"assets": [{"name": "a", "type": "font", "file": 1}]})"},
        {"sprite without texture", R"({"assets": [{"name": "a", "type": "sprite"}]})"},
        {"rect of three", R"({"assets": [{"name": "a", "type": "sprite", "texture": "t", "rect": [0, 0, 1]}]})"},
        {"rect of zero width",
         R"({"assets": [{"name": "a", "type": "sprite", "texture": "t", "rect": [0, 0, 0, 1]}]})"},
        {"rect negative", R"({"assets": [{"name": "a", "type": "sprite", "texture": "t", "rect": [-1, 0, 1, 1]}]})"},
        {"rect of floats", R"({"assets": [{"name": "a", "type": "sprite", "texture": "t", "rect": [0, 0, 1.5, 1]}]})"},
        {"pivot of text", R"({"assets": [{"name": "a", "type": "sprite", "texture": "t", "pivot": ["x", 0]}]})"},
        {"sprite list without list", R"({"assets": [{"name": "a", "type": "spritelist", "sprites": "s"}]})"},
        {"sprite list of numbers", R"({"assets": [{"name": "a", "type": "spritelist", "sprites": [1]}]})"},
        {"same name twice",
         R"({"assets": [{"name": "A", "type": "text", "file": "a"}, {"name": "a", "type": "text", "file": "b"}]})"},
    };
    for (const Case& c : cases) {
        std::string bundlePath = std::string("bad/") + c.name;
        // Nothing is written for the null case, so the folder itself is missing.
        if (c.bundleJson) WriteBundle(bundlePath, c.bundleJson);
        LogCapture log;

        auto request = AssetBundle::LoadFromFileAsync(Folder(bundlePath));
        Frames(1);

        EXPECT_TRUE(request->IsDone()) << c.name;
        EXPECT_EQ(request->bundle, nullptr) << c.name;
        EXPECT_EQ(AssetBundle::FindOpen(Folder(bundlePath)), nullptr) << c.name;
        // One broken bundle gives one line, not a trail of them. This is an ASSERT because the
        // next line reads the first entry, which an empty log does not have.
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error) << c.name;
        // The line has to name the file looked for, even when the whole folder is missing.
        EXPECT_TRUE(log.Contains(Folder(bundlePath) + "/bundle.json")) << c.name << ": " << log.Entries()[0].message;
    }
}

TEST_F(AssetBundleTest, PayloadOutsideTheFolderIsRejected) {
    // A step to the parent, an absolute path, a climb behind a subfolder and the parent folder
    // itself. "sub/../../secret.txt" goes into sub, back to the bundle folder and then one above
    // it.
    const std::vector<std::string> files = {"../secret.txt", "/etc/hostname", "sub/../../secret.txt", ".."};
    WriteFile("secret.txt", "secret");
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        // Folders are numbered because the payload paths hold slashes and could not serve as
        // folder names.
        std::string bundlePath = "escape/" + std::to_string(i);
        WriteBundle(bundlePath, R"({"assets": [{"name": "s", "type": "text", "file": ")" + file + R"("}]})");
        LogCapture log;

        // The whole bundle is refused on opening, before any asset is asked for.
        EXPECT_EQ(Open(bundlePath), nullptr) << file;

        EXPECT_TRUE(log.Contains("leaves the bundle folder")) << file;
    }
    // A payload two folders down is accepted, so the rule is about leaving the bundle folder and
    // not about slashes.
    WriteFile("inside/sub/dir/a.txt", "inside");
    WriteBundle("inside", R"({"assets": [{"name": "a", "type": "text", "file": "sub/dir/a.txt"}]})");
    EXPECT_EQ(TextOf(Open("inside")->LoadAsset("a")), "inside");
}

TEST_F(AssetBundleTest, NamesMatchIgnoringCaseWithOrWithoutExtension) {
    struct Case {
        const char* asked;
        const char* found;
    };
    // A name matches in full or without its last extension, whatever its case. "table.bytes" finds
    // Table.bytes.txt because only ".txt" is dropped, while "table" would need two extensions
    // dropped. "main" shows that a mere beginning is not enough, and an empty name finds nothing.
    const Case cases[] = {
        {"MainView", "mainview.prefab"},
        {"mainview.prefab", "mainview.prefab"},
        {"MAINVIEW.PREFAB", "mainview.prefab"},
        {"mainview.png", "<none>"},
        {"main", "<none>"},
        {"", "<none>"},
        {"icon", "Icon"},
        {"icon.png", "icon.png"},
        {"ICON.PNG", "icon.png"},
        {"table.bytes", "Table.bytes.txt"},
        {"table", "<none>"},
    };
    // "icon.png" stands before "Icon", yet asking for "icon" has to give "Icon": a full match wins
    // over an earlier one that only fits without its extension.
    WriteTextBundle("names", {"mainview.prefab", "icon.png", "Icon", "Table.bytes.txt"});
    auto bundle = Open("names");
    ASSERT_NE(bundle, nullptr);
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(TextOf(bundle->LoadAsset(c.asked)), c.found) << c.asked;
    }
    // The names are listed as written, with their case and in bundle order.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"mainview.prefab", "icon.png", "Icon", "Table.bytes.txt"}));
}

TEST_F(AssetBundleTest, MissingAssetLogsItsName) {
    WriteTextBundle("b", {"a.txt"});
    auto bundle = Open("b");
    LogCapture log;

    auto request = bundle->LoadAssetAsync("nothing");
    Frames(1);

    // A miss finishes the request too, with a null asset, so whoever waits for it does not wait
    // forever.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->asset, nullptr);
    EXPECT_TRUE(log.Contains("'nothing'"));
}

TEST_F(AssetBundleTest, AnAssetIsDecodedOnceAndShared) {
    WritePng("b/t.png", 4, 4);
    WriteBundle("b", R"({"assets": [
        {"name": "t.png", "type": "texture", "file": "t.png"},
        {"name": "s", "type": "sprite", "texture": "t"},
        {"name": "a.txt", "type": "text", "file": "a.txt"}]})");
    WriteFile("b/a.txt", "a");
    auto bundle = Open("b");

    // The same asset is loaded at once and by request, under two spellings. Both have to give the
    // same object, not just equal bytes.
    auto first = bundle->LoadAsset("a.txt");
    auto request = bundle->LoadAssetAsync("A");
    Frames(1);
    // The sprite is loaded before its texture is asked for by name, so the texture it pulled in
    // has to be the one handed out later.
    auto sprite = std::dynamic_pointer_cast<Engine::Sprite>(bundle->LoadAsset("s"));

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(request->asset, first);
    EXPECT_EQ(bundle->LoadAsset("a.txt"), first);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, bundle->LoadAsset("t.png"));
}

TEST_F(AssetBundleTest, OpeningAnOpenFolderGivesTheSameBundle) {
    WriteTextBundle("b", {"a.txt"});
    auto bundle = Open("b");

    // A slash at the end makes no difference: both spellings name the same open folder, here and
    // in FindOpen().
    auto again = AssetBundle::LoadFromFileAsync(Folder("b") + "/");
    Frames(1);

    EXPECT_EQ(again->bundle, bundle);
    EXPECT_EQ(AssetBundle::FindOpen(Folder("b") + "/"), bundle);
}

TEST_F(AssetBundleTest, LoadAllGivesEveryAssetOfTheKindInBundleOrder) {
    WriteFile("b/z.txt", "z");
    WriteFile("b/a.txt", "a");
    WriteFile("b/f.ttf", "font");
    WriteFile("b/m.txt", "m");
    // The texts stand as z, a, m, so bundle order cannot be mistaken for sorted order. The file of
    // "broken" is not written, which lets its load fail while the bundle still opens.
    WriteBundle("b", R"({"assets": [
        {"name": "z", "type": "text", "file": "z.txt"},
        {"name": "font", "type": "font", "file": "f.ttf"},
        {"name": "a", "type": "text", "file": "a.txt"},
        {"name": "broken", "type": "text", "file": "gone.txt"},
        {"name": "m", "type": "text", "file": "m.txt"}]})");
    auto bundle = Open("b");
    LogCapture log;

    auto texts = bundle->LoadAllAssetsAsync(AssetKind::Text);
    auto fonts = bundle->LoadAllAssetsAsync(AssetKind::Font);
    auto sprites = bundle->LoadAllAssetsAsync(AssetKind::Sprite);
    // The list stays empty until the frame that finishes the request.
    EXPECT_TRUE(texts->allAssets.empty());
    Frames(1);

    std::vector<std::string> order;
    for (const auto& asset : texts->allAssets) order.push_back(TextOf(asset));
    // The asset that failed is left out and leaves no null behind, so four text entries give three
    // assets.
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a", "m"}));
    // A request for many assets also offers the first of them as its single asset.
    EXPECT_EQ(texts->asset, texts->allAssets.front());
    ASSERT_EQ(fonts->allAssets.size(), 1u);
    auto font = std::dynamic_pointer_cast<Engine::Font>(fonts->asset);
    ASSERT_NE(font, nullptr);
    // The payload is no real font, so its bytes have to be handed over as they are.
    EXPECT_EQ(std::string(font->bytes.begin(), font->bytes.end()), "font");
    // A kind the bundle does not hold still finishes, with an empty list and a null asset.
    EXPECT_TRUE(sprites->IsDone());
    EXPECT_TRUE(sprites->allAssets.empty());
    EXPECT_EQ(sprites->asset, nullptr);
    EXPECT_TRUE(log.Contains("gone.txt"));
}

TEST_F(AssetBundleTest, UnloadClosesTheBundleButKeepsTakenAssets) {
    WriteTextBundle("b", {"a.txt", "b.txt"});
    auto bundle = Open("b");
    auto taken = bundle->LoadAsset("a");

    bundle->Unload();
    // Made after Unload(), so the count below covers only the loads tried on the closed bundle.
    LogCapture log;

    EXPECT_FALSE(bundle->IsOpen());
    EXPECT_EQ(AssetBundle::FindOpen(Folder("b")), nullptr);
    // The shared pointer held here keeps the asset alive after its bundle is closed.
    EXPECT_EQ(TextOf(taken), "a.txt");
    EXPECT_EQ(bundle->LoadAsset("b"), nullptr);
    auto request = bundle->LoadAssetAsync("a");
    auto all = bundle->LoadAllAssetsAsync(AssetKind::Text);
    Frames(1);
    EXPECT_EQ(request->asset, nullptr);
    EXPECT_TRUE(all->allAssets.empty());
    // One line for each of the three loads tried: LoadAsset, LoadAssetAsync and
    // LoadAllAssetsAsync.
    EXPECT_EQ(LinesNaming(log, "closed"), 3);
    auto reopened = Open("b");
    ASSERT_NE(reopened, nullptr);
    // Reopening makes a new bundle that decodes its assets anew. The old bundle and asset are
    // still held here, so a new object cannot get the same address and seem equal by chance.
    EXPECT_NE(reopened, bundle);
    EXPECT_NE(reopened->LoadAsset("a"), taken);
}

TEST_F(AssetBundleTest, TextureHoldsRgbaRowsFromTheTop) {
    WritePng("b/t.png", 3, 2);
    WriteBundle("b", R"({"assets": [{"name": "t", "type": "texture", "file": "t.png"}]})");

    auto texture = std::dynamic_pointer_cast<Engine::Texture>(Open("b")->LoadAsset("t"));

    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetKind(), AssetKind::Texture);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    // 3 x 2 pixels of 4 bytes each.
    ASSERT_EQ(texture->rgba.size(), 24u);
    // Row 1, column 2: (1 * 3 + 2) * 4 = 20, so the last pixel takes bytes 20 to 23.
    const size_t lastPixel = (1 * 3 + 2) * 4;
    // The second byte tells the rows apart, 0 in the first pixel and 10 in the last, so rows
    // stored from the bottom would fail.
    EXPECT_EQ(std::vector<uint8_t>(texture->rgba.begin(), texture->rgba.begin() + 4),
              (std::vector<uint8_t>{0, 0, 7, 255}));
    EXPECT_EQ(std::vector<uint8_t>(texture->rgba.begin() + lastPixel, texture->rgba.end()),
              (std::vector<uint8_t>{20, 10, 7, 255}));
}

TEST_F(AssetBundleTest, BadImagesLogAndGiveNull) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;
    };
    // The length is given because a string made from the literal alone would end at its first zero
    // byte. The same goes for the byte strings below.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // 40 x 90, 8-bit RGBA, then the CRC.
    const std::string ihdr = header + std::string("\0\0\0\x28\0\0\0\x5a\x08\x06\0\0\0\0\0\0\0", 17);
    // The offsets in the messages follow from the lengths: ihdr is 16 + 17 = 33 bytes, so the
    // chunk after it starts at byte 33. The last case adds 14 bytes, so the next chunk would start
    // at 33 + 14 = 47, which is where the file ends.
    const Case cases[] = {
        {"text", "hello, not an image at all", "not a PNG"},
        {"empty", "", "not a PNG"},
        {"too wide", header + std::string("\0\0\x20\x01\0\0\0\x01", 8) + std::string(20, '\0'), "8193x1"},
        {"no pixels", header + std::string("\0\0\0\0\0\0\0\x01", 8) + std::string(20, '\0'), "0x1"},
        {"truncated", header + std::string("\0\0\0\x04\0\0\0\x04", 8) + std::string(5, '\0'), "cannot decode"},
        {"chunk longer than the file", ihdr + std::string("\x30\0\0\x97IDAT", 8) + std::string(400, 'x'),
         "the chunk at byte 33 runs past the end"},
        {"no end chunk", ihdr + std::string("\0\0\0\x02IDAT\0\0\0\0\0\0", 14),
         "the chunk at byte 47 runs past the end"},
    };
    for (const Case& c : cases) {
        std::string bundlePath = std::string("img/") + c.name;
        WriteFile(bundlePath + "/t.png", c.bytes);
        WriteBundle(bundlePath, R"({"assets": [{"name": "t", "type": "texture", "file": "t.png"}]})");
        auto bundle = Open(bundlePath);
        // The bundle opens in spite of its bad image, because the picture is judged only when the
        // texture is loaded.
        ASSERT_NE(bundle, nullptr);
        LogCapture log;

        EXPECT_EQ(bundle->LoadAsset("t"), nullptr) << c.name;

        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        EXPECT_TRUE(log.Contains(Folder(bundlePath) + "/t.png")) << c.name;
    }
}

TEST_F(AssetBundleTest, SpriteTakesItsRectAndPivotOrTheWholeTexture) {
    WritePng("b/t.png", 40, 20);
    // "part" just fits the 40 x 20 texture, as 10 + 30 = 40 and 5 + 15 = 20. "outside" starts one
    // pixel further, so 11 + 30 = 41 runs over the edge and it is refused.
    WriteBundle("b", R"({"assets": [
        {"name": "t", "type": "texture", "file": "t.png"},
        {"name": "whole", "type": "sprite", "texture": "T"},
        {"name": "part", "type": "sprite", "texture": "t", "rect": [10, 5, 30, 15], "pivot": [0, 1]},
        {"name": "outside", "type": "sprite", "texture": "t", "rect": [11, 5, 30, 15]},
        {"name": "orphan", "type": "sprite", "texture": "nothing"},
        {"name": "not a texture", "type": "sprite", "texture": "whole"}]})");
    auto bundle = Open("b");

    auto whole = std::dynamic_pointer_cast<Engine::Sprite>(bundle->LoadAsset("whole"));
    auto part = std::dynamic_pointer_cast<Engine::Sprite>(bundle->LoadAsset("part"));

    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->rect.width, 40);
    EXPECT_EQ(whole->rect.height, 20);
    // Without a pivot of its own, a sprite turns about its middle.
    EXPECT_EQ(whole->pivot, (Engine::Vector2{0.5f, 0.5f}));
    // 40 x 20 pixels become 0.4 x 0.2, that is, 100 pixels to a unit.
    EXPECT_EQ(whole->GetSize(), (Engine::Vector2{0.4f, 0.2f}));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->rect.x, 10);
    EXPECT_EQ(part->rect.y, 5);
    EXPECT_EQ(part->rect.width, 30);
    EXPECT_EQ(part->rect.height, 15);
    EXPECT_EQ(part->pivot, (Engine::Vector2{0, 1}));
    // "T" and "t" lead to the same texture object, so both sprites share one decoded picture.
    EXPECT_EQ(part->texture, whole->texture);
    // A rect over the edge, a texture that is not there and a name that belongs to a sprite. Each
    // fails by itself when loaded, and the bundle's other sprites stay usable.
    for (const char* broken : {"outside", "orphan", "not a texture"}) {
        LogCapture log;
        EXPECT_EQ(bundle->LoadAsset(broken), nullptr) << broken;
        EXPECT_TRUE(log.Contains(std::string("sprite '") + broken + "'")) << broken;
    }
}

TEST_F(AssetBundleTest, SpriteListKeepsItsOrderAndAHoleForAMissingSprite) {
    WritePng("b/t.png", 2, 2);
    // The list names "missing", which has no entry, and "t", which is a texture and no sprite.
    WriteBundle("b", R"({"assets": [
        {"name": "t", "type": "texture", "file": "t.png"},
        {"name": "one", "type": "sprite", "texture": "t"},
        {"name": "two", "type": "sprite", "texture": "t"},
        {"name": "list", "type": "spritelist", "sprites": ["two", "missing", "one", "t"]}]})");
    auto bundle = Open("b");
    LogCapture log;

    auto list = std::dynamic_pointer_cast<Engine::SpriteList>(bundle->LoadAsset("list"));

    ASSERT_NE(list, nullptr);
    // Both bad names keep their place as null, so "one" stays at index 2 as written. The size is
    // asserted first because the lines below index up to 3.
    ASSERT_EQ(list->sprites.size(), 4u);
    EXPECT_EQ(list->sprites[0], bundle->LoadAsset("two"));
    EXPECT_EQ(list->sprites[1], nullptr);
    EXPECT_EQ(list->sprites[2], bundle->LoadAsset("one"));
    EXPECT_EQ(list->sprites[3], nullptr);
    EXPECT_TRUE(log.Contains("'missing'"));
    EXPECT_TRUE(log.Contains("no sprite 't'"));
}

TEST_F(AssetBundleTest, ReferenceFindsTheOpenBundleByItsPath) {
    WritePng("assets/sprite/shared/t.png", 2, 2);
    WriteBundle("assets/sprite/shared", R"({"assets": [
        {"name": "t", "type": "texture", "file": "t.png"},
        {"name": "dot", "type": "sprite", "texture": "t"}]})");
    // A reference is a bundle path, a "#" and a sprite name. The path may leave out leading
    // folders, as "sprite/shared" does, but has to match whole folder names: "hared" ends the text
    // and still finds nothing, and "other/shared" differs in a folder. Case in the sprite name
    // does not matter.
    WriteBundle("assets/sprite/list", R"({"assets": [
        {"name": "list", "type": "spritelist", "sprites": ["assets/sprite/shared#dot", "sprite/shared#DOT", "other/shared#dot", "hared#dot"]}]})");
    // Opened before the list is loaded, since references are looked up among the open bundles.
    auto shared = Open("assets/sprite/shared");
    auto bundle = Open("assets/sprite/list");
    LogCapture log;

    auto list = std::dynamic_pointer_cast<Engine::SpriteList>(bundle->LoadAsset("list"));

    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->sprites.size(), 4u);
    EXPECT_EQ(list->sprites[0], shared->LoadAsset("dot"));
    // The full and the shortened path lead to one and the same sprite object.
    EXPECT_EQ(list->sprites[1], list->sprites[0]);
    EXPECT_EQ(list->sprites[2], nullptr);
    EXPECT_EQ(list->sprites[3], nullptr);
    EXPECT_EQ(AssetBundle::FindOpenByPath("assets/sprite/shared"), shared);
    // A closed bundle can no longer be found by its path, although the shared pointer here still
    // holds it.
    shared->Unload();
    EXPECT_EQ(AssetBundle::FindOpenByPath("assets/sprite/shared"), nullptr);
}

TEST_F(AssetBundleTest, UnloadUnusedAssetsIsCounted) {
    // The count is kept for the whole process and may already have been raised, so only the
    // difference is compared.
    int before = Engine::Resources::GetUnloadRequestCount();

    Engine::Resources::UnloadUnusedAssets();
    Engine::Resources::UnloadUnusedAssets();

    EXPECT_EQ(Engine::Resources::GetUnloadRequestCount(), before + 2);
}

}  // namespace
}  // namespace AssetTests
