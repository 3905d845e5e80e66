/*
 * Spawns an effect from the shared pool, places it and books its return at once, so the caller
 * need not despawn it.
 */
#include "game/managers/EffectManager.h"

#include "game/managers/GamePoolManager.h"

namespace Game::Manager {

Engine::Transform* EffectManager::ShowEffect(const std::string& path, Engine::Vector3 position, float lifeTime) {
    GamePoolManager* pool = GamePoolManager::Instance();
    Engine::Transform* effect = pool->Spawn(path);
    if (!effect) return nullptr;
    effect->SetPosition(position);
    // A scale changed during an earlier use would otherwise carry over.
    effect->SetLocalScale({1, 1, 1});
    pool->Despawn(effect, lifeTime);
    return effect;
}

}  // namespace Game::Manager
