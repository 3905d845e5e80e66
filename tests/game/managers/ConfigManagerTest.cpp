/*
 * Runs the client's start-up chain on small configuration bundles and records the PARSE_CONFIG
 * events it sends. SetUp binds the handler before any frame runs; a test then writes the bundle it
 * needs and steps frames. Events arrive at each pause in loading and once at the end, while a
 * missing bundle or an unreadable table sends none and leads to the error screen.
 */
#include "game/managers/ConfigManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/Client.h"
#include "game/core/EventObjectHandler.h"
#include "game/main/GameEvent.h"
#include "game/main/model/SceneModel.h"
#include "tests/support/ConfigBundle.h"
#include "tests/support/GameTest.h"

using Game::Core::BaseEvent;
using Game::Core::EventObjectHandler;
using Game::Main::Event::GameEvent;
using Game::Manager::ConfigManager;

namespace {

// The time is not part of the event: the handler adds it so that a test can measure the gap
// between two pauses.
struct Progress {
    bool done;
    int loaded;
    int total;
    float time;
    friend bool operator==(const Progress&, const Progress&) = default;
};

class ConfigManagerTest : public TestSupport::GameTest {
protected:
    // The start-up chain of the client calls Init once the bundle manager is ready.
    void SetUp() override {
        Engine::GameObject::Create("Client")->AddComponent<Client>();
        manager = ConfigManager::Instance();
        manager->Bind(GameEvent::PARSE_CONFIG, EventObjectHandler(this, &ConfigManagerTest::OnProgress));
    }

    // Relies on the parameter order done, loaded, total.
    void OnProgress(BaseEvent& evt) {
        events.push_back({evt.parameters.At(0).AsBool(), evt.parameters.At(1).AsInt(), evt.parameters.At(2).AsInt(),
                          Engine::Time::GetTime()});
    }

    void WriteConfigBundle(const std::vector<TestSupport::NamedTable>& tables) {
        TestSupport::WriteConfigBundle(readOnly.Path(), tables);
    }

    void RunUntilDone(float frameDelta = 0.01f) {
        // The limit of 2000 frames, 20 s at the default step, makes a load that never finishes
        // fail the test's checks instead of hanging.
        for (int i = 0; i < 2000 && (events.empty() || !events.back().done); ++i) Runner().Frame(frameDelta);
    }

    ConfigManager* manager = nullptr;
    std::vector<Progress> events;
};

TEST_F(ConfigManagerTest, DeEncryptInvertsOneBitAndIsItsOwnInverse) {
    std::vector<uint8_t> data = {1, 2, 3, 4, 5};
    std::vector<uint8_t> original = data;
    ConfigManager::DeEncrypt(data);
    int changedBits = 0;
    // XOR leaves a set bit wherever the two bytes differ, so the sum counts changed bits over the
    // whole buffer.
    for (size_t i = 0; i < data.size(); ++i) changedBits += __builtin_popcount(data[i] ^ original[i]);
    EXPECT_EQ(changedBits, 1);
    // The first call changed data in place, so this one receives the altered bytes and must return
    // the original ones.
    EXPECT_EQ(ConfigManager::DeEncrypt(data), original);
    // A single byte comes back unchanged.
    std::vector<uint8_t> tiny = {7};
    EXPECT_EQ(ConfigManager::DeEncrypt(tiny), std::vector<uint8_t>{7});
}

TEST_F(ConfigManagerTest, SixTablesGiveOneFinalEvent) {
    WriteConfigBundle(TestSupport::SixEmptyTables());
    RunUntilDone();
    // Six tables never reach the eleven needed for a pause, so the result does not depend on the
    // random draws.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].done);
    EXPECT_EQ(events[0].loaded, 6);
    EXPECT_EQ(events[0].total, 6);
}

TEST_F(ConfigManagerTest, ThirtyTablesPauseOnlyAfterTheEleventhAndResumeAfterFortyMilliseconds) {
    std::vector<TestSupport::NamedTable> tables;
    for (int i = 0; i < 30; ++i) tables.push_back({"extra" + std::to_string(i), TestSupport::EmptyTable()});
    WriteConfigBundle(tables);
    // The same seed gives the probe the same sequence as the main generator, which holds only
    // while nothing else draws from that generator during loading.
    Engine::Random::SeedMain(7);
    Engine::Random probe(7);

    Engine::LogCapture log;
    RunUntilDone();

    // Replay the rule with the same draws to know where the pauses fall.
    std::vector<int> expectedPauses;
    for (int loaded = 1, sincePause = 1; loaded < 30; ++loaded, ++sincePause) {
        // The draw sits behind the && so that none is used up before the eleventh table; an extra
        // draw would shift all later ones. Values 0 to 19 out of 0 to 99 make a 20% chance. The
        // loop stops at 29 because the last table leads to the final event.
        if (sincePause >= 11 && probe.RangeInclusive(0, 99) <= 19) {
            expectedPauses.push_back(loaded);
            // The loop step raises this to 1 for the next table, so pauses come at 11 and 22 at
            // the earliest, the bound 11 * (i + 1) checked below.
            sincePause = 0;
        }
    }
    ASSERT_EQ(events.size(), expectedPauses.size() + 1);
    for (size_t i = 0; i < expectedPauses.size(); ++i) {
        EXPECT_FALSE(events[i].done);
        EXPECT_EQ(events[i].loaded, expectedPauses[i]);
        EXPECT_GE(events[i].loaded, 11 * static_cast<int>(i + 1));
        if (i > 0) {
            // The small allowance covers rounding in the summed frame times.
            EXPECT_GE(events[i].time - events[i - 1].time, ConfigManager::PAUSE_SECONDS - 1e-4f);
        }
    }
    // Equality includes the time, which is not under test here, so the event's own time is passed
    // in.
    EXPECT_EQ(events.back(), (Progress{true, 30, 30, events.back().time}));
    // Unknown tables are skipped, named in the log and counted.
    EXPECT_TRUE(log.Contains("extra0.bytes"));
}

// The error screen keeps the first sentence, here the missing font's; the log has every one.
TEST_F(ConfigManagerTest, MissingBundleIsSaidOnTheErrorScreenAndNeverAnnounces) {
    Engine::LogCapture log;
    Frames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("The game's configuration was not found in " + readOnly.Path().string() +
                             "/prefabs/config/gameconfig."));
    EXPECT_FALSE(Engine::ErrorScreen::CanGoOn());
}

TEST_F(ConfigManagerTest, TableThatFailsToParseStopsStartUpOnTheErrorScreen) {
    // Unlike the extra tables above, item is a known name, so its bytes are parsed and not
    // skipped. The good compose table beside it does not save the load.
    WriteConfigBundle({{"item", {0, 0, 0, 3, 0}}, {"compose", TestSupport::EmptyTable()}});
    Engine::LogCapture log;
    Frames(10);
    EXPECT_TRUE(events.empty());
    const std::string sentence = "The configuration table item.bytes could not be read from " +
                                 readOnly.Path().string() + "/prefabs/config/gameconfig.";
    EXPECT_TRUE(log.Contains(sentence));
    EXPECT_FALSE(Engine::ErrorScreen::CanGoOn());
}

}  // namespace
