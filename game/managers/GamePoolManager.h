#pragma once

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// The one object pool of the game, kept under the interface canvas.
class GamePoolManager : public Core::Singleton<GamePoolManager> {
public:
    static constexpr const char* POOL_ROOT_NAME = "PoolRoot";

    // The root goes under the canvas, or the scene root when there is none.
    GamePoolManager();

    // The first registration of a path or a template stays.
    void InitTemplatePool(const std::string& path, std::shared_ptr<Engine::Template> source, int preloadAmount,
                          int limitAmount, int cullAbove, int cullMaxPerPass);
    // Null when the path is not registered or the pool is gone.
    Engine::Transform* Spawn(const std::string& path);
    void Despawn(Engine::Transform* obj);
    void Despawn(Engine::Transform* obj, float time);
    void ClearPerfabPool();

    // Handles: the pool's object belongs to the scene and can be destroyed with it.
    Engine::Ref<Engine::Transform> poolRoot;
    Engine::Ref<Engine::ObjectPool> objectPool;
};

}  // namespace Game::Manager
