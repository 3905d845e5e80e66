#pragma once

#include "engine/math/Vector.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// The global light colour of the sprite shaders, from night to full day.
class LightManager : public Core::Singleton<LightManager> {
public:
    static constexpr const char* SCENE_LIGHT_PROPERTY = "_SceneLightColor";

    void SetSceneLight(float val);

    float sceneLightVal = 0;
    Engine::Color sceneLightColor;
    Engine::Color minSceneLightColor{0.28f, 0.32f, 0.4f, 1};
    Engine::Color maxSceneLightColor{1, 1, 1, 1};
};

}  // namespace Game::Manager
