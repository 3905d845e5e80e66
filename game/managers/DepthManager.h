#pragma once

#include <memory>

#include "game/core/Singleton.h"
#include "game/items/base/DepthSystem.h"

namespace Game::Manager {

// The three root nodes of the front-to-back ordering, one per item layer.
// The scene hands them over when its map is loaded; the manager owns them.
class DepthManager : public Core::Singleton<DepthManager> {
public:
    using DepthSystem = Component::DepthSystem;
    using DepthType = Component::DepthType;

    void Init(std::unique_ptr<DepthSystem> sceneRoot, std::unique_ptr<DepthSystem> distRoot,
              std::unique_ptr<DepthSystem> storageBoxRoot);

    void AddToSceneLayer(DepthSystem* node, DepthType depthType);
    void AddToDistLayer(DepthSystem* node, DepthType depthType);
    void AddToStorageBoxLayer(DepthSystem* node, DepthType depthType);

    void SortSceneLayer(bool needUpdatePos);
    void SortDistLayer(bool needUpdatePos);
    void SortStorageBoxLayer(bool needUpdatePos);

    // The storage box outlives a scene visit, so its root stays.
    void Clear();

private:
    static void AddToLayer(DepthSystem* layer, DepthSystem* node, DepthType depthType);
    static void SortLayer(DepthSystem* layer, bool needUpdatePos);

    std::unique_ptr<DepthSystem> sceneLayer;
    std::unique_ptr<DepthSystem> distLayer;
    std::unique_ptr<DepthSystem> storageBoxLayer;
};

}  // namespace Game::Manager
