/*
 * Checks how a sprite or an interface image fades out and in, through the alpha that its colour
 * has after each frame. The main test waits for the breath to begin, collects one alpha per frame
 * until it ends, and compares chosen frames with values worked out from the frame time. The others
 * cover random waits, an object without a graphic and loading from a template.
 */
#include "game/components/BreathObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameComponents.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::Component::BreathObject;

constexpr float DT = 0.03f;
// Comes to 6 s, well past the 0.5 s wait and the 2 s breath, so the cap ends a loop only when
// something is stuck.
constexpr size_t MAX_FRAMES = 200;
constexpr float WAIT = 0.5f;

class BreathObjectTest : public TestSupport::GameTest {
protected:
    // Sets only the pointer that belongs to the given type, so ColorOf has to be asked for the
    // same type afterwards.
    BreathObject* MakeBreath(BreathObject::Type type) {
        Engine::GameObject* object = Engine::GameObject::Create("Glow");
        if (type == BreathObject::Type::UIImage) {
            image = object->AddComponent<Engine::Image>();
        } else {
            sprite = object->AddComponent<Engine::SpriteRenderer>();
        }
        auto* breath = object->AddComponent<BreathObject>();
        breath->type = type;
        breath->isRandom = false;
        breath->delayTime = WAIT;
        breath->intervalTime = WAIT;
        breath->minAlpha = 0.3f;
        breath->maxAlpha = 0.8f;
        return breath;
    }

    Engine::Color ColorOf(BreathObject::Type type) const {
        return type == BreathObject::Type::UIImage ? image->GetColor() : sprite->GetColor();
    }

    Engine::Image* image = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(BreathObjectTest, FadesOutAndInOverTwoSecondsThenRestsAtFullAlpha) {
    for (BreathObject::Type type : {BreathObject::Type::Sprite, BreathObject::Type::UIImage}) {
        const std::string name = type == BreathObject::Type::Sprite ? "sprite" : "image";
        BreathObject* breath = MakeBreath(type);
        size_t waitFrames = 0;
        for (; !breath->isBreath && waitFrames < MAX_FRAMES; ++waitFrames) Frames(1, DT);
        ASSERT_TRUE(breath->isBreath) << name;
        // The wait is 0.5 / 0.03 = 16.7 frames and can end only on a whole one, hence the
        // tolerance.
        EXPECT_NEAR(waitFrames * DT, WAIT, 1.5f * DT) << name;

        std::vector<float> alphas;
        while (breath->isBreath && alphas.size() < MAX_FRAMES) {
            Frames(1, DT);
            alphas.push_back(ColorOf(type).a);
        }
        // 0.03 s frames: the last fading frame is at 1.98 s, the one after ends the breath.
        ASSERT_EQ(alphas.size(), 67u) << name;
        // Alpha moves by 0.8 - 0.3 = 0.5 per second. Index 32 is frame 33 at 0.99 s, just before
        // the turn: 0.8 - 0.495 = 0.305. Index 33 is at 1.02 s: 0.3 + 0.01 = 0.31. Index 65 is at
        // 1.98 s: 0.3 + 0.49 = 0.79.
        EXPECT_NEAR(alphas.front(), 0.8f - 0.5f * DT, 1e-4f) << name;
        EXPECT_NEAR(alphas[32], 0.305f, 1e-4f) << name;
        EXPECT_NEAR(alphas[33], 0.31f, 1e-4f) << name;
        EXPECT_NEAR(alphas[65], 0.79f, 1e-4f) << name;
        // The end is a jump to 1, above maxAlpha, and not the last point of the fade.
        EXPECT_EQ(alphas.back(), 1) << name;
        for (size_t i = 1; i < 33; ++i) EXPECT_LT(alphas[i], alphas[i - 1]) << name << " " << i;
        for (size_t i = 34; i < 66; ++i) EXPECT_GT(alphas[i], alphas[i - 1]) << name << " " << i;
        Engine::Color color = ColorOf(type);
        EXPECT_EQ(color, (Engine::Color{1, 1, 1, 1})) << name;

        EXPECT_NEAR(breath->time, WAIT, 1e-6f) << name;
        // Ten frames are 0.3 s, still within the 0.5 s rest.
        Frames(10, DT);
        EXPECT_FALSE(breath->isBreath) << name;
        EXPECT_EQ(ColorOf(type).a, 1) << name;
    }
}

TEST_F(BreathObjectTest, RandomWaitsLieBetweenTheResetTimes) {
    Engine::Random::SeedMain(7);
    BreathObject* breath = MakeBreath(BreathObject::Type::Sprite);
    // The fixed waits of 0.5 s lie below the range checked here, so using one of them would fail.
    breath->isRandom = true;
    Frames(1, DT);
    EXPECT_GE(breath->time, 2);
    EXPECT_LE(breath->time, 5);
}

TEST_F(BreathObjectTest, ObjectWithoutItsGraphicStillRuns) {
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    auto* breath = bare->AddComponent<BreathObject>();
    breath->type = BreathObject::Type::UIImage;
    breath->isRandom = false;
    // These 1.8 s are shorter than a breath, so one that began in this time is still under way.
    Frames(60, DT);
    EXPECT_FALSE(breath->image);
    EXPECT_TRUE(breath->isBreath);
}

TEST_F(BreathObjectTest, ReadsItsTemplateFields) {
    // Needed only here, where the component is made from its name; the other tests add it by type.
    Game::Core::RegisterGameComponents();
    nlohmann::ordered_json fields = {{"type", 1},       {"isRandom", false}, {"delayTime", 0.5},  {"intervalTime", 3},
                                     {"minAlpha", 0.3}, {"maxAlpha", 0.8},   {"minResetTime", 1}, {"maxResetTime", 4}};
    Engine::Template source("glow.prefab",
                            {{"name", "Glow"}, {"components", {{{"type", "BreathObject"}, {"fields", fields}}}}}, {});
    Engine::GameObject* made = Engine::Instantiate(source);
    ASSERT_NE(made, nullptr);
    auto* breath = made->GetComponent<BreathObject>();
    ASSERT_NE(breath, nullptr);
    EXPECT_EQ(breath->type, BreathObject::Type::UIImage);
    EXPECT_FALSE(breath->isRandom);
    EXPECT_FLOAT_EQ(breath->delayTime, 0.5f);
    EXPECT_FLOAT_EQ(breath->intervalTime, 3);
    EXPECT_FLOAT_EQ(breath->minAlpha, 0.3f);
    EXPECT_FLOAT_EQ(breath->maxAlpha, 0.8f);
    EXPECT_FLOAT_EQ(breath->minResetTime, 1);
    EXPECT_FLOAT_EQ(breath->maxResetTime, 4);
}

}  // namespace
