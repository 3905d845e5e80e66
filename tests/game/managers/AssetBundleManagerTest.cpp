/*
 * Checks the asset bundle manager against small bundles written into the test's own folder. The
 * fixture binds to the manager's load events before it creates the client, and tests run frames
 * until enough completions have been heard. Some tests follow start-up with its manifest and font;
 * others look up character sprites, fill their lists from a template, or count the requests to
 * free unused assets. Tests that start a client write their bundles before creating it. The list
 * of events grows through a whole test, so a second load is awaited as completion number two.
 */
#include "game/managers/AssetBundleManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/Client.h"
#include "game/core/ClientConfig.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/LoadEvent.h"
#include "tests/support/BundleWriter.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::ClientConfig;
using Engine::AssetBundle;
using Game::Core::BaseEvent;
using Game::Core::EventObjectHandler;
using Game::Core::Loader::AssetBundleData;
using Game::Main::Event::LoadEvent;
using Game::Manager::AssetBundleManager;
using Game::Manager::SpriteList;

const std::string FONT = AssetBundleManager::FONT_BUNDLE;
const std::string CHARACTER_BUNDLE = "prefabs/model/characterresmodel";
const std::string CHARACTER_SPRITES = "assets/sprite/character";

class AssetBundleManagerTest : public TestSupport::GameTest {
protected:
    // showLog is static and the start-up test turns it on, so it is put back for the tests that
    // follow.
    ~AssetBundleManagerTest() override { ClientConfig::showLog = false; }

    // The manager is made first so that its start-up events are heard too.
    void CreateClient() {
        manager = AssetBundleManager::Instance();
        manager->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &AssetBundleManagerTest::OnManagerEvent));
        manager->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &AssetBundleManagerTest::OnManagerEvent));
        client = Engine::GameObject::Create("Client")->AddComponent<Client>();
    }

    // At most 60 frames; true when the manager has announced completion this many times.
    bool RunUntilCompleted(int times) {
        // Counts from the start of the test and not from this call, so it is true at once if
        // enough completions have been heard.
        auto done = [this, times] {
            return std::count(events.begin(), events.end(), LoadEvent::LOAD_COMPLETE) >= times;
        };
        return FramesUntil(done, 60);
    }

    // Gives null when no bundle is open under that path, which is how the tests see that the
    // manager has closed one.
    std::shared_ptr<AssetBundle> OpenBundle(const std::string& bundlePath) const {
        return AssetBundle::FindOpen(ClientConfig::GetPath(bundlePath));
    }

    // Built from the base class's folder, which exists by then because base classes are
    // constructed before members.
    TestSupport::BundleWriter bundles{readOnly.Path()};
    AssetBundleManager* manager = nullptr;
    Client* client = nullptr;
    std::vector<std::string> events;

private:
    void OnManagerEvent(BaseEvent& evt) { events.push_back(evt.eventName); }
};

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct StartUpCase {
    const char* label;
    bool manifestPresent;
    bool fontPresent;
};

class BundleStartUpTest : public AssetBundleManagerTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(BundleStartUpTest, ReadsTheManifestAndTheFontAndAlwaysCompletes) {
    const StartUpCase& c = GetParam();
    if (c.manifestPresent) bundles.WriteManifest({{"prefabs/model/lamp", {"assets/sprite/lamp"}}});
    if (c.fontPresent) bundles.WriteFontBundle();
    ClientConfig::showLog = true;
    Engine::LogCapture log;
    CreateClient();
    // Stands for a record left from before; start-up must have dropped it by the time it
    // completes.
    manager->loadedResources["stale"] = std::make_shared<AssetBundleData>();

    ASSERT_TRUE(RunUntilCompleted(1));
    Frames(5);

    std::vector<std::string> expected;
    // Only a missing manifest raises an error event, and it comes before the completion. A missing
    // font shows in the log and on the error screen instead.
    if (!c.manifestPresent) expected.push_back(LoadEvent::LOAD_ERROR);
    expected.push_back(LoadEvent::LOAD_COMPLETE);
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(manager->loadedResources.empty());

    if (c.manifestPresent) {
        ASSERT_NE(manager->manifest, nullptr);
        EXPECT_EQ(manager->manifest->GetAllDependencies("prefabs/model/lamp"),
                  std::vector<std::string>{"assets/sprite/lamp"});
    } else {
        EXPECT_EQ(manager->manifest, nullptr);
    }
    // The manifest is kept as an object of its own, so its bundle does not stay open after it has
    // been read.
    EXPECT_EQ(manager->mainAssetBundle, nullptr);
    EXPECT_EQ(OpenBundle(AssetBundleManager::DEFAULT_MANIFEST_BUNDLE), nullptr);

    // The font has an entry even when it could not be loaded. Its value is then null, so at()
    // finds the key in every case.
    ASSERT_EQ(manager->commonResources.size(), 1u);
    std::shared_ptr<AssetBundle> fontBundle = manager->commonResources.at(FONT);
    const std::string fontMissing = "The game's font was not found in " + readOnly.Path().string() + "/" + FONT + ".";
    // The message says that loading the font failed. It is logged as plain information, so the
    // level is matched as well as the text.
    const auto fontFailures =
        std::count_if(log.Entries().begin(), log.Entries().end(), [](const Engine::LogEntry& entry) {
            return entry.message == "字体资源加载失败" && entry.level == Engine::LogLevel::Info;
        });
    if (c.fontPresent) {
        ASSERT_NE(manager->font, nullptr);
        EXPECT_EQ(std::string(manager->font->bytes.begin(), manager->font->bytes.end()),
                  TestSupport::BundleWriter::FONT_BYTES);
        // Unlike the manifest's bundle, the font's stays open, and the stored pointer is that same
        // open bundle.
        ASSERT_NE(fontBundle, nullptr);
        EXPECT_TRUE(fontBundle->IsOpen());
        EXPECT_EQ(OpenBundle(FONT), fontBundle);
        EXPECT_EQ(fontFailures, 0);
        EXPECT_FALSE(log.Contains(fontMissing));
    } else {
        EXPECT_EQ(manager->font, nullptr);
        EXPECT_EQ(fontBundle, nullptr);
        EXPECT_EQ(fontFailures, 1);
        EXPECT_EQ(Engine::ErrorScreen::GetSentence(), fontMissing);
    }
}

// The rows are all four combinations of the two files, so the effects of one are seen with and
// without the other.
INSTANTIATE_TEST_SUITE_P(Cases, BundleStartUpTest,
                         ::testing::Values(StartUpCase{"Nothing", false, false},
                                           StartUpCase{"ManifestOnly", true, false},
                                           StartUpCase{"FontOnly", false, true}, StartUpCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AssetBundleManagerTest, TheFontBundlesOtherFontsBecomeTheFontsFallbacksInBundleOrder) {
    bundles.WriteManifest({});
    for (const char* name : {"second.ttf", "myfont.ttf", "third.ttf"}) bundles.WriteFile(FONT + "/" + name, name);
    // The main font stands between the other two, so the fallbacks must leave it out and still
    // keep second before third.
    bundles.WriteBundle(FONT, {{{"name", "second.ttf"}, {"type", "font"}, {"file", "second.ttf"}},
                               {{"name", AssetBundleManager::FONT_ASSET}, {"type", "font"}, {"file", "myfont.ttf"}},
                               {{"name", "third.ttf"}, {"type", "font"}, {"file", "third.ttf"}}});
    CreateClient();
    ASSERT_TRUE(RunUntilCompleted(1));

    ASSERT_NE(manager->font, nullptr);
    EXPECT_EQ(manager->font->GetName(), AssetBundleManager::FONT_ASSET);
    std::vector<std::string> fallbacks;
    for (const auto& fallback : manager->font->fallbacks) fallbacks.push_back(fallback->GetName());
    EXPECT_EQ(fallbacks, (std::vector<std::string>{"second.ttf", "third.ttf"}));
    // Compares the objects and not their names: loading the asset again must give the very font
    // that received the fallbacks.
    EXPECT_EQ(manager->font, OpenBundle(FONT)->LoadAsset(AssetBundleManager::FONT_ASSET))
        << "the font a template refers to carries the fallbacks too";
}

enum class Part { Clothing, Face, Hair };

struct LookupCase {
    Part part;
    std::string id;
    // Which list the answer comes from; null for none.
    SpriteList AssetBundleManager::*list;
};

class CharacterSpriteLookupTest : public AssetBundleManagerTest {
protected:
    // Every list holds its own sprites named "top", "child_top" and "baby_top", so an answer tells
    // which list it came from; the adult clothing list also holds "child_stray", the child one "stray".
    void FillLists() {
        manager = AssetBundleManager::Instance();
        // Pointers to members let one loop fill all eight lists. MakeSprite gives a new object
        // each time, which keeps sprites of the same name apart.
        for (SpriteList AssetBundleManager::*list : LISTS) {
            for (const char* name : {"top", "child_top", "baby_top"}) (manager->*list).push_back(MakeSprite(name));
        }
        // Each of these lies in the wrong list for its prefix, so a lookup that fell back to the
        // other list would find it.
        manager->clothingSprites.push_back(MakeSprite("child_stray"));
        manager->childClothingSprites.push_back(MakeSprite("stray"));
    }

    std::shared_ptr<Engine::Sprite> Look(Part part, const std::string& id) const {
        switch (part) {
            case Part::Clothing:
                return manager->GetClothingSprite(id);
            case Part::Face:
                return manager->GetFaceSprite(id);
            case Part::Hair:
                return manager->GetHairSprite(id);
        }
        return nullptr;
    }

    static std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
        return std::make_shared<Engine::Sprite>(name, nullptr, Engine::PixelRect{}, Engine::Vector2{});
    }

    // There are eight lists and not nine, as baby hair has none of its own.
    static constexpr SpriteList AssetBundleManager::*LISTS[] = {
        &AssetBundleManager::clothingSprites,     &AssetBundleManager::faceSprites,
        &AssetBundleManager::hairSprites,         &AssetBundleManager::childClothingSprites,
        &AssetBundleManager::childFaceSprites,    &AssetBundleManager::childHairSprites,
        &AssetBundleManager::babyClothingSprites, &AssetBundleManager::babyFaceSprites,
    };
};

TEST_F(CharacterSpriteLookupTest, ThePrefixPicksTheListAndOnlyExactNamesMatch) {
    FillLists();
    // The prefix chooses the list but stays part of the name: "child_top" is sought in the child
    // list as "child_top", not as "top". Baby hair is answered from the plain hair list. The rows
    // with null cover misplaced sprites, empty ids, a different case, part of a name and a
    // trailing space.
    const LookupCase cases[] = {
        {Part::Clothing, "top", &AssetBundleManager::clothingSprites},
        {Part::Clothing, "child_top", &AssetBundleManager::childClothingSprites},
        {Part::Clothing, "baby_top", &AssetBundleManager::babyClothingSprites},
        {Part::Face, "top", &AssetBundleManager::faceSprites},
        {Part::Face, "child_top", &AssetBundleManager::childFaceSprites},
        {Part::Face, "baby_top", &AssetBundleManager::babyFaceSprites},
        {Part::Hair, "top", &AssetBundleManager::hairSprites},
        {Part::Hair, "child_top", &AssetBundleManager::childHairSprites},
        {Part::Hair, "baby_top", &AssetBundleManager::hairSprites},
        {Part::Clothing, "child_stray", nullptr},
        {Part::Clothing, "stray", nullptr},
        {Part::Clothing, "", nullptr},
        {Part::Face, "", nullptr},
        {Part::Hair, "", nullptr},
        {Part::Clothing, "Top", nullptr},
        {Part::Clothing, "to", nullptr},
        {Part::Face, "top ", nullptr},
        {Part::Hair, "child_", nullptr},
    };
    for (const LookupCase& c : cases) {
        std::shared_ptr<Engine::Sprite> found = Look(c.part, c.id);
        if (!c.list) {
            EXPECT_EQ(found, nullptr) << static_cast<int>(c.part) << " '" << c.id << "'";
            continue;
        }
        const SpriteList& list = manager->*c.list;
        // Searches by pointer, so a sprite of the same name from another list does not count.
        EXPECT_NE(std::find(list.begin(), list.end(), found), list.end())
            << static_cast<int>(c.part) << " '" << c.id << "'";
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetName(), c.id);
    }
}

TEST_F(CharacterSpriteLookupTest, TopsIconsAreNeverFound) {
    FillLists();
    // These ids, apart from the empty one, name sprites in every list, and the answer is still
    // null.
    for (const char* id : {"top", "child_top", "baby_top", ""}) EXPECT_EQ(manager->GetTopsIcon(id), nullptr) << id;
}

// The child's name serves both for the template's child object and for the sprite list it refers
// to; the sprites are expected back in this order.
struct CharacterList {
    const char* child;
    SpriteList AssetBundleManager::*list;
    std::vector<std::string> sprites;
};

const std::vector<CharacterList> CHARACTER_LISTS = {
    {"Clothing", &AssetBundleManager::clothingSprites, {"top_red", "top_blue"}},
    {"Face", &AssetBundleManager::faceSprites, {"face_smile"}},
    {"Hair", &AssetBundleManager::hairSprites, {"hair_long", "hair_short"}},
    {"ChildClothing", &AssetBundleManager::childClothingSprites, {"child_top"}},
    {"ChildFace", &AssetBundleManager::childFaceSprites, {"child_face"}},
    {"ChildHair", &AssetBundleManager::childHairSprites, {"child_hair"}},
    {"BabyClothing", &AssetBundleManager::babyClothingSprites, {"baby_top"}},
    {"BabyFace", &AssetBundleManager::babyFaceSprites, {"baby_face"}},
};

TEST_F(AssetBundleManagerTest, CachesTheFourSpriteShadersByName) {
    // No client is created and no frame is run: the shaders can be had as soon as the instance
    // exists.
    auto* manager = AssetBundleManager::Instance();
    for (const char* name : {"Sprites/Lit", "Sprites/FillLit", "Sprites/WaterLit", "Sprites/WaterFillLit"}) {
        ASSERT_TRUE(manager->GetShader(name)) << name;
        EXPECT_EQ(manager->GetShader(name)->GetName(), name);
    }
    EXPECT_EQ(manager->GetShader("Custom/UIGrey"), nullptr);
}

TEST_F(AssetBundleManagerTest, CharacterResourcesFillTheEightListsOnceAndHideTheTemplate) {
    TestSupport::SpriteLists lists;
    nlohmann::json children = nlohmann::json::array();
    for (const CharacterList& each : CHARACTER_LISTS) {
        lists[each.child] = each.sprites;
        // The part after # picks one list within the sprite bundle, as in
        // "assets/sprite/character#Face".
        nlohmann::json data = {{"asset", CHARACTER_SPRITES + "#" + each.child}};
        children.push_back(
            {{"name", each.child}, {"components", {{{"type", "SpriteAssets"}, {"fields", {{"data", data}}}}}}});
    }
    bundles.WriteSpriteBundle(CHARACTER_SPRITES, lists);
    bundles.WriteTemplateBundle(CHARACTER_BUNDLE, "characterresmodel.prefab",
                                {{"name", "CharacterResModel"}, {"children", children}});
    // The template's sprites lie in another bundle, so the manifest names that one as a dependency
    // of the template's.
    bundles.WriteManifest({{CHARACTER_BUNDLE, {CHARACTER_SPRITES}}});
    CreateClient();
    ASSERT_TRUE(RunUntilCompleted(1));

    manager->LoadCharacterResources();
    EXPECT_EQ(client->loaders.size(), 1u);
    ASSERT_TRUE(RunUntilCompleted(2));
    Frames(2);

    ASSERT_TRUE(manager->characterResModel);
    EXPECT_FALSE(manager->characterResModel->IsActiveSelf());
    EXPECT_EQ(manager->needLoadResNum, 0);
    for (const CharacterList& each : CHARACTER_LISTS) {
        std::vector<std::string> names;
        // A reference that was not resolved shows up as "(none)" in the comparison instead of
        // dereferencing null.
        for (const auto& sprite : manager->*each.list) names.push_back(sprite ? sprite->GetName() : "(none)");
        EXPECT_EQ(names, each.sprites) << each.child;
    }
    // The lists hold the sprites themselves, so the records can go and both bundles can close
    // without emptying them.
    EXPECT_TRUE(manager->loadedResources.empty());
    EXPECT_EQ(OpenBundle(CHARACTER_SPRITES), nullptr);
    EXPECT_EQ(OpenBundle(CHARACTER_BUNDLE), nullptr);

    Engine::GameObject* model = manager->characterResModel.Get();
    // With the template already there, the second call announces completion before it returns,
    // with no frame in between. It leaves no loader behind and keeps the same object.
    manager->LoadCharacterResources();
    EXPECT_EQ(std::count(events.begin(), events.end(), LoadEvent::LOAD_COMPLETE), 3);
    EXPECT_TRUE(client->loaders.empty());
    EXPECT_EQ(manager->characterResModel.Get(), model);
}

// The seconds pass before the call is made, and the requests counted are those of that call alone.
struct UnloadStep {
    float secondsLater;
    enum { Unforced, Forced, Clear } call;
    int expectedRequests;
};

TEST_F(AssetBundleManagerTest, UnforcedFreesWaitMoreThanFiveSecondsAfterTheLastFree) {
    manager = AssetBundleManager::Instance();
    // A wait of 5 s is not enough, 5.5 s is. A forced free goes through at once and restarts the
    // wait: the unforced call 5 s after it makes no request, although 7 s have passed since the
    // last unforced free. ClearAssets makes its request only 1 s after a free, so it does not wait
    // either. The last two steps come 3 and 6 s after it.
    const UnloadStep steps[] = {
        {5, UnloadStep::Unforced, 0},    {0.5f, UnloadStep::Unforced, 1}, {2, UnloadStep::Unforced, 0},
        {0, UnloadStep::Forced, 1},      {0, UnloadStep::Forced, 1},      {5, UnloadStep::Unforced, 0},
        {0.5f, UnloadStep::Unforced, 1}, {1, UnloadStep::Clear, 1},       {3, UnloadStep::Unforced, 0},
        {3, UnloadStep::Unforced, 1},
    };
    int step = 0;
    for (const UnloadStep& s : steps) {
        // Halves are exact in floating point, so these steps add up to the limit of 5 without
        // rounding.
        if (s.secondsLater > 0) Runner().RunFor(s.secondsLater, 0.5f);
        // The count runs on from call to call, so only the difference belongs to this step.
        int before = Engine::Resources::GetUnloadRequestCount();
        switch (s.call) {
            case UnloadStep::Unforced:
                manager->UnloadUnusedAssets(false);
                break;
            case UnloadStep::Forced:
                manager->UnloadUnusedAssets(true);
                break;
            case UnloadStep::Clear:
                manager->ClearAssets(false);
                break;
        }
        EXPECT_EQ(Engine::Resources::GetUnloadRequestCount() - before, s.expectedRequests) << "step " << step;
        ++step;
    }
}

TEST_F(AssetBundleManagerTest, ClearAssetsClosesTheRegisteredBundlesOnlyWhenAsked) {
    bundles.WriteTemplateBundle("prefabs/model/lamp", "lamp.prefab", {{"name", "Lamp"}});
    // Both rounds must reset the loading count and make one unload request. Only the round with
    // true also drops the record and closes its bundle.
    for (bool dispose : {false, true}) {
        manager = AssetBundleManager::Instance();
        auto request = AssetBundle::LoadFromFileAsync(ClientConfig::GetPath("prefabs/model/lamp"));
        Frames(1);
        ASSERT_NE(request->bundle, nullptr);
        std::shared_ptr<Engine::Asset> taken = request->bundle->LoadAsset("lamp.prefab");
        // The record is filled in by hand, so ClearAssets has an open bundle to deal with and no
        // loader takes part.
        auto record = std::make_shared<AssetBundleData>();
        record->quoteNum = 1;
        record->www = request;
        record->assetBundle = request->bundle;
        record->resource = taken;
        manager->loadedResources[ClientConfig::GetPath("prefabs/model/lamp")] = record;
        manager->loadingResNum = 3;
        int before = Engine::Resources::GetUnloadRequestCount();

        manager->ClearAssets(dispose);

        EXPECT_EQ(manager->loadingResNum, 0) << dispose;
        EXPECT_EQ(Engine::Resources::GetUnloadRequestCount() - before, 1) << dispose;
        EXPECT_EQ(manager->loadedResources.empty(), dispose);
        EXPECT_EQ(request->bundle->IsOpen(), !dispose);
        // The asset taken out earlier must still be usable, even in the round that closed its
        // bundle.
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<Engine::Template>(taken)->GetRoot()["name"], "Lamp");
        // The first round leaves the bundle open and the record in place, so both are cleared
        // before the next round loads the same path.
        request->bundle->Unload();
        manager->loadedResources.clear();
    }
}

}  // namespace
