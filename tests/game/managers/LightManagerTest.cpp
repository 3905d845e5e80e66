/*
 * Checks that SetSceneLight turns a light value into a colour between night and day, and that the
 * shader global and the manager hold the same colour.
 */
#include "game/managers/LightManager.h"

#include <gtest/gtest.h>

#include "engine/render/ShaderGlobals.h"
#include "tests/support/GameTest.h"

namespace {

using LightManagerTest = TestSupport::GameTest;

TEST_F(LightManagerTest, BlendsFromNightToDayClampedAndSetsTheGlobalColour) {
    struct Case {
        float value;
        Engine::Color expected;
    };
    // Halfway, each channel is the mean of night and white: red is (0.28 + 1) / 2 = 0.64. Values
    // outside 0 to 1 give the colour of the nearer end.
    const Case cases[] = {
        {0, {0.28f, 0.32f, 0.4f, 1}},  {1, {1, 1, 1, 1}}, {1.7f, {1, 1, 1, 1}}, {0.5f, {0.64f, 0.66f, 0.7f, 1}},
        {-3, {0.28f, 0.32f, 0.4f, 1}},
    };
    auto* light = Game::Manager::LightManager::Instance();
    for (const Case& c : cases) {
        light->SetSceneLight(c.value);
        Engine::Color global = Engine::ShaderGlobals::GetColor("_SceneLightColor");
        // Only the colour is clamped; the value is kept as given, so 1.7 stays 1.7.
        EXPECT_FLOAT_EQ(light->sceneLightVal, c.value);
        EXPECT_NEAR(global.r, c.expected.r, 1e-5f) << c.value;
        EXPECT_NEAR(global.g, c.expected.g, 1e-5f) << c.value;
        EXPECT_NEAR(global.b, c.expected.b, 1e-5f) << c.value;
        EXPECT_NEAR(global.a, c.expected.a, 1e-5f) << c.value;
        EXPECT_EQ(light->sceneLightColor, global);
    }
}

}  // namespace
