#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// Short-lived effects taken from the object pool and returned after their life.
class EffectManager : public Core::Singleton<EffectManager> {
public:
    // The pooled effect registered under the path (PathConst::EFFECT + name) at the world
    // position, returned to the pool after lifeTime seconds; null when the pool gave none.
    Engine::Transform* ShowEffect(const std::string& path, Engine::Vector3 position, float lifeTime);
};

}  // namespace Game::Manager
