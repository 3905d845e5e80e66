/*
 * Starts the program in one of three ways: a soak with random fingers, a scripted tour, or the
 * game in a window. All of them set folders and settings first, then create a runner, build the
 * start-up scene on it, run, and hand the runner to ShutDown. The soak and the tour work without a
 * window, while the windowed game draws through a hook on the render stage. Failures are reported
 * on the standard error stream and in the exit code.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/SdlWindow.h"
#include "app/Soak.h"
#include "app/TemporaryFolder.h"
#include "app/Tour.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Text.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "engine/runner/Runner.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StartUpScene.h"

namespace {

constexpr const char* APP_NAME = "playbuilding";
constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 720;
// Differs from EXIT_FAILURE so that a calling script can tell a machine without a display from
// other failures.
constexpr int EXIT_NO_DISPLAY = 2;

const Engine::SettingKey SEED{"seed", "", "replays a run with this random seed; empty: a new one every start"};

// SDL hands over a string that the caller must free, or null when it cannot tell the path; then
// the folder is taken relative to the working directory. The base path ends with a separator, so
// the name is simply appended. SDL_free accepts null.
std::string DefaultDataFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? std::string(base) + "data" : "data";
    SDL_free(base);
    return folder;
}

// A missing data folder is said on the game's error screen.
void ApplyFoldersAndSettings(const CommandLine& commandLine, const std::string& writableFolder) {
    std::string dataFolder = commandLine.GetDataFolder().empty() ? DefaultDataFolder() : commandLine.GetDataFolder();
    Engine::DataFolders::SetReadOnlyPath(dataFolder);
    Engine::DataFolders::SetWritablePath(writableFolder);
    // The writable path must be set before this line, because the settings file is looked for
    // there.
    std::string settingsFile = Engine::DataFolders::GetWritablePath() + "settings.json";
    if (Engine::FileSystem::Exists(settingsFile)) Engine::Settings::LoadFile(settingsFile);
    // Applied after the file, so that a setting given on the command line wins over the stored
    // one.
    for (const auto& [key, value] : commandLine.GetSettings()) Engine::Settings::Set(key, value);
}

// The "seed" setting replays a run; otherwise every start plays differently.
uint64_t ChooseSeed() {
    const std::optional<uint64_t> seed = Engine::ParseNumber<uint64_t>(Engine::Settings::Get(SEED));
    // Without a readable number the seed comes from the system's random source, which differs
    // between starts.
    return seed ? *seed : std::random_device{}();
}

void RunUntilQuit(SdlWindow& window, Engine::Runner& runner) {
    FrameClock clock;
    while (window.PumpEvents(runner)) {
        float elapsed = clock.Tick();
        // The first value is the capped step, the second the time that really passed. If the cap
        // were 0.1, a pause of 2 seconds would give a step of 0.1 and an elapsed time of 2.
        runner.Frame(std::min(elapsed, FrameClock::MAX_FRAME_DELTA), elapsed);
        window.Present();
        clock.WaitForNextFrame(Engine::Application::GetTargetFrameRate());
    }
}

// Focus loss first, so the game saves; the world goes before the managers so
// every OnDestroyed still finds them.
void ShutDown(std::unique_ptr<Engine::Runner> runner) {
    runner->SetFocus(false);
    runner.reset();
    Game::Core::SingletonRegistry::DestroyAll();
}

// The headless tour: the same start-up on a virtual clock, no window and no sound device.
int PlayTour(const std::string& folder) {
    auto runner = std::make_unique<Engine::Runner>(Engine::RunnerOptions{WINDOW_WIDTH, WINDOW_HEIGHT, ChooseSeed()});
    Game::Core::BuildStartUpScene();
    Tour tour(*runner);
    const bool finished = tour.Play(folder);
    // The tour still refers to the runner destroyed here; from now on nothing but its stored
    // failure text is read.
    ShutDown(std::move(runner));
    if (!finished) {
        std::cerr << "The tour stopped: " << tour.GetFailure() << "\n";
        return EXIT_FAILURE;
    }
    std::cout << "The tour saved its screenshots in " << folder << "\n";
    return 0;
}

// Random fingers on the virtual clock, no window and no sound device; the report goes to the standard output. The
// run keeps its world in a fresh temporary folder, removed at the end, unless --data-home names one.
int PlaySoak(const CommandLine& commandLine) {
    const std::optional<std::string> chosenHome = commandLine.GetWritableFolder(APP_NAME);
    // Lives until the function returns, so the folder outlasts ShutDown, during which the game
    // still saves.
    std::optional<TemporaryFolder> ownHome;
    if (!chosenHome) {
        ownHome.emplace("playbuilding-soak-");
        if (ownHome->GetPath().empty()) {
            std::cerr << "The soak cannot keep its world: " << ownHome->GetError() << "\n";
            return EXIT_FAILURE;
        }
    }
    ApplyFoldersAndSettings(commandLine, chosenHome ? *chosenHome : ownHome->GetPath());
    // One seed feeds both the runner and the soak's fingers, so that a run can be repeated from a
    // single number.
    const uint64_t seed = commandLine.GetSoakSeed();
    auto runner = std::make_unique<Engine::Runner>(Engine::RunnerOptions{WINDOW_WIDTH, WINDOW_HEIGHT, seed});
    Game::Core::BuildStartUpScene();
    Soak soak(*runner, seed);
    const bool held = soak.Run(commandLine.GetSoakFrames());
    ShutDown(std::move(runner));
    std::cout << soak.Report();
    return held ? 0 : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine = CommandLine::Parse(argc, argv);
    if (!commandLine.GetError().empty()) {
        std::cerr << commandLine.GetError() << "\n" << CommandLine::Usage();
        return EXIT_FAILURE;
    }
    if (commandLine.WantsHelp()) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    // Goes before the folders are applied, because the soak picks its own. Without a frame count
    // the run falls through to the tour or the window.
    if (commandLine.GetSoakFrames() > 0) return PlaySoak(commandLine);
    // Every other run has a folder of its own or the player's.
    ApplyFoldersAndSettings(commandLine, commandLine.GetWritableFolder(APP_NAME).value());
    if (!commandLine.GetTourFolder().empty()) return PlayTour(commandLine.GetTourFolder());

    // Declared before the runner, whose render hook keeps a reference to it; the window therefore
    // outlives the runner.
    SdlWindow window;
    switch (window.Open("Play Building", WINDOW_WIDTH, WINDOW_HEIGHT)) {
        case SdlWindow::OpenResult::Opened:
            break;
        case SdlWindow::OpenResult::NoDisplay:
            std::cerr << "No display was found, so the game cannot open its window"
                      << (window.GetError().empty() ? "" : " (" + window.GetError() + ")") << ".\n"
                      << "To play without a window, ./play --tour DIR plays a scripted visit and saves "
                         "screenshots to DIR.\n";
            return EXIT_NO_DISPLAY;
        case SdlWindow::OpenResult::Failed:
            std::cerr << "The game window could not be opened: " << window.GetError() << "\n";
            return EXIT_FAILURE;
    }
    Engine::AudioMixer::OpenDevice();

    auto runner = std::make_unique<Engine::Runner>(
        Engine::RunnerOptions{Engine::Screen::GetWidth(), Engine::Screen::GetHeight(), ChooseSeed()});
    runner->AddStageHook(Engine::FrameStage::Render, [&window] { window.DrawFrame(); });
    Game::Core::BuildStartUpScene();
    RunUntilQuit(window, *runner);
    ShutDown(std::move(runner));
    return 0;
}
