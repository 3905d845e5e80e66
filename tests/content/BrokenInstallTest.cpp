/*
 * Starts the game on a broken install and checks that it names the missing thing on screen instead
 * of hanging behind the loading curtain. Two installs are tried: a data folder that does not
 * exist, and a copy of the packed data with one bundle description cut in half. The fixture builds
 * the install and the sentence expected for it, and the three tests look for that sentence in the
 * running scene, in the tour's output and picture, and in the soak's output. The program runs also
 * get an empty player's folder, which must stay empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Tour.h"
#include "engine/platform/DataFolders.h"
#include "game/core/Client.h"
#include "game/core/StartUpScene.h"
#include "game/main/controller/SceneController.h"
#include "tests/support/ErrorScreenPicture.h"
#include "tests/support/GameTest.h"
#include "tests/support/ProgramRun.h"

namespace ContentTests {
namespace {

namespace fs = std::filesystem;
using TestSupport::ReadPng;
using TestSupport::ShowsErrorSentence;

struct BrokenInstall {
    const char* name;
    // The bundle whose bundle.json is cut in half in a copy of the packed data; null: no data folder at all.
    const char* truncatedBundle;
};

class BrokenInstallTest : public TestSupport::GameTest, public ::testing::WithParamInterface<BrokenInstall> {
protected:
    // Returns a path that was never created for the null case. Otherwise it copies the packed data
    // and halves the description in the copy, so 901 bytes become 450. Call it once per test:
    // copying again onto the same folder would throw, because the files are already there.
    std::string MakeDataFolder() const {
        if (!GetParam().truncatedBundle) return (install.Path() / "missing").string();
        const fs::path data = install.Path() / "data";
        fs::copy(PLAY_PACKED_DATA_DIR, data, fs::copy_options::recursive);
        const fs::path description = data / GetParam().truncatedBundle / "bundle.json";
        fs::resize_file(description, fs::file_size(description) / 2);
        return data.string();
    }

    // Takes the folder as returned by MakeDataFolder, since the sentence repeats that path. For
    // /tmp/a/data and the second install it ends in "from /tmp/a/data/prefabs/ui/mainview."
    std::string Sentence(const std::string& data) const {
        if (!GetParam().truncatedBundle) return "The game's data folder was not found at " + data + ".";
        return "MainView could not be loaded from " + data + "/" + GetParam().truncatedBundle + ".";
    }

    TestSupport::TempFolder install;
    TestSupport::TempFolder shots;
};

TEST_P(BrokenInstallTest, TheScreenSaysWhatIsMissingAndWhereAndTheCurtainDoesNotStayUp) {
    const std::string data = MakeDataFolder();
    // Must come before the scene is built, so that start-up meets the broken install and not the
    // default folder.
    Engine::DataFolders::SetReadOnlyPath(data);
    Game::Core::BuildStartUpScene();
    Tour tour(Runner());

    EXPECT_FALSE(tour.WaitForTitle());
    EXPECT_EQ(tour.GetFailure(), Sentence(data));
    // Asserted rather than expected, because the next step reads the picture from disk.
    ASSERT_TRUE(tour.Screenshot(shots.File("error.png")));
    EXPECT_TRUE(ShowsErrorSentence(ReadPng(shots.File("error.png")), Sentence(data)));
    // The curtain counts as down when there is no scene controller at all, or one without a
    // loading view. Testing the controller first keeps the lambda from reading through null.
    EXPECT_TRUE(FramesUntil([] {
        const auto* controller = Client::Instance->sceneClr.get();
        return !controller || !controller->loadingView;
    }));
}

TEST_P(BrokenInstallTest, TheTourPrintsTheSentenceSavesTheScreenAndFailsWithoutTouchingThePlayersFolder) {
    const std::string data = MakeDataFolder();
    TestSupport::TempFolder player;

    const TestSupport::ProgramResult run =
        TestSupport::RunProgram({"--data", data, "--tour", shots.Path().string()},
                                {"XDG_DATA_HOME=" + player.Path().string(), "HOME=" + player.Path().string()});

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("The tour stopped: " + Sentence(data) + "\n"));
    EXPECT_TRUE(ShowsErrorSentence(ReadPng(shots.File("01-error.png")), Sentence(data)));
    // The tour's own data folder lies inside the folder it was given for pictures, which is how it
    // can run and still leave the player's folder empty.
    EXPECT_TRUE(fs::is_directory(shots.Path() / "data-home"));
    EXPECT_TRUE(fs::is_empty(player.Path()));
}

TEST_P(BrokenInstallTest, TheSoakCountsTheErrorScreenAsABrokenRun) {
    const std::string data = MakeDataFolder();
    TestSupport::TempFolder player;

    const TestSupport::ProgramResult run =
        TestSupport::RunProgram({"--data", data, "--soak", "1000"},
                                {"XDG_DATA_HOME=" + player.Path().string(), "HOME=" + player.Path().string()});

    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Starts at the colon, so the test does not fix the frame at which the run broke.
    EXPECT_THAT(run.output, ::testing::HasSubstr(": the error screen stays away: it says: " + Sentence(data) + "\n"));
    EXPECT_TRUE(fs::is_empty(player.Path()));
}

INSTANTIATE_TEST_SUITE_P(Installs, BrokenInstallTest,
                         ::testing::Values(BrokenInstall{"MissingDataFolder", nullptr},
                                           BrokenInstall{"TruncatedTitleBundle", "prefabs/ui/mainview"}),
                         [](const ::testing::TestParamInfo<BrokenInstall>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // generated name and wants each to be unique; the bundle path with
                             // its slashes would not do.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ContentTests
