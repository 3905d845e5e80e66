/*
 * Builds small cable cars on a canvas and steps them through frames of known length, reading back
 * position, wait, pole angle and body position. The car's own fields are set or read directly, so
 * a ride can begin just short of a station. Random waits are covered by reseeding the main
 * generator before each car.
 */
#include "game/components/mapview/MapViewCableCar.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::Component::MapViewCableCar;

constexpr float TOLERANCE = 1e-3f;

class MapViewCableCarTest : public TestSupport::GameTest {
protected:
    // A car at (x, 300) whose pole point hangs 100 units below the pole.
    MapViewCableCar* MakeCar(float x) {
        Engine::GameObject* car = UiTest::MakeRect("CableCar", UiTest::MakeCanvas(), {x, 300}, {200, 200});
        Engine::GameObject* outer = UiTest::MakeRect("Pole1", car, {0, 50}, {10, 10});
        Engine::GameObject* pole = UiTest::MakeRect("Pole2", outer, {0, 0}, {10, 10});
        UiTest::MakeRect("Point", pole, {0, -100}, {1, 1});
        UiTest::MakeRect("Body", car, {0, 0}, {50, 50});
        return car->AddComponent<MapViewCableCar>();
    }

    static Engine::Vector2 Anchored(const MapViewCableCar& car) {
        return Engine::RectTransform::Of(*car.GetGameObject())->GetAnchoredPosition();
    }
};

TEST_F(MapViewCableCarTest, FindsItsPartsAndRidesRightAtFiftyUnitsASecondKeepingItsHeight) {
    MapViewCableCar* car = MakeCar(2000);
    Frames(10, 0.1f);
    ASSERT_TRUE(car->pole && car->polePoint && car->body);
    // The pole that rocks is nested one level deeper, inside Pole1, so the lookup has to reach
    // past the car's direct children.
    EXPECT_EQ(car->pole->GetGameObject()->GetName(), "Pole2");
    EXPECT_NEAR(Anchored(*car).x, 2050, TOLERANCE);
    EXPECT_NEAR(Anchored(*car).y, 300, TOLERANCE);
    EXPECT_FALSE(car->moveLeft);
}

TEST_F(MapViewCableCarTest, AtEachEndItStopsOnTheStationWaitsWholeSecondsAndTurnsBack) {
    struct Case {
        float startX;
        bool moveLeft;
        float station;
        float afterWait;
    };
    // Half a second is 25 units, so 2410 would reach 2435 but is held at 2420, and 1450 would
    // reach 1425 but is held at 1440. After the wait the car makes one full step back, to 2395 or
    // 1465.
    const Case cases[] = {{2410, false, 2420, 2395}, {1450, true, 1440, 1465}};
    for (const Case& c : cases) {
        MapViewCableCar* car = MakeCar(c.startX);
        car->moveLeft = c.moveLeft;
        Runner().Frame(0.5f);
        EXPECT_NEAR(Anchored(*car).x, c.station, TOLERANCE) << c.startX;
        EXPECT_EQ(car->moveLeft, !c.moveLeft) << c.startX;
        // Read in the arrival frame, where no time has yet been taken off the wait, so it is still
        // a whole number.
        const float wait = car->waitTimer;
        ASSERT_TRUE(wait == 2 || wait == 3 || wait == 4) << wait;
        const float poleAngle = car->angle;
        // Half-second frames use up the wait exactly. The car still stands at the station in the
        // last of them and leaves in the next.
        Frames(static_cast<int>(wait * 2), 0.5f);
        EXPECT_NEAR(Anchored(*car).x, c.station, TOLERANCE) << c.startX;
        EXPECT_EQ(car->angle, poleAngle) << "the pole rests while the car waits";
        Runner().Frame(0.5f);
        EXPECT_NEAR(Anchored(*car).x, c.afterWait, TOLERANCE) << c.startX;
    }
}

TEST_F(MapViewCableCarTest, TheWaitIsTwoThreeOrFourSecondsEachSeen) {
    std::set<float> waits;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::SeedMain(seed);
        // One unit short of the station, so the first frame's 5 units already end the ride and
        // draw a wait.
        MapViewCableCar* car = MakeCar(2419);
        Runner().Frame(0.1f);
        waits.insert(car->waitTimer);
    }
    EXPECT_EQ(waits, (std::set<float>{2, 3, 4}));
}

TEST_F(MapViewCableCarTest, ThePoleRocksBetweenZeroAndEightDegreesAndTheBodyHangsFromItsPoint) {
    MapViewCableCar* car = MakeCar(2000);
    // The pole turns 5 degrees a frame and is held at both limits: 5, then 8 instead of 10, 3,
    // then 0 instead of -2, and up again.
    const float expected[] = {5, 8, 3, 0, 5};
    for (float angle : expected) {
        Runner().Frame(0.5f);
        EXPECT_NEAR(car->pole->GetLocalRotationZ(), angle, TOLERANCE);
        const Engine::Vector3 hang = car->polePoint->GetPosition() + MapViewCableCar::BODY_OFFSET;
        const Engine::Vector3 body = car->body->GetPosition();
        EXPECT_NEAR(body.x, hang.x, TOLERANCE) << angle;
        EXPECT_NEAR(body.y, hang.y, TOLERANCE) << angle;
    }
}

}  // namespace
