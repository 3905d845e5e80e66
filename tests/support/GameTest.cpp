/*
 * Gives each test a runner on temporary data folders and clears the global state afterwards. The
 * helpers that wait for a condition advance the run frame by frame up to a limit.
 */
#include "tests/support/GameTest.h"

#include <thread>

#include "engine/platform/DataFolders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/SingletonRegistry.h"

namespace TestSupport {

// The folders are set first, so the runner already starts with them.
GameTest::GameTest() {
    Engine::DataFolders::SetWritablePath(writable.Path().string());
    Engine::DataFolders::SetReadOnlyPath(readOnly.Path().string());
    NewRunner();
}

GameTest::~GameTest() {
    // The runner goes first, so the singletons still exist while the world is torn down.
    runner.reset();
    Game::Core::SingletonRegistry::DestroyAll();
    Engine::Settings::Clear();
    Engine::ErrorScreen::Hide();
}

void GameTest::EndRun() {
    runner.reset();
    Game::Core::SingletonRegistry::DestroyAll();
    Engine::Preferences::Reload();
    NewRunner();
}

void GameTest::NewRunner(const Engine::RunnerOptions& options) {
    // Without this, the new runner would be built while the old one is still alive.
    runner.reset();
    runner = std::make_unique<Engine::Runner>(options);
}

bool GameTest::FramesUntil(const std::function<bool()>& condition, int maxFrames, float frameDelta) {
    // A condition that already holds costs no frame. It is evaluated again for the return value,
    // so it must bear repeated calls.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) Frames(1, frameDelta);
    return condition();
}

void GameTest::NetworkFrames(int count, std::chrono::milliseconds pause) {
    for (int frame = 0; frame < count; ++frame) {
        std::this_thread::sleep_for(pause);
        Frames(1);
    }
}

bool GameTest::NetworkFramesUntil(const std::function<bool()>& condition, int maxFrames,
                                  std::chrono::milliseconds pause) {
    // The defaults allow 1000 pauses of 5 ms, at least five seconds.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) NetworkFrames(1, pause);
    return condition();
}

}  // namespace TestSupport
