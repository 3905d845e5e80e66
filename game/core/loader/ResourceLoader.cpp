#include "game/core/loader/ResourceLoader.h"

#include <algorithm>

#include "game/core/Client.h"
#include "game/core/ClientConfig.h"
#include "game/core/LoadEvent.h"
#include "game/core/Trace.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Core::Loader {

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

ResourceLoader::ResourceLoader(const std::string& path, const std::string& resourceName, bool dontDestroySprite)
    : path(Lower(path)), resourceName(Lower(resourceName)), dontDestroySprite(dontDestroySprite) {}

void ResourceLoader::FireEvent(const char* eventName) {
    BaseEvent evt(eventName);
    Fire(evt);
}

void ResourceLoader::Load() {
    if (path.empty()) {
        FireEvent(Main::Event::LoadEvent::LOAD_ERROR);
    } else {
        Client::Instance->AddResourceLoaderLoader(shared_from_this());
    }
}

void ResourceLoader::BeginLoad() { Client::Instance->StartTask(LoadTask(shared_from_this())); }

Engine::Task ResourceLoader::LoadTask([[maybe_unused]] std::shared_ptr<ResourceLoader> keepAlive) {
    auto* manager = Manager::AssetBundleManager::Instance();
    ++manager->loadingResNum;
    // No bundle can be opened yet, so every load takes the missing-bundle path.
    Trace::Log("资源加载失败：" + BasicScript::ClientConfig::GetPath(path));
    FireEvent(Main::Event::LoadEvent::LOAD_ERROR);
    co_await Engine::EndOfFrame{};
    Destroy();
    --manager->loadingResNum;
}

void ResourceLoader::Destroy() { EventObject::Destroy(); }

}  // namespace Game::Core::Loader
