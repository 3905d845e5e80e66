#include "engine/render/ViewRect.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

constexpr float TOLERANCE = 1e-4f;

TEST(ViewRectTest, WorldPointsMapToPixelsFromTheTopLeft) {
    const ViewRect view{{3, 4}, 2, 400, 300};
    struct Case {
        Vector2 world;
        Vector2 pixel;
    };
    const Case cases[] = {
        {{3, 4}, {200, 150}},          {{3, 6}, {200, 0}},  {{3, 2}, {200, 300}},
        {{3 - 8.0f / 3, 2}, {0, 300}}, {{4, 5}, {275, 75}},
    };
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 75);
    for (const Case& c : cases) {
        Vector2 pixel = view.ToPixel(c.world);
        EXPECT_NEAR(pixel.x, c.pixel.x, TOLERANCE) << c.world.x << ", " << c.world.y;
        EXPECT_NEAR(pixel.y, c.pixel.y, TOLERANCE) << c.world.x << ", " << c.world.y;
    }
}

TEST(ViewRectTest, ACameraSeesAroundItsPositionOnTheScreen) {
    Runner runner;
    Screen::SetSize(400, 300);
    GameObject* object = GameObject::Create("Camera");
    object->GetTransform()->SetLocalPosition({3, 4, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(2);
    ViewRect view = ViewRect::Of(*camera);
    Screen::SetSize(1280, 720);
    EXPECT_EQ(view.center, (Vector2{3, 4}));
    EXPECT_FLOAT_EQ(view.halfHeight, 2);
    EXPECT_EQ(view.screenWidth, 400);
    EXPECT_EQ(view.screenHeight, 300);
}

}  // namespace
}  // namespace Engine
