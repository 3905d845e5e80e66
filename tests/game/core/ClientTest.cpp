/*
 * Starts a real Client in a test scene and checks what start-up creates, cleans up and reports,
 * and how queued resource loads are started. StartClient adds the component and runs one frame;
 * later steps, such as reading the configuration, need more frames. Loaders put themselves in
 * client->loaders when Load is called, and the client's frame takes them out while
 * abManager->loadingResNum leaves room. Tests that need a setting, folder or bundle prepare it
 * before StartClient, since start-up reads it.
 */
#include "game/core/Client.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/LoadEvent.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StartUpScene.h"
#include "game/core/const/TextConst.h"
#include "game/core/loader/ResourceLoader.h"
#include "game/main/GameEvent.h"
#include "game/managers/AssetBundleManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/CameraManager.h"
#include "game/managers/ConfigManager.h"
#include "game/managers/DepthManager.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GamePoolManager.h"
#include "game/managers/LightManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UIManager.h"
#include "tests/support/ConfigBundle.h"
#include "tests/support/GameTest.h"

using Game::Core::BaseEvent;
using Game::Core::EventObjectHandler;
using Game::Core::Loader::ResourceLoader;
using Game::Main::Event::LoadEvent;

namespace {

class ClientTest : public TestSupport::GameTest {
protected:
    Client* StartClient() {
        Client* client = Engine::GameObject::Create("Client")->AddComponent<Client>();
        Frames(1);
        return client;
    }

    // Queues count loaders with distinct paths and returns them in request order, so a test can
    // tell which ones were started. The queue must be empty beforehand, because its size is
    // compared with count, and no frame may run in between, because a frame would start some of
    // them.
    std::vector<std::shared_ptr<ResourceLoader>> Queue(Client* client, int count) {
        std::vector<std::shared_ptr<ResourceLoader>> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(std::make_shared<ResourceLoader>("prefabs/model/m" + std::to_string(i), "m", false));
            made.back()->Load();
        }
        EXPECT_EQ(client->loaders.size(), static_cast<size_t>(count));
        return made;
    }
};

TEST_F(ClientTest, StartUpSetsTheScreenAndBringsUpTheManagers) {
    // The language has to be set before the client starts; the Italian sentence at the end of the
    // test shows that start-up picked it up.
    Engine::Settings::Set("language", "it");
    Client* client = StartClient();

    EXPECT_EQ(Client::Instance, client);
    EXPECT_EQ(Engine::Screen::GetSleepTimeout(), 300);
    EXPECT_EQ(Engine::Application::GetTargetFrameRate(), 60);
    EXPECT_TRUE(Engine::CrashReporter::IsStarted());
    EXPECT_EQ(Engine::CrashReporter::GetLogPath(), writable.File("crash.log"));
    // The managers have unrelated types, so the pointers are cast to void* to fit in one list.
    for (void* manager : {static_cast<void*>(client->audioManager), static_cast<void*>(client->uiManager),
                          static_cast<void*>(client->effectManager), static_cast<void*>(client->abManager),
                          static_cast<void*>(client->cameraManager), static_cast<void*>(client->saveManager),
                          static_cast<void*>(client->templatePoolManager), static_cast<void*>(client->depthManager),
                          static_cast<void*>(client->lightManager)}) {
        EXPECT_NE(manager, nullptr);
    }
    EXPECT_EQ(client->abManager, Game::Manager::AssetBundleManager::Instance());
    using namespace Game::Manager;
    const std::vector<std::type_index> order = {
        typeid(AudioManager),       typeid(UIManager),     typeid(EffectManager),
        typeid(AssetBundleManager), typeid(CameraManager), typeid(SaveManager),
        typeid(GamePoolManager),    typeid(DepthManager),  typeid(LightManager),
    };
    // Compares the whole list, so a manager created in another order, twice or in addition fails
    // the test.
    EXPECT_EQ(Game::Core::SingletonRegistry::CreatedTypes(), order);
    EXPECT_EQ(Game::Const::TextConst::TEXT_3, "Per continuare| verifica il tuo anno di nascita");
}

TEST_F(ClientTest, StartUpRemovesWhatInterruptedSavesLeftInTheWritableFolderOnly) {
    // The two names to be removed have six characters after ".tmp-". The plain archive and
    // keep.tmp-abc, with only three, must stay.
    for (const char* name : {"archive_1.0", "archive_1.0.tmp-Ab3xQ9", "preferences.json.tmp-7Hk2pZ", "keep.tmp-abc"}) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(writable.File(name), std::string("bytes")));
    }
    // The same kind of name in the read-only folder must survive, since start-up cleans the
    // writable folder only.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(readOnly.File("bundle.json.tmp-Ab3xQ9"), std::string("bytes")));

    StartClient();

    EXPECT_TRUE(Engine::FileSystem::Exists(writable.File("archive_1.0")));
    EXPECT_TRUE(Engine::FileSystem::Exists(writable.File("keep.tmp-abc")));
    EXPECT_FALSE(Engine::FileSystem::Exists(writable.File("archive_1.0.tmp-Ab3xQ9")));
    EXPECT_FALSE(Engine::FileSystem::Exists(writable.File("preferences.json.tmp-7Hk2pZ")));
    EXPECT_TRUE(Engine::FileSystem::Exists(readOnly.File("bundle.json.tmp-Ab3xQ9")));
}

// Start-up ends before the managers exist: abManager is still null after ten more frames, and the
// error screen offers no way to go on.
TEST_F(ClientTest, WithoutItsDataFolderStartUpStopsOnTheErrorScreen) {
    const std::string missing = readOnly.File("missing");
    Engine::DataFolders::SetReadOnlyPath(missing);

    Client* client = StartClient();
    Frames(10);

    EXPECT_EQ(Engine::ErrorScreen::GetSentence(), "The game's data folder was not found at " + missing + ".");
    EXPECT_FALSE(Engine::ErrorScreen::CanGoOn());
    EXPECT_EQ(client->abManager, nullptr);
    EXPECT_EQ(client->sceneClr, nullptr);
}

TEST_F(ClientTest, TheStartUpSceneGivesTheManagersTheirMainCamera) {
    // The capture must be in place before the scene is built, or a message logged while building
    // it would be missed. The text checked below asks for the main camera to be set.
    Engine::LogCapture log;
    Client* client = Game::Core::BuildStartUpScene();
    Frames(1);
    EXPECT_TRUE(client->cameraManager->camera);
    EXPECT_FALSE(log.Contains("请设置主相机对象"));
}

// The limits belong to the smaller movie: heights up to 500 give OvraL, 501 to 700 OvraM, and 701
// upwards OvraH. The cases sit on both sides of each limit.
TEST_F(ClientTest, IntroMovieFollowsTheScreenHeight) {
    const std::pair<int, const char*> cases[] = {
        {320, "OvraL.mp4"}, {500, "OvraL.mp4"}, {501, "OvraM.mp4"},
        {700, "OvraM.mp4"}, {701, "OvraH.mp4"}, {1440, "OvraH.mp4"},
    };
    for (auto [height, movie] : cases) {
        EXPECT_EQ(Client::ChooseIntroMovie(height), movie) << height;
    }
    // A client started on a screen 500 high must request the movie that ChooseIntroMovie names for
    // that height.
    NewRunner({.screenWidth = 800, .screenHeight = 500});
    StartClient();
    EXPECT_EQ(Engine::Video::GetLastRequested(), "OvraL.mp4");
}

// No configuration bundle is written here, so the read fails. The sentence names the full path
// looked for, and the scene controller is not created.
TEST_F(ClientTest, StartUpStopsOnTheErrorScreenWhenTheConfigurationBundleIsMissing) {
    Engine::LogCapture log;
    StartClient();
    Frames(10);
    const std::string sentence =
        "The game's configuration was not found in " + readOnly.Path().string() + "/prefabs/config/gameconfig.";
    EXPECT_TRUE(log.Contains(sentence));
    EXPECT_FALSE(Engine::ErrorScreen::CanGoOn());
    EXPECT_EQ(Client::Instance->sceneClr, nullptr);
}

TEST_F(ClientTest, StartUpReadsTheConfigurationThenReachesTheControllerOnce) {
    // The bundle must be on disk before the client starts. Six empty tables are enough for
    // start-up to reach the controller.
    TestSupport::WriteConfigBundle(readOnly.Path(), TestSupport::SixEmptyTables());
    Client* client = StartClient();
    Frames(10);
    const auto* controller = client->sceneClr.get();
    ASSERT_NE(controller, nullptr);

    // Firing the parse event by hand a second time must leave the existing controller in place.
    BaseEvent again(Game::Main::Event::GameEvent::PARSE_CONFIG);
    Game::Manager::ConfigManager::Instance()->Fire(again);
    EXPECT_EQ(client->sceneClr.get(), controller);
}

// StartClient has already run frame 1, so 2998 more make 2999 and the count is still 0. The next
// frame is number 3000 and collects once; 3000 further frames reach 6000 and collect again.
TEST_F(ClientTest, MemoryIsCollectedEveryThreeThousandthFrame) {
    StartClient();
    Frames(2998);
    EXPECT_EQ(Engine::Application::GetMemoryCollectionCount(), 0);
    Frames(1);
    EXPECT_EQ(Engine::Application::GetMemoryCollectionCount(), 1);
    Frames(3000);
    EXPECT_EQ(Engine::Application::GetMemoryCollectionCount(), 2);
}

// One throttle setting: loads already in flight, loaders waiting, and how many of these one frame
// should start. The last is 12 less inFlight, but not below 0 and not above queued.
struct ThrottleCase {
    int inFlight;
    int queued;
    int expectedStarted;
};

class ClientThrottleTest : public ClientTest, public ::testing::WithParamInterface<ThrottleCase> {};

// With 3 in flight and 20 queued, 9 start and 11 stay. The loader now at the front must be
// made[9], which shows that loads leave the queue from its front and the rest keep their order.
TEST_P(ClientThrottleTest, StartsTwelveLessTheLoadsInFlightInRequestOrder) {
    const ThrottleCase& c = GetParam();
    Client* client = StartClient();
    // The counter is set directly, so the limit can be tried without real loads, even with values
    // such as 15 or -2.
    client->abManager->loadingResNum = c.inFlight;
    auto made = Queue(client, c.queued);

    Frames(1);

    ASSERT_EQ(client->loaders.size(), static_cast<size_t>(c.queued - c.expectedStarted));
    for (size_t i = 0; i < client->loaders.size(); ++i) {
        EXPECT_EQ(client->loaders[i], made[c.expectedStarted + i]) << i;
    }
    // Each started load is counted in flight while its bundle opens.
    EXPECT_EQ(client->abManager->loadingResNum, c.inFlight + c.expectedStarted);
}

INSTANTIATE_TEST_SUITE_P(Limits, ClientThrottleTest,
                         ::testing::Values(ThrottleCase{3, 20, 9}, ThrottleCase{0, 5, 5}, ThrottleCase{12, 20, 0},
                                           ThrottleCase{15, 4, 0}, ThrottleCase{-2, 20, 14}));

TEST_F(ClientTest, LoaderQueuedDuringTheWalkIsStartedInTheSameWalk) {
    // A bundle that failed to open stays registered, so a later loader of it fails inside the walk.
    struct Requeuer {
        // Keeps the loader made inside the handler, so the test can see that the handler ran.
        std::shared_ptr<ResourceLoader> extra;
        void OnError(BaseEvent&) {
            extra = std::make_shared<ResourceLoader>("prefabs/model/extra", "extra", false);
            extra->Load();
        }
    } requeuer;
    Client* client = StartClient();
    Frames(5);  // start-up clears the registry once, after the manifest step
    // The first load of m0 fails for want of a bundle and leaves the failed entry registered. The
    // count must be back at 0 before the second attempt, or the final count would mean nothing.
    Queue(client, 1);
    Frames(3);
    ASSERT_EQ(client->abManager->loadingResNum, 0);

    auto again = std::make_shared<ResourceLoader>("prefabs/model/m0", "m", false);
    // The handler is bound before Load so that it is in place when the walk reports the failure.
    again->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(&requeuer, &Requeuer::OnError));
    again->Load();
    Frames(1);

    ASSERT_TRUE(requeuer.extra);
    // An empty queue after a single frame means that the walk also took the loader added while it
    // was running.
    EXPECT_TRUE(client->loaders.empty());
    // The failed load has ended with the frame; the one it queued is opening.
    EXPECT_EQ(client->abManager->loadingResNum, 1);
}

// No frame runs between Load and the checks, so the error must come from within Load itself. The
// queue stays empty, and the listener hears of it exactly once.
TEST_F(ClientTest, LoaderWithoutPathFailsAtOnceWithoutQueueing) {
    struct Listener {
        int errors = 0;
        void OnError(BaseEvent&) { ++errors; }
    } listener;
    Client* client = StartClient();
    auto loader = std::make_shared<ResourceLoader>("", "x", false);
    loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(&listener, &Listener::OnError));
    loader->Load();
    EXPECT_EQ(listener.errors, 1);
    EXPECT_TRUE(client->loaders.empty());
}

// Destroying the client leaves the light manager reachable with its value at 0.5, and clears
// Client::Instance so that it does not point to a destroyed component.
TEST_F(ClientTest, DestroyingTheClientDimsTheSceneLightToHalf) {
    Client* client = StartClient();
    Engine::Destroy(client->GetGameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(Game::Manager::LightManager::Instance()->sceneLightVal, 0.5f);
    EXPECT_EQ(Client::Instance, nullptr);
}

}  // namespace
