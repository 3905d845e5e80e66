/*
 * Wraps the engine's object pool, attached to a root object made in the constructor, and guards
 * its calls against a pool that has been destroyed. A path is registered with InitTemplatePool,
 * then spawned from, and its objects come back through Despawn at once or after a delay.
 */
#include "game/managers/GamePoolManager.h"

#include "engine/scene/GameObject.h"
#include "game/managers/UIManager.h"

namespace Game::Manager {

// The canvas is read once here, so UIManager must have found it by now for the root to go under
// it.
GamePoolManager::GamePoolManager() {
    Engine::GameObject* root = Engine::GameObject::Create(POOL_ROOT_NAME, UIManager::Instance()->canvas.Get());
    poolRoot = root->GetTransform();
    objectPool = root->AddComponent<Engine::ObjectPool>();
}

void GamePoolManager::InitTemplatePool(const std::string& path, std::shared_ptr<Engine::Template> source,
                                       int preloadAmount, int limitAmount, int cullAbove, int cullMaxPerPass) {
    if (!objectPool) return;
    objectPool->CreatePool(path, std::move(source), {preloadAmount, limitAmount, cullAbove, cullMaxPerPass});
}

Engine::Transform* GamePoolManager::Spawn(const std::string& path) {
    return objectPool ? objectPool->Spawn(path) : nullptr;
}

void GamePoolManager::Despawn(Engine::Transform* obj) {
    if (objectPool && obj) objectPool->Despawn(obj->GetGameObject());
}

void GamePoolManager::Despawn(Engine::Transform* obj, float time) {
    if (objectPool && obj) objectPool->Despawn(obj->GetGameObject(), time);
}

// Objects go back before their pools are removed. Afterwards a path must be registered again
// before Spawn can serve it.
void GamePoolManager::ClearPerfabPool() {
    if (!objectPool) return;
    objectPool->DespawnAll();
    objectPool->RemoveAllPools();
}

}  // namespace Game::Manager
