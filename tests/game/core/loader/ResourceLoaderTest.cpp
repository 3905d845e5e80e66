/*
 * Loads bundle files through ResourceLoader in a client driven frame by frame, and records what
 * the event handlers see. StartUp comes first in the tests that load: it writes the manifest and
 * font bundle, creates the Client and waits for the AssetBundleManager. Load normally just queues
 * the loader in client->loaders; a later frame starts it, raising quoteNum on the bundle records
 * and loadingResNum on the manager. After a successful load's handlers have run, both counts fall
 * and bundles without users are closed, apart from kept sprites. Handlers append to heard, which
 * the tests then read.
 */
#include "game/core/loader/ResourceLoader.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Client.h"
#include "game/core/ClientConfig.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/LoadEvent.h"
#include "game/managers/AssetBundleManager.h"
#include "tests/support/BundleWriter.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::ClientConfig;
using Engine::AssetBundle;
using Game::Core::BaseEvent;
using Game::Core::EventObjectHandler;
using Game::Core::Loader::AssetBundleData;
using Game::Core::Loader::ResourceLoader;
using Game::Main::Event::LoadEvent;
using Game::Manager::AssetBundleManager;

// Written in lower case because the loader lower-cases its path and asset name; the file written
// and the path looked up must agree.
const std::string LAMP = "prefabs/model/lamp";
const std::string DESK = "prefabs/model/desk";
const std::string MODEL_ASSET = "model.prefab";
const std::string SPRITES = "assets/sprite/furniture";
// Bound on every loader made here: firing it tells whether the loader is destroyed.
const char* const PROBE = "test.probe";

// What a handler saw while a loader fired.
struct Heard {
    // Used only to tell loaders apart; the tests own them through shared pointers.
    ResourceLoader* loader;
    std::string eventName;
    std::shared_ptr<Engine::Asset> resource;
    // Has to be noted while the event fires, since the bundle may be closed again before the test
    // gets to look.
    bool bundleOpen;
    // The count of the loader's record, -1 when it is not registered.
    int quoteNum;
};

class ResourceLoaderTest : public TestSupport::GameTest {
protected:
    // showLog is static and would stay on for later tests; the destructor resets it even when an
    // assertion ended the test early.
    ~ResourceLoaderTest() override { ClientConfig::showLog = false; }

    // Brings the client up with this manifest and the font bundle; loads are queued only after the
    // bundle manager's start-up, which empties the registry once.
    void StartUp(const TestSupport::BundleDependencies& dependencies = {}) {
        // Both files are written before the client is created, so that its start-up finds them.
        bundles.WriteManifest(dependencies);
        bundles.WriteFontBundle();
        client = Engine::GameObject::Create("Client")->AddComponent<Client>();
        manager = AssetBundleManager::Instance();
        // Bound before any frame runs, so the manager's completion event can't go by unheard.
        manager->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &ResourceLoaderTest::OnStartedUp));
        // The limit of 60 frames turns a start-up that never ends into a failure. ASSERT_TRUE
        // needs a function returning void, and it leaves only StartUp, not the test that called
        // it.
        ASSERT_TRUE(FramesUntil([this] { return startedUp; }, 60));
    }

    void WriteModel(const std::string& bundlePath) const {
        // The bundle's own path is stored as the template's name, so a test can tell from the
        // loaded asset which bundle it came from.
        bundles.WriteTemplateBundle(bundlePath, MODEL_ASSET, {{"name", bundlePath}});
    }

    std::shared_ptr<ResourceLoader> MakeLoader(const std::string& path, bool dontDestroySprite = false) {
        auto loader = std::make_shared<ResourceLoader>(path, MODEL_ASSET, dontDestroySprite);
        // The handlers are bound before the loader is handed out, so events fired from inside Load
        // are recorded too.
        loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &ResourceLoaderTest::OnHeard));
        loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &ResourceLoaderTest::OnHeard));
        loader->Bind(PROBE, EventObjectHandler(this, &ResourceLoaderTest::OnProbe));
        return loader;
    }

    std::shared_ptr<AssetBundleData> Record(const std::string& bundlePath) const {
        // Records are keyed by the full path from ClientConfig::GetPath, not by the short bundle
        // path. find is used because operator[] would register an empty record just by looking.
        auto found = manager->loadedResources.find(ClientConfig::GetPath(bundlePath));
        return found == manager->loadedResources.end() ? nullptr : found->second;
    }

    std::shared_ptr<AssetBundle> OpenBundle(const std::string& bundlePath) const {
        return AssetBundle::FindOpen(ClientConfig::GetPath(bundlePath));
    }

    bool HeardAtLeast(size_t count) {
        // Counts all events since the test began or last cleared heard. Several can arrive in one
        // frame, so more than count may be there on return; tests that need an exact number check
        // the size afterwards.
        return FramesUntil([this, count] { return heard.size() >= count; }, 60);
    }

    // Fire reports whether a handler was reached, and a destroyed loader has lost its bindings.
    // This works only for loaders from MakeLoader, which binds PROBE; any other would look
    // destroyed from the start.
    static bool Destroyed(ResourceLoader& loader) {
        BaseEvent probe(PROBE);
        return !loader.Fire(probe);
    }

    // readOnly belongs to the base class, which is constructed first, so its path can be used
    // here.
    TestSupport::BundleWriter bundles{readOnly.Path()};
    Client* client = nullptr;
    // Null until StartUp has run; Record and OnHeard dereference it, so neither may be used before
    // that.
    AssetBundleManager* manager = nullptr;
    std::vector<Heard> heard;

private:
    void OnStartedUp(BaseEvent&) {
        startedUp = true;
        // The handler to remove is named by an equal one built anew from the same object and
        // method. From here on, the manager's completions no longer reach the fixture.
        manager->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &ResourceLoaderTest::OnStartedUp));
    }

    void OnHeard(BaseEvent& evt) {
        // The cast holds because OnHeard is bound to loaders only, never to the manager.
        auto* loader = static_cast<ResourceLoader*>(evt.sender);
        std::shared_ptr<AssetBundleData> record = Record(loader->path);
        std::shared_ptr<AssetBundle> bundle = OpenBundle(loader->path);
        // Record and bundle are read here and stored as plain values, because the loader lowers
        // the count and may drop the record once its handlers return.
        heard.push_back(
            {loader, evt.eventName, loader->resource, bundle && bundle->IsOpen(), record ? record->quoteNum : -1});
    }

    // Empty on purpose: what matters is that it is bound, not what it does.
    void OnProbe(BaseEvent&) {}

    bool startedUp = false;
};

TEST_F(ResourceLoaderTest, ConstructorLowerCasesThePathAndTheAssetName) {
    // Needs no StartUp, since constructing a loader touches neither client nor manager state that
    // the test looks at.
    ResourceLoader loader("Prefabs/Model/Lamp", "Lamp.Prefab", true);
    EXPECT_EQ(loader.path, "prefabs/model/lamp");
    EXPECT_EQ(loader.resourceName, "lamp.prefab");
    EXPECT_TRUE(loader.dontDestroySprite);
    EXPECT_EQ(loader.resource, nullptr);
}

struct ImmediateCase {
    const char* label;
    std::string path;
    bool assetHeld;
    const char* expectedEvent;
};

TEST_F(ResourceLoaderTest, LoadAnswersBeforeReturningWithoutAPathOrWithTheAssetHeld) {
    StartUp();
    const ImmediateCase cases[] = {
        {"no path", "", false, LoadEvent::LOAD_ERROR},
        {"asset held", LAMP, true, LoadEvent::LOAD_COMPLETE},
    };
    for (const ImmediateCase& c : cases) {
        // All cases share one client, so earlier events are dropped to make heard[0] belong to
        // this case.
        heard.clear();
        auto loader = MakeLoader(c.path);
        // No bundle is written for LAMP, so a completion can come only from the asset placed here
        // by hand.
        if (c.assetHeld) loader->resource = std::make_shared<Engine::TextAsset>("held", std::vector<uint8_t>{});

        loader->Load();

        // No frame has run since Load, so the event must have been fired inside it, and the empty
        // queue below shows that the loader was never handed to the client.
        ASSERT_EQ(heard.size(), 1u) << c.label;
        EXPECT_EQ(heard[0].eventName, c.expectedEvent) << c.label;
        EXPECT_EQ(heard[0].loader, loader.get()) << c.label;
        EXPECT_TRUE(client->loaders.empty()) << c.label;
    }
}

TEST_F(ResourceLoaderTest, AReloadOfALoadedLoaderCompletesInsideLoad) {
    StartUp();
    WriteModel(LAMP);
    auto loader = MakeLoader(LAMP);
    loader->Load();
    ASSERT_TRUE(HeardAtLeast(1));
    std::shared_ptr<Engine::Asset> first = loader->resource;
    ASSERT_NE(first, nullptr);

    // The loader still holds its asset from the first load, so the second event arrives without a
    // frame being run, carrying the same asset object.
    loader->Load();

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].eventName, LoadEvent::LOAD_COMPLETE);
    EXPECT_EQ(heard[1].resource, first);
    EXPECT_TRUE(client->loaders.empty());
}

TEST_F(ResourceLoaderTest, TwoLoadersOfOneBundleShareOneOpenAndOneAsset) {
    StartUp();
    WriteModel(LAMP);
    auto first = MakeLoader(LAMP);
    auto second = MakeLoader(LAMP);
    first->Load();
    second->Load();
    // Load has only queued them; nothing is opened or counted until a frame runs.
    EXPECT_EQ(client->loaders.size(), 2u);

    Frames(1);
    EXPECT_TRUE(client->loaders.empty());
    // One frame starts both loaders, and the second joins the record made by the first: one entry
    // with a count of 2, not two entries.
    ASSERT_EQ(manager->loadedResources.size(), 1u);
    ASSERT_NE(Record(LAMP), nullptr);
    EXPECT_EQ(Record(LAMP)->quoteNum, 2);

    ASSERT_TRUE(HeardAtLeast(2));
    ASSERT_EQ(heard.size(), 2u);
    // Loaders of one bundle finish in the order in which they were queued.
    EXPECT_EQ(heard[0].loader, first.get());
    EXPECT_EQ(heard[1].loader, second.get());
    for (const Heard& each : heard) {
        EXPECT_EQ(each.eventName, LoadEvent::LOAD_COMPLETE);
        EXPECT_TRUE(each.bundleOpen);
    }
    auto model = std::dynamic_pointer_cast<Engine::Template>(first->resource);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetRoot()["name"], LAMP);
    EXPECT_EQ(second->resource, first->resource);
    // The count falls after the handlers: 2 while the first fires, 1 while the second does.
    EXPECT_EQ(heard[0].quoteNum, 2);
    EXPECT_EQ(heard[1].quoteNum, 1);
    // The second release brings the count from 1 to 0, which removes the record and closes the
    // bundle.
    EXPECT_EQ(Record(LAMP), nullptr);
    EXPECT_EQ(OpenBundle(LAMP), nullptr);
    EXPECT_EQ(manager->loadingResNum, 0);
}

TEST_F(ResourceLoaderTest, ACommonDependencyIsNeitherOpenedNorCounted) {
    // The manifest names the font as a dependency of the lamp, yet the manager already holds it in
    // commonResources.
    StartUp({{LAMP, {AssetBundleManager::FONT_BUNDLE}}});
    WriteModel(LAMP);
    std::shared_ptr<AssetBundle> font = manager->commonResources.at(AssetBundleManager::FONT_BUNDLE);
    ASSERT_NE(font, nullptr);
    auto loader = MakeLoader(LAMP);
    loader->Load();

    Frames(1);
    // The single record is the lamp's own. Had the font been counted as well, releasing it after
    // the load would have brought it to 0 and closed a bundle that everything shares.
    EXPECT_EQ(manager->loadedResources.size(), 1u);
    EXPECT_EQ(Record(AssetBundleManager::FONT_BUNDLE), nullptr);

    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(heard[0].eventName, LoadEvent::LOAD_COMPLETE);
    EXPECT_TRUE(manager->loadedResources.empty());
    EXPECT_TRUE(font->IsOpen());
    EXPECT_EQ(OpenBundle(AssetBundleManager::FONT_BUNDLE), font);
}

struct ReleaseCase {
    const char* label;
    std::string dependency;
    bool dontDestroySprite;
    bool kept;
};

class LoaderDependencyReleaseTest : public ResourceLoaderTest, public ::testing::WithParamInterface<ReleaseCase> {};

// A dependency is kept only when it is a sprite bundle and the loader was made with
// dontDestroySprite; the other two cases each lack one of these conditions.
TEST_P(LoaderDependencyReleaseTest, OnlyKeptSpriteBundlesStayOpenAfterTheLoad) {
    const ReleaseCase& c = GetParam();
    StartUp({{LAMP, {c.dependency}}});
    WriteModel(LAMP);
    // The contents are the same in every case, so for "assets/shared/furniture" it is the path
    // alone that makes it no sprite bundle.
    bundles.WriteSpriteBundle(c.dependency, {{"legs", {"leg"}}});
    auto loader = MakeLoader(LAMP, c.dontDestroySprite);
    loader->Load();

    Frames(1);
    ASSERT_NE(Record(c.dependency), nullptr);
    EXPECT_EQ(Record(c.dependency)->quoteNum, 1);

    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(heard[0].eventName, LoadEvent::LOAD_COMPLETE);
    EXPECT_EQ(manager->loadingResNum, 0);
    if (c.kept) {
        ASSERT_NE(Record(c.dependency), nullptr);
        // Kept means registered and open with no user left: a count of 0 doesn't remove the record
        // here.
        EXPECT_EQ(Record(c.dependency)->quoteNum, 0);
        EXPECT_NE(OpenBundle(c.dependency), nullptr);
    } else {
        EXPECT_EQ(Record(c.dependency), nullptr);
        EXPECT_EQ(OpenBundle(c.dependency), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderDependencyReleaseTest,
                         ::testing::Values(ReleaseCase{"sprite kept", SPRITES, true, true},
                                           ReleaseCase{"sprite not kept", SPRITES, false, false},
                                           ReleaseCase{"not a sprite bundle", "assets/shared/furniture", true, false}),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             // Spaces aren't allowed in test names: "sprite kept" becomes
                             // "sprite_kept".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(ResourceLoaderTest, AKeptSpriteDependencyIsTakenUpAgainByTheNextLoader) {
    StartUp({{LAMP, {SPRITES}}, {DESK, {SPRITES}}});
    WriteModel(LAMP);
    WriteModel(DESK);
    bundles.WriteSpriteBundle(SPRITES, {{"legs", {"leg"}}});
    auto lamp = MakeLoader(LAMP, true);
    lamp->Load();
    ASSERT_TRUE(HeardAtLeast(1));
    std::shared_ptr<AssetBundleData> kept = Record(SPRITES);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->quoteNum, 0);
    // Request and bundle are remembered so that the checks below can tell reuse from a second
    // opening that merely looks the same.
    std::shared_ptr<Engine::BundleRequest> request = kept->www;
    std::shared_ptr<AssetBundle> bundle = OpenBundle(SPRITES);
    ASSERT_NE(bundle, nullptr);

    auto desk = MakeLoader(DESK, false);
    desk->Load();
    Frames(1);
    // The desk's load finds the idle record and raises it from 0 to 1, with the same request and
    // bundle as before, so the file isn't opened again.
    EXPECT_EQ(Record(SPRITES), kept);
    EXPECT_EQ(kept->quoteNum, 1);
    EXPECT_EQ(kept->www, request);
    EXPECT_EQ(kept->assetBundle, bundle);

    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(heard[1].eventName, LoadEvent::LOAD_COMPLETE);
    EXPECT_NE(desk->resource, nullptr);
    // The desk loader does not keep sprites: the last user closes the bundle.
    EXPECT_EQ(Record(SPRITES), nullptr);
    EXPECT_FALSE(bundle->IsOpen());
}

TEST_F(ResourceLoaderTest, AMissingDependencyIsWarnedAboutByEveryUserAndTheLoadGoesOn) {
    const std::string missing = "assets/sprite/gone";
    StartUp({{LAMP, {missing}}});
    WriteModel(LAMP);
    ClientConfig::showLog = true;
    Engine::LogCapture log;
    const std::string warning = "依赖资源加载失败：" + ClientConfig::GetPath(missing);
    // Counts afresh on each call over everything logged so far, so the result grows with each
    // user. Text and level must both match.
    auto warnings = [&] {
        return std::count_if(log.Entries().begin(), log.Entries().end(), [&](const Engine::LogEntry& entry) {
            return entry.message == warning && entry.level == Engine::LogLevel::Warning;
        });
    };

    // The record of a dependency that could not be opened isn't released with the load. After the
    // first user there are one warning and a count of 1, after the second two warnings and a count
    // of 2; heard isn't cleared either, so its size follows the same number.
    for (int user = 1; user <= 2; ++user) {
        auto loader = MakeLoader(LAMP);
        loader->Load();
        ASSERT_TRUE(HeardAtLeast(user));
        EXPECT_EQ(heard.back().eventName, LoadEvent::LOAD_COMPLETE);
        EXPECT_NE(loader->resource, nullptr);
        EXPECT_EQ(warnings(), user);
        ASSERT_NE(Record(missing), nullptr);
        EXPECT_EQ(Record(missing)->quoteNum, user);
    }
}

struct MainFailureCase {
    const char* label;
    // A record registered without an open request instead of a missing bundle file.
    bool recordWithoutRequest;
    Engine::LogLevel level;
    bool fullPathInMessage;
    // How many failed attempts to open the file the log must show, for both loaders together.
    int fileOpens;
};

class LoaderMainBundleFailureTest : public ResourceLoaderTest, public ::testing::WithParamInterface<MainFailureCase> {};

TEST_P(LoaderMainBundleFailureTest, ErrorIsFiredAndTheLoaderDestroysItselfAtTheEnd) {
    const MainFailureCase& c = GetParam();
    StartUp();
    // The record exists but has no request, so the loaders find the bundle registered with nothing
    // to wait for. No file is tried, which is why this case expects 0 opens, whereas for the
    // missing file the two loaders share a single attempt.
    if (c.recordWithoutRequest)
        manager->loadedResources[ClientConfig::GetPath(LAMP)] = std::make_shared<AssetBundleData>();
    ClientConfig::showLog = true;
    Engine::LogCapture log;
    auto first = MakeLoader(LAMP);
    auto second = MakeLoader(LAMP);
    first->Load();
    second->Load();

    ASSERT_TRUE(HeardAtLeast(2));
    // The loader destroys itself only after its error handlers have returned, so one more frame is
    // run before that is checked.
    Frames(1);

    for (const Heard& each : heard) EXPECT_EQ(each.eventName, LoadEvent::LOAD_ERROR);
    // The two failures are worded differently: a missing file is reported by its full path, a
    // record without a request by the short one.
    const std::string message = "资源加载失败：" + (c.fullPathInMessage ? ClientConfig::GetPath(LAMP) : LAMP);
    const auto& entries = log.Entries();
    EXPECT_EQ(std::count_if(
                  entries.begin(), entries.end(),
                  [&](const Engine::LogEntry& entry) { return entry.message == message && entry.level == c.level; }),
              2);
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const Engine::LogEntry& entry) {
                                return entry.message.find("cannot open asset bundle") != std::string::npos;
                            }),
              c.fileOpens);
    EXPECT_TRUE(Destroyed(*first));
    EXPECT_TRUE(Destroyed(*second));
    // A failed main bundle stays registered with both users counted, while the number of loads in
    // flight still returns to 0.
    ASSERT_NE(Record(LAMP), nullptr);
    EXPECT_EQ(Record(LAMP)->quoteNum, 2);
    EXPECT_EQ(manager->loadingResNum, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderMainBundleFailureTest,
                         ::testing::Values(MainFailureCase{"MissingFile", false, Engine::LogLevel::Info, true, 1},
                                           MainFailureCase{"RecordWithoutRequest", true, Engine::LogLevel::Warning,
                                                           false, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResourceLoaderTest, AFailedLoaderIsStillUsableWhileItsErrorIsHandled) {
    StartUp();
    auto loader = MakeLoader(LAMP);
    // Starts as true, so a handler that never ran would fail the check below instead of passing
    // unnoticed.
    bool destroyedWhileHandling = true;
    // Being local to the test body, the struct may call the fixture's protected Destroyed. It has
    // to outlive the load, because the loader's binding points to it.
    struct Probe {
        ResourceLoader* loader;
        bool* destroyed;
        void OnError(BaseEvent&) { *destroyed = Destroyed(*loader); }
    } probe{loader.get(), &destroyedWhileHandling};
    loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(&probe, &Probe::OnError));
    loader->Load();

    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_FALSE(destroyedWhileHandling);
    EXPECT_TRUE(Destroyed(*loader));
}

TEST_F(ResourceLoaderTest, LoadsInFlightAreCountedFromStartToRelease) {
    StartUp();
    WriteModel(LAMP);
    WriteModel(DESK);
    auto first = MakeLoader(LAMP);
    auto second = MakeLoader(DESK);
    first->Load();
    second->Load();
    // Queued loads don't count; the number rises when a frame starts them.
    EXPECT_EQ(manager->loadingResNum, 0);

    Frames(1);
    EXPECT_EQ(manager->loadingResNum, 2);

    // Finished loads keep their place until the end of the frame they finished in.
    int countLateInFinishingFrame = -1;
    Runner().AddStageHook(Engine::FrameStage::Late, [&] {
        // Only the first Late stage after both events is noted; -1 means not yet taken, so later
        // frames can't overwrite it. Both loads have finished by then, yet the count is still 2.
        if (heard.size() == 2 && countLateInFinishingFrame < 0) countLateInFinishingFrame = manager->loadingResNum;
    });
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(countLateInFinishingFrame, 2);
    EXPECT_EQ(manager->loadingResNum, 0);
}

TEST_F(ResourceLoaderTest, LoadsRunningThroughClearAssetsLowerTheCountBelowZeroAndRaiseTheLimit) {
    StartUp();
    WriteModel(LAMP);
    std::vector<std::shared_ptr<ResourceLoader>> running = {MakeLoader(LAMP), MakeLoader(LAMP)};
    for (const auto& loader : running) loader->Load();
    Frames(1);
    ASSERT_EQ(manager->loadingResNum, 2);

    // Sets the count to 0 while two loads are still running. Each of them still takes one off when
    // it finishes, which gives 0 - 1 - 1 = -2.
    manager->ClearAssets(false);
    EXPECT_EQ(manager->loadingResNum, 0);
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(manager->loadingResNum, -2);

    std::vector<std::shared_ptr<ResourceLoader>> queued;
    // Fifteen is one more than can start: from -2, fourteen loads bring the count to 12, where
    // starting stops.
    for (int i = 0; i < 15; ++i) {
        queued.push_back(MakeLoader(LAMP));
        queued.back()->Load();
    }
    Frames(1);
    // The limit is 12 + 2: one loader of the fifteen waits.
    ASSERT_EQ(client->loaders.size(), 1u);
    // The queue is served in order, so the loader left waiting is the one added last.
    EXPECT_EQ(client->loaders[0], queued.back());
    EXPECT_EQ(manager->loadingResNum, 12);
}

}  // namespace
