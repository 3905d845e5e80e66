#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/tasks/Task.h"
#include "game/core/EventObject.h"
#include "game/core/loader/AssetBundleData.h"

namespace Game::Core::Loader {

// Loads one asset out of one bundle with its dependencies and announces the
// result on itself. Made with std::make_shared: the start-up component's
// queue and the running load keep it alive until they are done with it.
class ResourceLoader : public EventObject, public std::enable_shared_from_this<ResourceLoader> {
public:
    ResourceLoader(const std::string& path, const std::string& resourceName, bool dontDestroySprite);

    // The caller binds its handlers first.
    void Load();
    // Called by the start-up component's queue.
    void BeginLoad();
    void Destroy() override;

    std::string path;
    std::string resourceName;
    std::shared_ptr<Engine::Asset> resource;
    bool dontDestroySprite;

private:
    // Holding itself keeps the loader alive while the task runs.
    Engine::Task LoadTask(std::shared_ptr<ResourceLoader> keepAlive);
    // Opens or joins the registry record of one bundle file and waits for its open request.
    static Engine::Task OpenShared(const std::string& url, std::shared_ptr<AssetBundleData>& record);
    void ReleaseDependencies(const std::vector<AssetBundleRequestData>& notes);
    void FireEvent(const char* eventName);
};

}  // namespace Game::Core::Loader
