/*
 * Checks how the camera manager turns the screen size into a scroll range and moves the camera
 * within it. The main camera has to exist before CameraManager::Instance() is first called,
 * because the manager picks it up and measures the view then. Moves go through ResetPosition,
 * SetPosition or SetPositionX, and a listener bound to CAMERA_POS_CHANGED records the scroll
 * fraction sent with each. Without a live camera, moves are ignored and send no event.
 */
#include "game/managers/CameraManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/BaseEvent.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/SingletonRegistry.h"
#include "game/main/GameEvent.h"
#include "tests/support/GameTest.h"

using Game::Core::BaseEvent;
using Game::Core::EventObjectHandler;
using Game::Main::Event::GameEvent;
using Game::Manager::CameraManager;

namespace {

constexpr float TOLERANCE = 1e-4f;
// Half the view height times the aspect ratio: 5.12 * 16 / 9 = 9.10222.
constexpr float HALF_WIDTH_16_9 = 9.10222f;

// Both vectors grow together, so index i in each belongs to the same event.
struct MoveListener {
    void OnMoved(BaseEvent& evt) {
        fractions.push_back(evt.parameters.AsFloat());
        senders.push_back(evt.sender);
    }
    std::vector<float> fractions;
    std::vector<const void*> senders;
};

class CameraManagerTest : public TestSupport::GameTest {
protected:
    Engine::Camera* MakeMainCamera() {
        auto* camera = Engine::GameObject::Create("MainCamera")->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        return camera;
    }

    // The listener is bound before the manager is handed out, so even the first move of a test is
    // recorded.
    CameraManager* MakeManager() {
        MakeMainCamera();
        CameraManager* manager = CameraManager::Instance();
        manager->Bind(GameEvent::CAMERA_POS_CHANGED, EventObjectHandler(&listener, &MoveListener::OnMoved));
        return manager;
    }

    MoveListener listener;
};

TEST_F(CameraManagerTest, TakesTheMainCameraAndMeasuresTheViewFromTheScreen) {
    struct Case {
        int width;
        int height;
        float wSize;
    };
    // Half the height is fixed and the width follows the screen: 1024x768 gives 5.12 * 4 / 3 =
    // 6.82667.
    const Case cases[] = {{1280, 720, HALF_WIDTH_16_9}, {1024, 768, 6.82667f}, {2436, 1125, 11.08646f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        NewRunner({.screenWidth = c.width, .screenHeight = c.height});
        // Created ahead of the main camera, so a manager that took the first camera it found would
        // fail here.
        Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>();
        Engine::Camera* main = MakeMainCamera();
        CameraManager* manager = CameraManager::Instance();

        EXPECT_EQ(manager->camera.Get(), main);
        EXPECT_EQ(manager->cameraTrans.Get(), main->GetTransform());
        EXPECT_FLOAT_EQ(main->GetOrthographicSize(), 5.12f);
        EXPECT_FLOAT_EQ(main->GetFarClipPlane(), CameraManager::CAMERA_FAR);
        EXPECT_NEAR(main->GetHalfWidth(), c.wSize, TOLERANCE);
        EXPECT_FLOAT_EQ(manager->whScale, static_cast<float>(c.width) / static_cast<float>(c.height));
        EXPECT_NEAR(manager->wSize, c.wSize, TOLERANCE);
        // With the camera's centre at minX, the left edge of the view lies on world x = 0. There
        // is no right limit yet, so maxX is 0.
        EXPECT_FLOAT_EQ(manager->minX, manager->wSize);
        EXPECT_FLOAT_EQ(manager->maxX, 0);
        // World units per screen pixel: 18.20444 / 1280 is about 0.01422 for the first case.
        EXPECT_NEAR(manager->pixelWSize, 2 * c.wSize / static_cast<float>(c.width), 1e-7f);
        // The manager keeps the measurements of this screen, so it must go before the next case
        // can build a new one.
        Game::Core::SingletonRegistry::DestroyAll();
    }
}

TEST_F(CameraManagerTest, ResetPutsTheViewCornerOnTheWorldOrigin) {
    CameraManager* manager = MakeManager();
    manager->ResetPosition();
    Engine::Vector3 position = manager->GetPosition();
    EXPECT_NEAR(position.x, HALF_WIDTH_16_9, TOLERANCE);
    EXPECT_FLOAT_EQ(position.y, 5.12f);
    EXPECT_FLOAT_EQ(position.z, CameraManager::CAMERA_Z);
    EXPECT_EQ(manager->cameraTrans->GetPosition(), position);
}

TEST_F(CameraManagerTest, SetPositionXClampsToTheRangeLeftByTheRightBorder) {
    CameraManager* manager = MakeManager();
    manager->SetBorderRight(40);
    // The right edge of the view stops at the border, so the centre stops half a width earlier: 40
    // - 9.10222 = 30.89778.
    EXPECT_NEAR(manager->maxX, 30.8978f, TOLERANCE);
    // Sets y to 3 so that the loop can show SetPositionX leaving y and z alone.
    manager->SetPosition(15, 3);
    const std::pair<float, float> cases[] = {{100, 30.8978f}, {-5, HALF_WIDTH_16_9}, {20, 20}, {30.8978f, 30.8978f}};
    for (auto [requested, expected] : cases) {
        manager->SetPositionX(requested);
        Engine::Vector3 position = manager->GetPosition();
        EXPECT_NEAR(position.x, expected, TOLERANCE) << requested;
        EXPECT_FLOAT_EQ(position.y, 3) << requested;
        EXPECT_FLOAT_EQ(position.z, CameraManager::CAMERA_Z) << requested;
    }
}

TEST_F(CameraManagerTest, BeforeAnyBorderCalculateXGivesMinXBelowItAndZeroOtherwise) {
    CameraManager* manager = MakeManager();
    const float minX = manager->minX;
    // While maxX is 0 it lies below minX, so the order of the two tests matters. The lower one
    // comes first: 0 gives minX, whereas minX itself and 50 pass it and are then cut to 0.
    const std::pair<float, float> cases[] = {{-100, minX}, {0, minX}, {minX - 0.01f, minX}, {minX, 0}, {50, 0}};
    for (auto [x, expected] : cases) {
        EXPECT_FLOAT_EQ(manager->CalculateX(x), expected) << x;
    }
}

TEST_F(CameraManagerTest, EveryMoveFiresTheScrollFractionOnceWithoutClamping) {
    CameraManager* manager = MakeManager();
    manager->SetBorderRight(40);
    const float range = 30.8978f - HALF_WIDTH_16_9;

    manager->ResetPosition();
    manager->SetPositionX(100);
    manager->SetPositionX(20);
    manager->SetPosition(50, 1);
    // The fraction is (x - minX) / (maxX - minX), so 20 gives 10.898 / 21.796 = 0.5. SetPosition
    // does not clamp, and 50 gives about 1.88: listeners can receive values above 1.
    const std::vector<float> expected = {0, 1, (20 - HALF_WIDTH_16_9) / range, (50 - HALF_WIDTH_16_9) / range};

    ASSERT_EQ(listener.fractions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(listener.fractions[i], expected[i], TOLERANCE) << i;
        EXPECT_EQ(listener.senders[i], manager) << i;
    }
    EXPECT_FLOAT_EQ(manager->GetPosition().x, 50);
}

TEST_F(CameraManagerTest, WithoutAMainCameraItLogsOneErrorAndIgnoresMoves) {
    Engine::GameObject::Create("NotMain")->AddComponent<Engine::Camera>();
    // Capturing starts before Instance(), the call during which the error is logged.
    Engine::LogCapture log;
    CameraManager* manager = CameraManager::Instance();
    manager->Bind(GameEvent::CAMERA_POS_CHANGED, EventObjectHandler(&listener, &MoveListener::OnMoved));

    auto errors = std::count_if(log.Entries().begin(), log.Entries().end(), [](const Engine::LogEntry& entry) {
        return entry.level == Engine::LogLevel::Error && entry.message == "请设置主相机对象";
    });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_FALSE(manager->camera);
    // The view is measured from the screen, so its size is known even without a camera.
    EXPECT_NEAR(manager->wSize, HALF_WIDTH_16_9, TOLERANCE);

    manager->ResetPosition();
    manager->SetPositionX(20);
    EXPECT_TRUE(listener.fractions.empty());
    EXPECT_EQ(manager->GetPosition(), Engine::Vector3{});
}

TEST_F(CameraManagerTest, IgnoresMovesOnceItsCameraIsDestroyed) {
    CameraManager* manager = MakeManager();
    // The object is gone at once, without a frame in between, so the very next move has to notice
    // it.
    Engine::DestroyImmediate(manager->camera->GetGameObject());
    manager->ResetPosition();
    EXPECT_TRUE(listener.fractions.empty());
    EXPECT_EQ(manager->GetPosition(), Engine::Vector3{});
}

}  // namespace
