/*
 * Turns a light value into a colour between two limits and publishes it to the shaders as a
 * global.
 */
#include "game/managers/LightManager.h"

#include <algorithm>

#include "engine/render/ShaderGlobals.h"

namespace Game::Manager {

void LightManager::SetSceneLight(float val) {
    sceneLightVal = val;
    // Only the blend is clamped; sceneLightVal keeps the raw value. At 0.5 red becomes 0.28 + 0.72
    // * 0.5 = 0.64.
    float t = std::clamp(val, 0.0f, 1.0f);
    auto blend = [t](float from, float to) { return from + (to - from) * t; };
    sceneLightColor = {
        blend(minSceneLightColor.r, maxSceneLightColor.r), blend(minSceneLightColor.g, maxSceneLightColor.g),
        blend(minSceneLightColor.b, maxSceneLightColor.b), blend(minSceneLightColor.a, maxSceneLightColor.a)};
    Engine::ShaderGlobals::SetColor(SCENE_LIGHT_PROPERTY, sceneLightColor);
}

}  // namespace Game::Manager
