/*
 * Loads one asset out of a bundle file and shares open bundles between loaders through the
 * registry in AssetBundleManager. Load hands the loader to the start-up component's queue, which
 * later calls BeginLoad; from there one coroutine opens the dependencies, then the bundle itself,
 * and takes the asset out. The use count in each registry record decides when a bundle closes, so
 * a use taken while opening has to be given back. Handlers must be bound before Load, because an
 * empty path or an asset already held fires the event at once.
 */
#include "game/core/loader/ResourceLoader.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/core/Client.h"
#include "game/core/ClientConfig.h"
#include "game/core/LoadEvent.h"
#include "game/core/Trace.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Core::Loader {

using BasicScript::ClientConfig;
using Manager::AssetBundleManager;

namespace {

// Closes the bundle of a record nobody uses any more and forgets it. After a
// registry reset the path may name a newer record, which stays.
void CloseRecord(const std::string& url, AssetBundleData& record) {
    if (record.assetBundle) record.assetBundle->Unload();
    record.assetBundle.reset();
    record.www.reset();
    record.resource.reset();
    auto& registry = AssetBundleManager::Instance()->loadedResources;
    auto found = registry.find(url);
    if (found != registry.end() && found->second.get() == &record) registry.erase(found);
}

}  // namespace

ResourceLoader::ResourceLoader(const std::string& path, const std::string& resourceName, bool dontDestroySprite)
    : path(Engine::ToLower(path)), resourceName(Engine::ToLower(resourceName)), dontDestroySprite(dontDestroySprite) {}

void ResourceLoader::FireEvent(const char* eventName) {
    BaseEvent evt(eventName);
    Fire(evt);
}

void ResourceLoader::Load() {
    if (path.empty()) {
        FireEvent(Main::Event::LoadEvent::LOAD_ERROR);
    } else if (resource) {
        FireEvent(Main::Event::LoadEvent::LOAD_COMPLETE);
    } else {
        Client::Instance->AddResourceLoaderLoader(shared_from_this());
    }
}

void ResourceLoader::BeginLoad() { Client::Instance->StartTask(LoadTask(shared_from_this())); }

Engine::Task ResourceLoader::OpenShared(const std::string& url, std::shared_ptr<AssetBundleData>& record) {
    auto& registry = AssetBundleManager::Instance()->loadedResources;
    auto found = registry.find(url);
    if (found != registry.end()) {
        record = found->second;
        // The use is counted before the first wait, so a loader that finishes meanwhile sees a
        // count above zero and leaves the bundle open. With one user present the count goes from 1
        // to 2, and that user's release brings it back to 1.
        ++record->quoteNum;
        // Another loader opened it: wait for the same request instead of opening the file again.
        while (record->www && !record->www->IsDone()) co_await Engine::EndOfFrame{};
        co_return;
    }
    record = std::make_shared<AssetBundleData>();
    record->quoteNum = 1;
    record->www = Engine::AssetBundle::LoadFromFileAsync(url);
    // Registered before the wait, so a request for the same url during the opening finds this
    // record.
    registry[url] = record;
    co_await *record->www;
}

Engine::Task ResourceLoader::LoadTask([[maybe_unused]] std::shared_ptr<ResourceLoader> keepAlive) {
    auto* manager = AssetBundleManager::Instance();
    ++manager->loadingResNum;
    std::vector<std::string> dependencies;
    if (manager->manifest) dependencies = manager->manifest->GetAllDependencies(path);
    std::vector<AssetBundleRequestData> notes;
    for (const std::string& dependency : dependencies) {
        if (manager->commonResources.contains(dependency)) continue;
        std::string url = ClientConfig::GetPath(dependency);
        std::shared_ptr<AssetBundleData> record;
        co_await OpenShared(url, record);
        if (record->www && record->www->bundle) {
            record->assetBundle = record->www->bundle;
            bool keep = dontDestroySprite && url.find("assets/sprite/") != std::string::npos;
            notes.push_back({record->www, url, keep});
        } else {
            Trace::LogWarning("依赖资源加载失败：" + url);
        }
    }

    std::string url = ClientConfig::GetPath(path);
    std::shared_ptr<AssetBundleData> record;
    co_await OpenShared(url, record);
    bool failed = false;
    if (!record || !record->www) {
        Trace::LogWarning("资源加载失败：" + path);
        FireEvent(Main::Event::LoadEvent::LOAD_ERROR);
        failed = true;
    } else if (!record->www->bundle) {
        Trace::Log("资源加载失败：" + url);
        FireEvent(Main::Event::LoadEvent::LOAD_ERROR);
        failed = true;
    } else {
        if (!record->assetBundle) record->assetBundle = record->www->bundle;
        // A loader that joins after the asset was taken out finds it in the record and skips the
        // second load.
        if (!record->resource) {
            auto request = record->assetBundle->LoadAssetAsync(resourceName);
            co_await *request;
            record->resource = request->asset;
        }
        resource = record->resource;
        FireEvent(Main::Event::LoadEvent::LOAD_COMPLETE);
        // The use goes back after the event has fired. The loader holds its own reference in
        // resource, which stays set when the record closes.
        if (--record->quoteNum < 1) CloseRecord(url, *record);
    }

    co_await Engine::EndOfFrame{};
    // The dependencies stay open through the asset load and until one more frame has ended; an
    // earlier release could close a bundle the asset still draws on.
    ReleaseDependencies(notes);
    if (failed) Destroy();
    --manager->loadingResNum;
}

void ResourceLoader::ReleaseDependencies(const std::vector<AssetBundleRequestData>& notes) {
    auto& registry = AssetBundleManager::Instance()->loadedResources;
    for (const AssetBundleRequestData& note : notes) {
        auto found = registry.find(note.url);
        if (found == registry.end()) continue;
        std::shared_ptr<AssetBundleData> record = found->second;
        // A kept dependency lowers its count like the others, but its record stays registered with
        // count 0 and an open bundle, and the next OpenShared joins it at 1.
        if (--record->quoteNum < 1 && !note.dontDestroy) CloseRecord(note.url, *record);
    }
}

void ResourceLoader::Destroy() {
    EventObject::Destroy();
    resource.reset();
}

}  // namespace Game::Core::Loader
