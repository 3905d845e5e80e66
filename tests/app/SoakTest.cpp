/*
 * Runs the soak both inside the test process and as the whole program, checking that random play
 * breaks no rule and that the program keeps its writes in its own folder. The in-process tests
 * share a fixture that points the engine at the packed data, builds the start-up scene and drives
 * a seeded Soak through the fixture's runner. The program tests start a separate process with
 * redirected home and temporary folders, then look at its output and at what was left on disk.
 */
#include "app/Soak.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/platform/DataFolders.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/StartUpScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr int CI_FRAMES = 20000;

class SoakTest : public TestSupport::GameTest {
protected:
    // The initialiser of soak runs before this body, so the Soak is made before the scene exists
    // and is first used in the tests. The data path is set before the scene is built, so that the
    // start-up scene loads from the packed data.
    SoakTest() {
        Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
        Game::Core::BuildStartUpScene();
    }

    Soak soak{Runner(), CommandLine::DEFAULT_SOAK_SEED};
};

TEST_F(SoakTest, RandomFingersBreakNoRuleAndReachEveryViewAndPlace) {
    EXPECT_TRUE(soak.Run(CI_FRAMES)) << soak.Report();

    // A run that broke off early would report fewer frames, so the count is checked beside the
    // result.
    EXPECT_EQ(soak.GetFramesRun(), CI_FRAMES);
    for (const char* place : {"title", "map", "place 1", "place 2", "place 3", "place 4", "place 5"}) {
        EXPECT_TRUE(soak.GetVisits().contains(place)) << place << " not reached; " << soak.Report();
    }
}

TEST_F(SoakTest, TheErrorScreenStopsTheRunAtTheFrameItShows) {
    // Shown before the first frame, so the run must end with a count of 1 rather than go on to
    // 20000.
    Engine::ErrorScreen::Show("The map cannot be read.", true);

    EXPECT_FALSE(soak.Run(CI_FRAMES));

    EXPECT_EQ(soak.GetFramesRun(), 1);
    EXPECT_EQ(soak.GetBrokenRule(), "the error screen stays away: it says: The map cannot be read.");
    EXPECT_THAT(soak.Report(), HasSubstr("Soak with seed 1: 1 frames run.\n"));
    EXPECT_THAT(soak.Report(),
                HasSubstr("\nBroken at frame 1: the error screen stays away: it says: The map cannot be read.\n"));
}

struct WorldCase {
    const char* name;
    bool givesDataHome;
};

// Lets GoogleTest print the case by its name instead of as raw bytes.
void PrintTo(const WorldCase& worldCase, std::ostream* out) { *out << worldCase.name; }

class SoakProgramTest : public ::testing::TestWithParam<WorldCase> {};

// Never the player's folder: a fresh temporary one that goes at the end, or the one --data-home names.
TEST_P(SoakProgramTest, ASoakKeepsItsOwnWorld) {
    TestSupport::TempFolder player;
    TestSupport::TempFolder temporary;
    TestSupport::TempFolder chosen;
    std::vector<std::string> arguments{"--data", PLAY_PACKED_DATA_DIR, "--soak", "600", "--seed", "3"};
    if (GetParam().givesDataHome) arguments.insert(arguments.end(), {"--data-home", chosen.Path().string()});

    // Home, data home and temporary folder are all redirected, so a write to one of them shows up
    // in a folder the test can inspect.
    const TestSupport::ProgramResult run =
        TestSupport::RunProgram(arguments, {"XDG_DATA_HOME=" + player.Path().string(), "HOME=" + player.Path().string(),
                                            "TMPDIR=" + temporary.Path().string()});

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Soak with seed 3: 600 frames run.\nVisited: "));
    EXPECT_THAT(run.output, HasSubstr("\nEvery rule held.\n"));
    EXPECT_TRUE(fs::is_empty(player.Path()));
    EXPECT_TRUE(fs::is_empty(temporary.Path()));
    // Without --data-home the chosen folder is never passed on and stays empty; with it, the world
    // must have been written there.
    EXPECT_EQ(fs::is_empty(chosen.Path()), !GetParam().givesDataHome);
}

INSTANTIATE_TEST_SUITE_P(Worlds, SoakProgramTest,
                         ::testing::Values(WorldCase{"TemporaryFolder", false}, WorldCase{"DataHome", true}),
                         [](const ::testing::TestParamInfo<WorldCase>& info) { return std::string(info.param.name); });

}  // namespace
