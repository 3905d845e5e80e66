/*
 * Checks a face whose eye blinks after a random countdown and whose light keeps turning. The eye's
 * scale is tested first as a plain function of the blink timer, then on a built face over time.
 * The countdown is shortened by hand so that a whole blink fits into a few frames.
 */
#include "game/components/mapview/MapViewSunMoon.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::Component::MapViewBlinker;
using BasicScript::Component::MapViewSunMoon;

constexpr float TOLERANCE = 1e-4f;

class MapViewSunMoonTest : public TestSupport::GameTest {
protected:
    // Under a parent turned 90 degrees, so that the light's world and local turn differ.
    MapViewSunMoon* MakeFace() {
        Engine::GameObject* sky = Engine::GameObject::Create("Sky");
        sky->GetTransform()->SetLocalRotationZ(90);
        Engine::GameObject* face = Engine::GameObject::Create("Sun", sky->GetTransform());
        Engine::GameObject::Create("Eye", face->GetTransform())->GetTransform()->SetLocalScale({2, 1, 1});
        Engine::GameObject::Create("Light", face->GetTransform());
        return face->AddComponent<MapViewSunMoon>();
    }

    static float EyeY(const MapViewSunMoon& face) { return face.eye->GetLocalScale().y; }
};

TEST_F(MapViewSunMoonTest, TheEyeClosesToATenthByHalfTheBlinkAndOpensAgainInStraightLines) {
    struct Case {
        float timer;
        float scale;
    };
    // From 0 to 0.5 the scale falls by 1.8 per unit of timer, so 0.25 gives 1 - 0.45 = 0.55. The
    // second half mirrors the first.
    const Case cases[] = {{0, 1}, {0.25f, 0.55f}, {0.5f, 0.1f}, {0.75f, 0.55f}, {1, 1}};
    for (const Case& c : cases) EXPECT_NEAR(MapViewBlinker::EyeScale(c.timer), c.scale, TOLERANCE) << c.timer;
}

TEST_F(MapViewSunMoonTest, TheFirstCountdownIsThreeOrFourSecondsEachSeen) {
    std::set<float> waits;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::SeedMain(seed);
        MapViewSunMoon* face = MakeFace();
        // A frame of no length starts the face but takes nothing off the countdown, so its drawn
        // value is still whole.
        Runner().Frame(0);
        EXPECT_FALSE(face->isBlink);
        waits.insert(face->blinkTimer);
    }
    EXPECT_EQ(waits, (std::set<float>{3, 4}));
}

TEST_F(MapViewSunMoonTest, WhenTheCountdownEndsTheEyeBlinksInAFifthOfASecondThenWaitsAgain) {
    MapViewSunMoon* face = MakeFace();
    Runner().Frame(0);
    face->blinkTimer = 0.1f;
    // Two frames use up the 0.1 s countdown with the eye open, and the next four are the quarters
    // of the blink.
    const float scales[] = {1, 1, 0.55f, 0.1f, 0.55f, 1};
    for (float scale : scales) {
        Runner().Frame(0.05f);
        EXPECT_NEAR(EyeY(*face), scale, TOLERANCE);
    }
    EXPECT_FALSE(face->isBlink);
    EXPECT_TRUE(face->blinkTimer == 3 || face->blinkTimer == 4) << face->blinkTimer;
    EXPECT_EQ(face->eye->GetLocalScale().x, 2) << "only the eye's height blinks";
}

TEST_F(MapViewSunMoonTest, TheLightTurnsTenDegreesASecondBackwardsInTheWorld) {
    MapViewSunMoon* face = MakeFace();
    Frames(30, 0.1f);
    // Three seconds make -30 degrees, read back as 330. The parent's 90 degrees must not show in
    // the world turn, which would read 60 if the light merely turned along with its parent.
    EXPECT_NEAR(face->lightTrans->GetRotationZ(), 330, TOLERANCE);
}

}  // namespace
