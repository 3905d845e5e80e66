#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/runner/Runner.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {

constexpr float TOLERANCE = 1e-4f;

TEST(SpriteRendererTest, TheBoundsHoldTheWholeSpriteAsPlaced) {
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 position;
        float rotation;
        Vector3 scale;
        Vector2 min;
        Vector2 max;
    };
    // The sprite is 2 x 1 world units.
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, {1, 2, 0}, 0, {1, 1, 1}, {0, 1.5f}, {2, 2.5f}},
        {"corner pivot", {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, {2, 1}},
        {"turned upright", {0.5f, 0.5f}, {0, 0, 0}, 90, {1, 1, 1}, {-0.5f, -1}, {0.5f, 1}},
        {"mirrored and scaled", {0, 0}, {0, 0, 0}, 0, {-2, 3, 1}, {-4, 0}, {0, 3}},
    };
    Runner runner;
    auto wide = RenderTest::SolidTexture(200, 100, RenderTest::WHITE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* renderer = RenderTest::AddSprite(c.name, RenderTest::WholeSprite(wide, c.pivot), c.position);
        renderer->GetTransform()->SetLocalRotationZ(c.rotation);
        renderer->GetTransform()->SetLocalScale(c.scale);
        const SpriteRenderer::Bounds bounds = renderer->GetBounds();
        EXPECT_NEAR(bounds.min.x, c.min.x, TOLERANCE);
        EXPECT_NEAR(bounds.min.y, c.min.y, TOLERANCE);
        EXPECT_NEAR(bounds.max.x, c.max.x, TOLERANCE);
        EXPECT_NEAR(bounds.max.y, c.max.y, TOLERANCE);
    }
    SpriteRenderer* empty = RenderTest::AddSprite("Empty", nullptr, {3, 4, 0});
    EXPECT_EQ(empty->GetBounds().min, (Vector2{3, 4}));
    EXPECT_EQ(empty->GetBounds().GetSize(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace Engine
