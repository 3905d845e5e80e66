#include "tests/support/GameTest.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"
#include "game/core/SingletonRegistry.h"

namespace TestSupport {

GameTest::GameTest() {
    Engine::DataFolders::SetWritablePath(writable.Path().string());
    Engine::DataFolders::SetReadOnlyPath(readOnly.Path().string());
    NewRunner();
}

GameTest::~GameTest() {
    runner.reset();
    Game::Core::SingletonRegistry::DestroyAll();
    Engine::Settings::Clear();
}

void GameTest::NewRunner(const Engine::RunnerOptions& options) {
    runner.reset();
    runner = std::make_unique<Engine::Runner>(options);
}

}  // namespace TestSupport
