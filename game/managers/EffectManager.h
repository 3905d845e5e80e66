#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// Short-lived pooled effects; built with the object pool.
class EffectManager : public Core::Singleton<EffectManager> {
public:
    // The pooled effect registered under the path (PathConst::EFFECT + name) at the world
    // position, returned to the pool after lifeTime seconds; null when the pool gave none.
    Engine::Transform* ShowEffect(const std::string& path, Engine::Vector3 position, float lifeTime);
};

}  // namespace Game::Manager
