/*
 * Builds two roads with a hidden template car, lets the manager fill them, and checks the first
 * cars, the spawn rule, the five-car limit, the removal of cars past the end and the turning of
 * tyres. MakeRoads comes first, since the other helpers work on the manager it stores. StopAllCars
 * and StampTimers then hold the scene still, so that a single frame changes just what a test is
 * about. Spawning follows real time and driving follows game time, which is why some frames are
 * given two durations.
 */
#include "game/components/mapview/MapViewCar.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/components/mapview/MapViewCarManager.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::MapViewCar;
using BasicScript::Component::MapViewCarManager;

namespace {

// A power of two, so distances such as 100 * STEP = 12.5 carry no rounding.
constexpr float STEP = 0.125f;

// Shortest way round the circle: 359 and 1 differ by 358, which gives 2. Needed because a negative
// turn may read back as its positive equivalent.
float AngleDistance(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360 - d);
}

// A seed whose first draw of 0..99 is the given value.
uint64_t SeedDrawing(int value) {
    // The search has no upper bound, so the value must lie in 0..99 or the loop never ends.
    for (uint64_t seed = 1;; ++seed) {
        if (Engine::Random(seed).RangeInclusive(0, 99) == value) return seed;
    }
}

// A null parent makes a root node. The nodes are Rect ones because car positions are read through
// RectTransform.
Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent) {
    return Engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr, Engine::TransformKind::Rect);
}

class MapViewCarTest : public TestSupport::GameTest {
protected:
    // "Cars" with a hidden template "Car1" (two tyres, one of them inside its body) and the two roads.
    MapViewCarManager* MakeRoads(uint64_t seed = 1) {
        // Seeded before the manager exists, so that the number of cars, their places and their
        // speeds repeat for a given seed.
        Engine::Random::SeedMain(seed);
        cars = Node("Cars", nullptr);
        Engine::GameObject* car = Node("Car1", cars);
        Node("Tyre1", car);
        Node("FrontTyre", Node("Body", car));
        car->SetActive(false);
        for (const char* road : {"Top", "Bottom"}) {
            Engine::GameObject* lane = Node(road, cars);
            Node("Up", lane);
            Node("Down", lane);
        }
        manager = cars->AddComponent<MapViewCarManager>();
        // The manager starts in the first frame, its first cars in the second.
        Runner().RunFrames(2, STEP);
        return manager;
    }

    // Returns the manager's own list, not a copy, so resizing it in a test changes what the
    // manager sees on that road.
    std::vector<Engine::Ref<MapViewCar>>& Lane(bool top) const { return top ? manager->topCars : manager->bottomCars; }

    // With speed 0 no car can reach an end, which keeps the counts from falling during a test.
    void StopAllCars() const {
        for (bool top : {true, false}) {
            for (const auto& car : Lane(top)) car->speed = 0;
        }
    }

    // Restarts the five-second wait on both roads, so an ordinary frame after it adds no car.
    void StampTimers() const {
        manager->createTopCarTimer = Engine::Time::GetRealtimeSinceStartup();
        manager->createBottomCarTimer = manager->createTopCarTimer;
    }

    Engine::GameObject* cars = nullptr;
    MapViewCarManager* manager = nullptr;
};

TEST_F(MapViewCarTest, StartPutsTwoToFourCarsOnEachRoad) {
    for (uint64_t seed : {1u, 8u, 77u, 500u}) {
        SCOPED_TRACE(seed);
        MakeRoads(seed);
        ASSERT_EQ(manager->cars.size(), 1u);
        EXPECT_FALSE(manager->cars[0]->GetGameObject()->IsActiveSelf());
        // Both stamps date from the first of the two frames MakeRoads runs, one STEP before now.
        EXPECT_FLOAT_EQ(manager->createTopCarTimer, Engine::Time::GetRealtimeSinceStartup() - STEP);
        EXPECT_FLOAT_EQ(manager->createBottomCarTimer, manager->createTopCarTimer);
        for (bool top : {true, false}) {
            SCOPED_TRACE(top);
            Engine::Transform* lane = cars->GetTransform()->Find(top ? "Top" : "Bottom");
            EXPECT_EQ(top ? manager->top : manager->bottom, lane);
            ASSERT_GE(Lane(top).size(), 2u);
            ASSERT_LE(Lane(top).size(), 4u);
            for (const auto& car : Lane(top)) {
                ASSERT_TRUE(car);
                EXPECT_TRUE(car->GetGameObject()->IsActiveSelf());
                EXPECT_EQ(car->GetTransform()->GetParent(), lane->Find(car->isUp ? "Up" : "Down"));
                // The four lanes have fixed heights: 900 and 855 on the top road, 586 and 550 on
                // the bottom one.
                const float y = top ? (car->isUp ? 900 : 855) : (car->isUp ? 586 : 550);
                EXPECT_FLOAT_EQ(Engine::RectTransform::Of(*car->GetGameObject())->GetAnchoredPosition().y, y);
                EXPECT_GE(car->curX, -1370);
                EXPECT_LE(car->curX, 1370);
                EXPECT_EQ(car->moveRight, !top);
                // Top cars drive left unmirrored, and bottom cars drive right with x mirrored.
                EXPECT_EQ(car->GetTransform()->GetLocalScale().x, top ? 1 : -1);
                EXPECT_GE(car->speed, 70);
                EXPECT_LE(car->speed, 139);
                // Speeds are whole numbers from 70 to 139.
                EXPECT_EQ(car->speed, std::floor(car->speed));
                EXPECT_EQ(car->tyres.size(), 2u);
            }
        }
        Engine::Destroy(cars);
        Runner().Frame(STEP);
    }
}

TEST_F(MapViewCarTest, TheRoadsUnderTheManagerReplaceTheOnesItWasGiven) {
    Engine::GameObject* elsewhere = Node("CarTop", nullptr);
    Node("Up", elsewhere);
    Node("Down", elsewhere);
    cars = Node("Cars", nullptr);
    Node("Car1", cars);
    Node("Top", cars);
    manager = cars->AddComponent<MapViewCarManager>();
    manager->top = elsewhere->GetTransform();
    Runner().Frame(STEP);
    EXPECT_EQ(manager->top, cars->GetTransform()->Find("Top"));
    // There is no "Bottom" child and none was assigned, so the road stays empty and its list gets
    // no cars.
    EXPECT_FALSE(manager->bottom);
    EXPECT_EQ(elsewhere->GetTransform()->Find("Up")->GetChildCount(), 0);
    EXPECT_TRUE(manager->bottomCars.empty());
}

// One frame on one road: how much real time it takes, how many cars are there before it, which
// number is drawn first, and whether a car is added and the timer restarted.
struct SpawnCase {
    bool top;
    float realSeconds;
    size_t carsOnRoad;
    int draw;
    bool added;
    bool stamped;
};

class MapViewCarSpawnTest : public MapViewCarTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(MapViewCarSpawnTest, ARoadGetsACarOnlyAfterFiveSecondsWithRoomAndALuckyDraw) {
    const SpawnCase& c = GetParam();
    MakeRoads();
    StopAllCars();
    // The other road is full, so only this road draws.
    Lane(!c.top).resize(MapViewCarManager::TOP_MAX_CAR_NUM, Lane(!c.top).front());
    // Trims the list or repeats its first car until the count fits. Only the length matters to the
    // rule, so repeated references will do.
    Lane(c.top).resize(c.carsOnRoad, Lane(c.top).front());
    StampTimers();
    const float before = Engine::Time::GetRealtimeSinceStartup();
    // Seeded last, right before the frame, so the chosen value is the first number drawn in it.
    Engine::Random::SeedMain(SeedDrawing(c.draw));

    // The game moves on by one STEP while the real clock, which the spawn timers follow, jumps by
    // the case's seconds.
    Runner().Frame(STEP, c.realSeconds);
    ASSERT_EQ(Lane(c.top).size(), c.carsOnRoad + (c.added ? 1 : 0));
    const float timer = c.top ? manager->createTopCarTimer : manager->createBottomCarTimer;
    // Once the wait is over the timer restarts even if no car was added, so a failed draw or a
    // full road costs another full wait.
    EXPECT_FLOAT_EQ(timer, c.stamped ? Engine::Time::GetRealtimeSinceStartup() : before);
    if (!c.added) return;
    const MapViewCar& car = *Lane(c.top).back();
    // A new car stands exactly at the end it drives away from, not having moved yet.
    EXPECT_EQ(car.curX, c.top ? 1370 : -1370);
    EXPECT_EQ(car.moveRight, !c.top);
}

// Exactly 5 seconds is still too early, while 5.125 is enough. With four cars on the top road a
// draw of 31 adds a fifth and 30 does not. A road with five cars gets none even on a draw of 99.
INSTANTIATE_TEST_SUITE_P(
    MapViewCarSpawnRule, MapViewCarSpawnTest,
    ::testing::Values(SpawnCase{true, 4.9f, 4, 99, false, false}, SpawnCase{true, 5.0f, 4, 99, false, false},
                      SpawnCase{true, 5.125f, 4, 31, true, true}, SpawnCase{true, 5.125f, 4, 30, false, true},
                      SpawnCase{true, 5.125f, 5, 99, false, true}, SpawnCase{false, 5.125f, 3, 99, true, true},
                      SpawnCase{false, 5.125f, 4, 0, false, true}, SpawnCase{false, 9.0f, 5, 99, false, true}));

TEST_F(MapViewCarTest, ARoadNeverHoldsMoreThanFiveCars) {
    MakeRoads(3);
    StopAllCars();
    for (int frame = 0; frame < 60; ++frame) {
        const size_t top = manager->topCars.size();
        const size_t bottom = manager->bottomCars.size();
        // Six real seconds a frame let both roads try each time, and a try adds at most one car.
        // The sixty frames make only one second of game time, so a new car covers at most 139 of
        // the 2740 units and cannot leave.
        Runner().Frame(1.0f / 60, 6);
        EXPECT_LE(manager->topCars.size(), std::min<size_t>(top + 1, 5)) << frame;
        EXPECT_LE(manager->bottomCars.size(), std::min<size_t>(bottom + 1, 5)) << frame;
    }
    EXPECT_EQ(manager->topCars.size(), 5u);
    EXPECT_EQ(manager->bottomCars.size(), 5u);
}

TEST_F(MapViewCarTest, ACarPastItsEndIsDestroyedAndLeavesItsRoad) {
    for (bool top : {true, false}) {
        SCOPED_TRACE(top);
        MakeRoads();
        StopAllCars();
        StampTimers();
        // Copied out of the list, because the list's own entry goes away when the car leaves.
        const Engine::Ref<MapViewCar> leaving = Lane(top).front();
        const Engine::Ref<Engine::GameObject> object = leaving->GetGameObject();
        const size_t count = Lane(top).size();
        // A step of 12.5 units carries the car from 1369 to 1381.5, or the mirror of that on top,
        // past the end at 1370.
        leaving->curX = top ? -1369 : 1369;
        leaving->speed = 100;

        Runner().Frame(STEP);
        EXPECT_FALSE(object);
        EXPECT_EQ(Lane(top).size(), count - 1);
        // The entry must be taken out of the list, not left behind as a dead reference.
        for (const auto& car : Lane(top)) EXPECT_TRUE(car);
        Engine::Destroy(cars);
        Runner().Frame(STEP);
    }
}

TEST_F(MapViewCarTest, TyresTurnWithTheSpeedForwardsOnTopAndBackwardsBelow) {
    MakeRoads();
    StopAllCars();
    StampTimers();
    for (bool top : {true, false}) {
        MapViewCar& car = *Lane(top).front();
        car.speed = 100;
        car.curX = 0;
        car.angle = 0;
    }
    Runner().Frame(STEP);
    for (bool top : {true, false}) {
        SCOPED_TRACE(top);
        const MapViewCar& car = *Lane(top).front();
        // Three degrees for each unit driven: 12.5 units give 37.5. The stored angle is positive
        // on both roads, and only the turn applied to the bottom tyres is negated.
        EXPECT_FLOAT_EQ(car.angle, 3 * 100 * STEP);
        EXPECT_FLOAT_EQ(car.curX, top ? -100 * STEP : 100 * STEP);
        for (const auto& tyre : car.tyres) {
            EXPECT_LT(AngleDistance(tyre->GetLocalRotationZ(), top ? car.angle : -car.angle), 1e-3f)
                << tyre->GetGameObject()->GetName();
        }
        // The body holds one of the tyres but is not a tyre itself, so it must stay level.
        EXPECT_EQ(car.GetTransform()->Find("Body")->GetLocalRotationZ(), 0);
    }
}

}  // namespace
