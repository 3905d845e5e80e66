/*
 * Puts the scene's camera into a given motion, runs a single frame and checks the speed, the
 * distance moved and the motion left afterwards. The cases write the scene's camera fields
 * directly once the scene is built, so the expected values are those after one update of the
 * case's own frame length.
 */
#include <gtest/gtest.h>

#include "game/managers/CameraManager.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace {

using CameraMoveType = Game::Main::View::Scene::CameraMoveType;

constexpr float START_X = 30;

struct MotionCase {
    const char* name;
    CameraMoveType motion;
    float speed;
    // Distance from START_X to the target. StaticStays sets it to 2 to show that a Static camera
    // ignores a target it has not reached.
    float targetOffset;
    float dt;
    float expectedSpeed;
    float expectedStep;
    CameraMoveType expectedMotion;
};

// gtest prints a parameter through this operator, so a failure shows the case's name instead of
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const MotionCase& c) { return out << c.name; }

class SceneCameraTest : public TestSupport::SceneTouchWorld, public testing::WithParamInterface<MotionCase> {};

TEST_P(SceneCameraTest, OneLatePassMovesTheCameraByItsMotion) {
    const MotionCase c = GetParam();
    BuildTouchScene({Placement("chair", 5, 1)});
    Game::Manager::CameraManager::Instance()->SetPositionX(START_X);
    Scene& scene = *GetScene();
    scene.cameraMoveType = c.motion;
    scene.cameraMoveV = c.speed;
    scene.targetCameraX = START_X + c.targetOffset;

    Frames(1, c.dt);

    EXPECT_NEAR(scene.cameraMoveV, c.expectedSpeed, 1e-4f);
    EXPECT_NEAR(CameraX() - START_X, c.expectedStep, 1e-4f);
    EXPECT_EQ(scene.cameraMoveType, c.expectedMotion);
}

constexpr float FRAME_60 = 1.0f / 60;

// Follow: an offset of 0.3 gives speed 10, and 3 gives 80 either way. In a 1/30 s frame, 10 / 30
// would pass 0.3, so the camera lands on the target and turns Static. Interia: 60 * (1 - 2 / 60) =
// 58; a slow glide also loses 1, as in 60 * (1 - 2 * 0.4) - 1 = 11.
INSTANTIATE_TEST_SUITE_P(
    Motions, SceneCameraTest,
    testing::Values(
        MotionCase{"FollowNear", CameraMoveType::Follow, 0, 0.3f, FRAME_60, 10, 10 * FRAME_60, CameraMoveType::Follow},
        MotionCase{"FollowCapped", CameraMoveType::Follow, 0, 3, FRAME_60, 80, 80 * FRAME_60, CameraMoveType::Follow},
        MotionCase{"FollowLeft", CameraMoveType::Follow, 0, -3, FRAME_60, -80, -80 * FRAME_60, CameraMoveType::Follow},
        MotionCase{"FollowOvershootSnaps", CameraMoveType::Follow, 0, 0.3f, 1.0f / 30, 10, 0.3f,
                   CameraMoveType::Static},
        MotionCase{"FollowOnTarget", CameraMoveType::Follow, 0, 0, FRAME_60, 0, 0, CameraMoveType::Static},
        MotionCase{"GlideDecays", CameraMoveType::Interia, 60, 0, FRAME_60, 58, 58 * FRAME_60, CameraMoveType::Interia},
        MotionCase{"SlowGlideLosesOnePerFrame", CameraMoveType::Interia, 19, 0, FRAME_60, 19 * (1 - 2 * FRAME_60) - 1,
                   (19 * (1 - 2 * FRAME_60) - 1) * FRAME_60, CameraMoveType::Interia},
        MotionCase{"GlideStopsBelowTwo", CameraMoveType::Interia, -2.05f, 0, FRAME_60, 0, 0, CameraMoveType::Static},
        MotionCase{"LongFrameGlides", CameraMoveType::Interia, 60, 0, 0.4f, 11, 11 * 0.4f, CameraMoveType::Interia},
        MotionCase{"FrameOverHalfASecondEndsTheGlide", CameraMoveType::Interia, 60, 0, 0.6f, 0, 0,
                   CameraMoveType::Static},
        MotionCase{"UniformEdgeSpeed", CameraMoveType::Uniform, -10.24f, 0, FRAME_60, -10.24f, -10.24f * FRAME_60,
                   CameraMoveType::Uniform},
        MotionCase{"StaticStays", CameraMoveType::Static, 5, 2, FRAME_60, 5, 0, CameraMoveType::Static}),
    [](const testing::TestParamInfo<MotionCase>& info) { return std::string(info.param.name); });

}  // namespace
