#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"

namespace Game::Core::Loader {

// One registry record per bundle file: its users, its open request, the open
// bundle and the one asset taken out of it.
struct AssetBundleData {
    int quoteNum = 0;
    std::shared_ptr<Engine::BundleRequest> www;
    std::shared_ptr<Engine::AssetBundle> assetBundle;
    std::shared_ptr<Engine::Asset> resource;
};

// A loader's note of a dependency it holds.
struct AssetBundleRequestData {
    std::shared_ptr<Engine::BundleRequest> www;
    std::string url;
    bool dontDestroy = false;
};

}  // namespace Game::Core::Loader
