/*
 * Keeps three depth-ordering trees and forwards adds and sorts to the root of the layer asked for.
 * The public calls differ only in the root they pick; two shared helpers do the work and skip a
 * layer whose root is null. Init has to supply the roots first, since a node added before that is
 * dropped and not queued for later.
 */
#include "game/managers/DepthManager.h"

#include <utility>

namespace Game::Manager {

void DepthManager::Init(std::unique_ptr<DepthSystem> sceneRoot, std::unique_ptr<DepthSystem> distRoot,
                        std::unique_ptr<DepthSystem> storageBoxRoot) {
    sceneLayer = std::move(sceneRoot);
    distLayer = std::move(distRoot);
    storageBoxLayer = std::move(storageBoxRoot);
    // Each root becomes its own base node, and a null root is allowed and leaves its layer
    // inactive.
    for (DepthSystem* root : {sceneLayer.get(), distLayer.get(), storageBoxLayer.get()}) {
        if (root != nullptr) root->SetBaseNode(root);
    }
}

void DepthManager::AddToSceneLayer(DepthSystem* node, DepthType depthType) {
    AddToLayer(sceneLayer.get(), node, depthType);
}

void DepthManager::AddToDistLayer(DepthSystem* node, DepthType depthType) {
    AddToLayer(distLayer.get(), node, depthType);
}

void DepthManager::AddToStorageBoxLayer(DepthSystem* node, DepthType depthType) {
    AddToLayer(storageBoxLayer.get(), node, depthType);
}

void DepthManager::SortSceneLayer(bool needUpdatePos) { SortLayer(sceneLayer.get(), needUpdatePos); }

void DepthManager::SortDistLayer(bool needUpdatePos) { SortLayer(distLayer.get(), needUpdatePos); }

void DepthManager::SortStorageBoxLayer(bool needUpdatePos) { SortLayer(storageBoxLayer.get(), needUpdatePos); }

// storageBoxLayer keeps its nodes until the next Init replaces it.
void DepthManager::Clear() {
    sceneLayer.reset();
    distLayer.reset();
}

void DepthManager::AddToLayer(DepthSystem* layer, DepthSystem* node, DepthType depthType) {
    if (layer != nullptr) layer->AddChildNode(node, depthType, false);
}

void DepthManager::SortLayer(DepthSystem* layer, bool needUpdatePos) {
    if (layer != nullptr) layer->SortSelf(needUpdatePos);
}

}  // namespace Game::Manager
