/*
 * Checks the orthographic camera in three ways: converting between screen and world points,
 * choosing the main camera, and reading fields from a template. The fixture's Runner supplies the
 * world the cameras live in, while the screen size is set through a static call before a camera is
 * measured. The main-camera test builds up one scene step by step, so each expectation depends on
 * the objects left by the lines before it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/platform/Device.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float TOLERANCE = 1e-4f;

// Makes the object first and marks the camera afterwards, so the place in creation order is
// settled before the main flag is set.
Camera* MakeCamera(const std::string& name, bool isMain, Transform* parent = nullptr) {
    Camera* camera = GameObject::Create(name, parent)->AddComponent<Camera>();
    camera->SetMain(isMain);
    return camera;
}

class CameraTest : public ::testing::Test {
protected:
    Runner runner;
};

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheEdgesAndCentreOfTheView) {
    struct Case {
        int width;
        int height;
        float halfWidth;
    };
    // Half the width is the orthographic size times the aspect ratio: 5.12 * 1280 / 720 = 9.10222
    // and 5.12 * 1024 / 768 = 6.82667.
    const Case cases[] = {{1280, 720, 9.10222f}, {1024, 768, 6.82667f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Camera* camera = MakeCamera("View", true);
        camera->SetOrthographicSize(5.12f);
        camera->GetTransform()->SetPosition({20, 5.12f, -6});
        EXPECT_NEAR(camera->GetHalfWidth(), c.halfWidth, TOLERANCE);

        const float w = static_cast<float>(c.width);
        const float h = static_cast<float>(c.height);
        // Screen y grows upwards from the bottom left. With the camera at y 5.12 and a half height
        // of 5.12, screen y 0 lands on world y 0 and the top edge on 10.24; z is the camera's own.
        const std::pair<Vector2, Vector3> points[] = {
            {{0, 0}, {20 - c.halfWidth, 0, -6}},      {{w, 0}, {20 + c.halfWidth, 0, -6}},
            {{0, h}, {20 - c.halfWidth, 10.24f, -6}}, {{w, h}, {20 + c.halfWidth, 10.24f, -6}},
            {{w / 2, h / 2}, {20, 5.12f, -6}},
        };
        for (auto [screen, world] : points) {
            Vector3 found = camera->ScreenToWorld(screen);
            EXPECT_NEAR(found.x, world.x, TOLERANCE) << screen.x << "," << screen.y;
            EXPECT_NEAR(found.y, world.y, TOLERANCE) << screen.x << "," << screen.y;
            EXPECT_FLOAT_EQ(found.z, world.z);
            Vector2 back = camera->WorldToScreen(world);
            // Looser than TOLERANCE because these are pixels: near 1280 neighbouring floats are
            // about 0.00012 apart, more than 1e-4.
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
        }
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera* plain = MakeCamera("Plain", false);
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera* disabled = MakeCamera("Disabled", true);
    disabled->SetEnabled(false);
    GameObject* hiddenParent = GameObject::Create("HiddenParent");
    // The camera itself is enabled and marked main; it drops out only through its inactive parent.
    MakeCamera("UnderHidden", true, hiddenParent->GetTransform());
    hiddenParent->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    GameObject* rig = GameObject::Create("Rig");
    Camera* nested = MakeCamera("Nested", true, rig->GetTransform());
    Camera* later = MakeCamera("Later", true);
    EXPECT_EQ(Camera::Main(), nested);

    // Setting the flag last still puts this camera first, so the order follows the objects and not
    // the SetMain calls.
    plain->SetMain(true);
    EXPECT_EQ(Camera::Main(), plain);

    // Both objects must stop counting at once, before a frame runs, and destroying the rig must
    // take its nested camera along.
    Destroy(plain->GetGameObject());
    Destroy(rig);
    EXPECT_EQ(Camera::Main(), later);
    runner.Frame(1.0f / 60);
    EXPECT_EQ(Camera::Main(), later);
}

TEST_F(CameraTest, ReadsItsTemplateFieldsAndKeepsDefaultsForMissingOnes) {
    const nlohmann::ordered_json full = {{"isMain", true},
                                         {"orthographicSize", 5.12},
                                         {"nearClipPlane", 0.1},
                                         {"farClipPlane", 15},
                                         {"backgroundColor", {0.5, 0.25, 0, 1}}};
    struct Case {
        nlohmann::ordered_json fields;
        bool isMain;
        float size;
        float nearClip;
        float farClip;
        Color background;
    };
    const Case cases[] = {
        {full, true, 5.12f, 0.1f, 15, {0.5f, 0.25f, 0, 1}},
        {nlohmann::ordered_json::object(),
         false,
         Camera::DEFAULT_ORTHOGRAPHIC_SIZE,
         Camera::DEFAULT_NEAR_CLIP,
         Camera::DEFAULT_FAR_CLIP,
         {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        // The extra pair of braces makes "components" an array holding one object.
        nlohmann::ordered_json root = {{"name", "MainCamera"},
                                       {"components", {{{"type", "Camera"}, {"fields", c.fields}}}}};
        GameObject* made = Instantiate(Template("camera.prefab", root, {}));
        ASSERT_NE(made, nullptr);
        auto* camera = made->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->IsMain(), c.isMain);
        EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), c.size);
        EXPECT_FLOAT_EQ(camera->GetNearClipPlane(), c.nearClip);
        EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), c.farClip);
        EXPECT_EQ(camera->GetBackgroundColor(), c.background);
        Destroy(made);
        runner.Frame(1.0f / 60);
    }
}

}  // namespace
}  // namespace Engine
