/*
 * Checks when a texture is reused and when its file is decoded again, by watching how far
 * TextureDecoder's decode count moves. The fixture writes a small bundle called "place"; tests
 * load from it, unload it and open it again, as a player leaving and returning would. An unchanged
 * texture must come back without decoding. A changed file, another file, another asset name, a new
 * Runner or an earlier failure must each lead to a fresh decode.
 */
#include "engine/assets/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TextureDecoder.h"
#include "tests/engine/assets/AssetTestFixture.h"

namespace AssetTests {
namespace {

using Engine::Sprite;
using Engine::Texture;
using Engine::TextureDecoder;

// "brick" is cut from "wall", so loading the sprite needs the texture too and shows whether both
// ways reach the same object.
constexpr const char* PLACE_BUNDLE = R"({"assets": [
    {"name": "wall", "type": "texture", "file": "wall.png"},
    {"name": "floor", "type": "texture", "file": "floor.png"},
    {"name": "brick", "type": "sprite", "texture": "wall", "rect": [0, 0, 2, 2]}]})";

class TextureCacheTest : public AssetTestFixture {
protected:
    TextureCacheTest() {
        WritePng("place/wall.png", 4, 4);
        WritePng("place/floor.png", 8, 2);
        WriteBundle("place", PLACE_BUNDLE);
    }

    // Gives null when the bundle does not open, the asset fails to load or it is not a texture.
    // Closing is left to Leave(), which finds the bundle by its folder and does nothing if it is
    // not open.
    std::shared_ptr<Texture> Load(const std::string& name) {
        auto bundle = Open("place");
        return bundle ? std::dynamic_pointer_cast<Texture>(bundle->LoadAsset(name)) : nullptr;
    }
    // Closes the place's bundle as leaving a place does; what was taken from it stays usable.
    void Leave() {
        if (auto bundle = Engine::AssetBundle::FindOpen(Folder("place"))) bundle->Unload();
    }
};

TEST_F(TextureCacheTest, ARevisitDecodesNoTextureAgain) {
    // The count belongs to the whole process, so the tests compare differences, not absolute
    // values.
    uint64_t before = TextureDecoder::GetDecodeCount();
    std::shared_ptr<Texture> wall = Load("wall");
    std::shared_ptr<Texture> floor = Load("floor");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(TextureDecoder::GetDecodeCount(), before + 2);
    Leave();
    // Lets go of "wall" but keeps "floor", so the second visit covers a texture the test no longer
    // holds as well as one it still does.
    wall.reset();

    auto bundle = Open("place");
    ASSERT_NE(bundle, nullptr);
    // The sprite is loaded before its texture is asked for by name; both must end at one Texture
    // object.
    auto brick = std::dynamic_pointer_cast<Sprite>(bundle->LoadAsset("brick"));
    auto again = std::dynamic_pointer_cast<Texture>(bundle->LoadAsset("wall"));
    EXPECT_EQ(bundle->LoadAsset("floor"), floor) << "the same texture object, not a copy";
    Leave();
    Open("place")->LoadAllAssetsAsync(Engine::AssetKind::Texture);

    ASSERT_NE(again, nullptr);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->texture, again);
    EXPECT_EQ(again->width, 4);
    // Four bytes per pixel for 4 x 4 pixels, 64 in all.
    EXPECT_EQ(again->rgba.size(), 4u * 4 * 4);
    EXPECT_EQ(TextureDecoder::GetDecodeCount(), before + 2);
}

TEST_F(TextureCacheTest, AChangedFileAnotherFileOrAnotherNameIsDecodedAnew) {
    std::shared_ptr<Texture> wall = Load("wall");
    Leave();
    // The old texture is still held here, so its address cannot be reused and the inequality below
    // really means a new object.
    WritePng("place/wall.png", 6, 3);
    uint64_t before = TextureDecoder::GetDecodeCount();

    std::shared_ptr<Texture> changed = Load("wall");
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, wall);
    EXPECT_EQ(changed->width, 6);
    EXPECT_EQ(TextureDecoder::GetDecodeCount(), before + 1);

    WritePng("copy/wall.png", 6, 3);
    // Two names for one file. Each needs its own Texture, since the object carries its asset name.
    WriteBundle("copy", R"({"assets": [
        {"name": "wall", "type": "texture", "file": "wall.png"},
        {"name": "alias", "type": "texture", "file": "wall.png"}]})");
    auto copy = Open("copy");
    auto sameName = std::dynamic_pointer_cast<Texture>(copy->LoadAsset("wall"));
    auto alias = std::dynamic_pointer_cast<Texture>(copy->LoadAsset("alias"));
    ASSERT_NE(sameName, nullptr);
    ASSERT_NE(alias, nullptr);
    EXPECT_NE(sameName, changed) << "the same name and pixels in another bundle's file";
    EXPECT_NE(alias, sameName);
    EXPECT_EQ(alias->GetName(), "alias");
    // One decode for the rewritten file, one for "wall" in the other bundle and one for "alias".
    EXPECT_EQ(TextureDecoder::GetDecodeCount(), before + 3);
}

TEST_F(TextureCacheTest, ANewRunDecodesAgain) {
    ASSERT_NE(Load("wall"), nullptr);
    Leave();
    uint64_t before = TextureDecoder::GetDecodeCount();

    // Constructing a Runner starts a new run, after which the unchanged file has to be decoded
    // once more.
    Engine::Runner nextRun;
    ASSERT_NE(Load("wall"), nullptr);

    EXPECT_EQ(TextureDecoder::GetDecodeCount(), before + 1);
}

TEST_F(TextureCacheTest, AFailedDecodeIsNotKept) {
    WriteFile("place/floor.png", "not a picture");
    uint64_t before = TextureDecoder::GetDecodeCount();
    EXPECT_EQ(Load("floor"), nullptr);
    Leave();
    WritePng("place/floor.png", 8, 2);

    // If the earlier null had been remembered, this load would fail although the file is now a
    // real picture.
    std::shared_ptr<Texture> floor = Load("floor");

    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->width, 8);
    EXPECT_EQ(TextureDecoder::GetDecodeCount(), before + 1) << "the text never reached the decoder";
}

}  // namespace
}  // namespace AssetTests
