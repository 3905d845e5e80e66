/*
 * Checks a steady turn (RotateObject) and a rocking swing (ShakeObject) by running frames and
 * reading the world rotation. Each component sits under a parent already turned by 90 degrees, so
 * setting the local rotation by mistake would show as an error of 90. Angles are brought into a
 * signed range before they are compared.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/components/RotateObject.h"
#include "game/components/ShakeObject.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::RotateObject;
using BasicScript::Component::ShakeObject;

namespace {

constexpr float TOLERANCE = 1e-3f;

// World rotations read back in [0, 360); small swings read better signed.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class SpinObjectsTest : public TestSupport::GameTest {
protected:
    // Under a parent turned 90 degrees, so that world and local rotation differ.
    template <typename Spinner>
    Spinner* MakeSpinner() {
        Engine::GameObject* parent = Engine::GameObject::Create("Wheel");
        parent->GetTransform()->SetLocalRotationZ(90);
        return Engine::GameObject::Create("Spoke", parent->GetTransform())->AddComponent<Spinner>();
    }
};

TEST_F(SpinObjectsTest, RotateTurnsAtItsSpeedLeftOrRightInWorldDegrees) {
    struct Case {
        bool isLeft;
        float speed;
        float expectedAfterTwoSeconds;
    };
    // Two seconds at speed 5 give 10 degrees, counted negative when isLeft is set.
    const Case cases[] = {{false, 5, 10}, {true, 5, -10}, {false, 60, 120}, {true, 45, -90}};
    for (const Case& c : cases) {
        auto* rotate = MakeSpinner<RotateObject>();
        rotate->isLeft = c.isLeft;
        rotate->speed = c.speed;
        Frames(120);
        EXPECT_NEAR(rotate->curRoration, c.expectedAfterTwoSeconds, TOLERANCE) << c.isLeft << " " << c.speed;
        // A turn of -10 reads back as 350, which Signed turns into -10 again.
        EXPECT_NEAR(Signed(rotate->GetTransform()->GetRotationZ()), Signed(c.expectedAfterTwoSeconds), TOLERANCE)
            << c.isLeft << " " << c.speed;
    }
}

TEST_F(SpinObjectsTest, ShakeRocksBetweenPlusAndMinusAFifthOfItsAngle) {
    struct Case {
        float speed;
        float angle;
        int frames;
        float expectedDegrees;
    };
    // The swing is linear and peaks at a fifth of the angle. For speed 1 and angle 30 it is 3
    // after 0.1 s, 6 after 0.2 s, 0 after 0.4 s and -6 after 0.6 s; a second swing then ends at
    // 1.6 s. Speed scales time, so speed 2 reaches 6 after 6 frames, and a negative angle swings
    // the other way first.
    const Case cases[] = {
        {1, 30, 6, 3},  {1, 30, 12, 6}, {1, 30, 24, 0},  {1, 30, 36, -6},  {1, 30, 60, 6},    {1, 30, 84, -6},
        {1, 30, 96, 0}, {2, 30, 6, 6},  {2, 30, 18, -6}, {1, -10, 12, -2}, {0.5f, 30, 24, 6},
    };
    for (const Case& c : cases) {
        auto* shake = MakeSpinner<ShakeObject>();
        shake->speed = c.speed;
        shake->angle = c.angle;
        Frames(c.frames);
        EXPECT_NEAR(Signed(shake->GetTransform()->GetRotationZ()), c.expectedDegrees, TOLERANCE)
            << "speed " << c.speed << " angle " << c.angle << " frames " << c.frames;
        Engine::Destroy(shake->GetGameObject());
    }
}

TEST_F(SpinObjectsTest, ShakeRestsAtZeroAtTheEndOfACycleAndStartsOverAtOnce) {
    auto* shake = MakeSpinner<ShakeObject>();
    // This passes the end of the cycle at 1.6 s. The extra 0.1 s is dropped and the time set to 0.
    Runner().Frame(1.7f);
    EXPECT_EQ(shake->time, 0);
    EXPECT_NEAR(Signed(shake->GetTransform()->GetRotationZ()), 0, TOLERANCE);
    // Gives the same 3 degrees as the first 0.1 s of a new component, so there is no pause between
    // cycles.
    Runner().Frame(0.1f);
    EXPECT_NEAR(Signed(shake->GetTransform()->GetRotationZ()), 3, TOLERANCE);
}

}  // namespace
