#pragma once

#include "engine/tasks/Task.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// The registry of open asset bundles, the manifest and the font.
class AssetBundleManager : public Core::Singleton<AssetBundleManager> {
public:
    // Starts the start-up task on the start-up component; it ends with "load.load_complete".
    void Init() override;

    int loadingResNum = 0;

private:
    Engine::Task InitTask();
};

}  // namespace Game::Manager
