/*
 * Checks a figure's waving hands and blinking eye. The hand angles are first tested as plain
 * functions of the wave timer, then on a built figure over time. The blink is followed frame by
 * frame from its start to the next countdown.
 */
#include "game/components/mapview/MapViewCharacter.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::Component::MapViewCharacter;

constexpr float TOLERANCE = 1e-4f;

// Local rotations read back in [0, 360); small swings read better signed.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class MapViewCharacterTest : public TestSupport::GameTest {
protected:
    MapViewCharacter* MakeFigure() {
        Engine::GameObject* figure = Engine::GameObject::Create("Figure");
        Engine::GameObject::Create("LeftHand", figure->GetTransform());
        Engine::Transform* right = Engine::GameObject::Create("RightHand", figure->GetTransform())->GetTransform();
        // Mirrored and stretched on purpose: starting must turn x into 1 and leave y at 2.
        right->SetLocalScale({-1, 2, 1});
        Engine::GameObject::Create("Eye", figure->GetTransform());
        return figure->AddComponent<MapViewCharacter>();
    }
};

TEST_F(MapViewCharacterTest, HandAnglesFollowTheWaveRisingThenFalling) {
    struct Case {
        float timer;
        float left;
        float right;
    };
    // The left hand rises from -2 to 2 in the first half second and falls back in the second, the
    // right one from -9 to 9. At 0.9 the left hand is at 2 - 8 * 0.4 = -1.2.
    const Case cases[] = {{0, -2, -9}, {0.25f, 0, 0}, {0.5f, 2, 9}, {0.75f, 0, 0}, {0.9f, -1.2f, -5.4f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(MapViewCharacter::LeftHandAngle(c.timer), c.left, TOLERANCE) << c.timer;
        EXPECT_NEAR(MapViewCharacter::RightHandAngle(c.timer), c.right, TOLERANCE) << c.timer;
    }
}

TEST_F(MapViewCharacterTest, TheHandsWaveOnceASecondAndTheRightHandStartsUnmirrored) {
    MapViewCharacter* figure = MakeFigure();
    struct Step {
        int frames;
        float left;
        float right;
    };
    // Frames of 0.125 s; the wave wraps after a second.
    const Step steps[] = {{2, 0, 0}, {2, 2, 9}, {2, 0, 0}, {3, -1, -4.5f}};
    // The checks fall at 0.25, 0.5, 0.75 and 1.125 s. The last one wraps to 0.125, where the left
    // hand is at -2 + 8 * 0.125 = -1.
    for (const Step& step : steps) {
        Frames(step.frames, 0.125f);
        EXPECT_NEAR(Signed(figure->leftHand->GetLocalRotationZ()), step.left, TOLERANCE) << figure->animTimer;
        EXPECT_NEAR(Signed(figure->rightHand->GetLocalRotationZ()), step.right, TOLERANCE) << figure->animTimer;
    }
    EXPECT_EQ(figure->rightHand->GetLocalScale(), (Engine::Vector3{1, 2, 1}));
}

TEST_F(MapViewCharacterTest, TheFirstBlinkStartsAtOnceAndTheNextAfterThreeOrFourSeconds) {
    MapViewCharacter* figure = MakeFigure();
    Runner().Frame(0.05f);
    EXPECT_TRUE(figure->isBlink);
    // The frame above only begins the blink. These four take it through its quarters, 0.2 s in
    // all.
    const float scales[] = {0.55f, 0.1f, 0.55f, 1};
    for (float scale : scales) {
        Runner().Frame(0.05f);
        EXPECT_NEAR(figure->eye->GetLocalScale().y, scale, TOLERANCE);
    }
    EXPECT_FALSE(figure->isBlink);
    // The countdown is drawn in the frame that ends the blink and is still whole there.
    EXPECT_TRUE(figure->blinkTimer == 3 || figure->blinkTimer == 4) << figure->blinkTimer;
}

}  // namespace
