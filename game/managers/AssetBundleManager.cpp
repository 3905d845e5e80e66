#include "game/managers/AssetBundleManager.h"

#include "game/core/Client.h"
#include "game/core/LoadEvent.h"

namespace Game::Manager {

void AssetBundleManager::Init() { Client::Instance->StartTask(InitTask()); }

Engine::Task AssetBundleManager::InitTask() {
    // No bundle set can be opened yet: start-up goes on as with a missing manifest.
    co_await Engine::NextFrame{};
    Core::BaseEvent error(Main::Event::LoadEvent::LOAD_ERROR);
    Fire(error);
    Core::BaseEvent complete(Main::Event::LoadEvent::LOAD_COMPLETE);
    Fire(complete);
}

}  // namespace Game::Manager
