/*
 * Checks two components that drift along one axis and, once past a limit, come back in at the
 * opposite end with a random position on the other axis. Both run through the same table of cases,
 * with the roles of x and y exchanged. Random values are predicted by a second generator with the
 * same seed, so it has to draw the same values in the same order as the component. The main
 * generator is therefore seeded right before the frames that are checked.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/components/HorizontalMoveObject.h"
#include "game/components/VerticalMoveObject.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::HorizontalMoveObject;
using BasicScript::Component::VerticalMoveObject;

namespace {

constexpr uint64_t SEED = 77;
constexpr float LOW = -5;
constexpr float HIGH = 5;
constexpr float Z = 0.5f;

// One drifter along its own axis; "along" is x for the horizontal one and y for the vertical one.
struct Case {
    const char* name;
    float speed;
    float startAlong;
    // Position on the drift axis after a single frame of 0.2 s.
    float expectedAlong;
    bool reEnters;
};

// At speed 2 a frame covers 0.4. From 4.9 that gives 5.3, above the high end of 5, so the drifter
// is set to exactly -5 and the overshoot is not carried over.
const Case CASES[] = {
    {"drifts forward", 2, 0, 0.4f, false},
    {"drifts backward", -2, 0, -0.4f, false},
    {"leaves above the high end, enters at the low end", 2, 4.9f, LOW, true},
    {"leaves below the low end, enters at the high end", -2, -4.9f, HIGH, true},
};

class MoveObjectTest : public TestSupport::GameTest {
protected:
    template <typename Drifter>
    Drifter* MakeDrifter(Engine::Vector3 start, float speed) {
        Engine::GameObject* object = Engine::GameObject::Create("Cloud");
        object->GetTransform()->SetLocalPosition(start);
        auto* drifter = object->AddComponent<Drifter>();
        drifter->speed = speed;
        // Limits are set on both axes for either component: one pair ends the drift, the other is
        // the range of the random re-entry position.
        drifter->minX = LOW;
        drifter->maxX = HIGH;
        drifter->minY = LOW;
        drifter->maxY = HIGH;
        return drifter;
    }
};

TEST_F(MoveObjectTest, HorizontalDriftsAndReEntersOnTheOtherSideAtARandomHeight) {
    for (const Case& c : CASES) {
        auto* drifter = MakeDrifter<HorizontalMoveObject>({c.startAlong, 1, Z}, c.speed);
        Engine::Random::SeedMain(SEED);
        Engine::Random probe(SEED);
        Runner().Frame(0.2f);
        // A value is expected from the generator only on re-entry; otherwise the cross axis keeps
        // its starting 1.
        float expectedY = c.reEnters ? probe.RangeInclusive(LOW, HIGH) : 1;
        EXPECT_NEAR(drifter->curX, c.expectedAlong, 1e-5f) << c.name;
        EXPECT_EQ(drifter->curY, expectedY) << c.name;
        Engine::Vector3 position = drifter->GetTransform()->GetLocalPosition();
        EXPECT_EQ(position, (Engine::Vector3{drifter->curX, expectedY, Z})) << c.name;
        Engine::Destroy(drifter->GetGameObject());
    }
}

TEST_F(MoveObjectTest, VerticalDriftsAndReEntersAtTheOtherEndAtARandomX) {
    for (const Case& c : CASES) {
        auto* drifter = MakeDrifter<VerticalMoveObject>({1, c.startAlong, Z}, c.speed);
        Engine::Random::SeedMain(SEED);
        Engine::Random probe(SEED);
        Runner().Frame(0.2f);
        float expectedX = c.reEnters ? probe.RangeInclusive(LOW, HIGH) : 1;
        EXPECT_NEAR(drifter->curY, c.expectedAlong, 1e-5f) << c.name;
        EXPECT_EQ(drifter->curX, expectedX) << c.name;
        Engine::Vector3 position = drifter->GetTransform()->GetLocalPosition();
        EXPECT_EQ(position, (Engine::Vector3{expectedX, drifter->curY, Z})) << c.name;
        Engine::Destroy(drifter->GetGameObject());
    }
}

TEST_F(MoveObjectTest, ARandomSpeedIsDrawnAtTheStartAndAgainAtEachReEntry) {
    auto* drifter = MakeDrifter<HorizontalMoveObject>({4, 0, 0}, 0);
    drifter->randomSpeed = true;
    drifter->minSpeed = 10;
    drifter->maxSpeed = 20;
    Engine::Random::SeedMain(SEED);
    Engine::Random probe(SEED);
    // The order of these three draws is part of the check: the starting speed, then the entry
    // height, then the new speed.
    float firstSpeed = probe.RangeInclusive(10.0f, 20.0f);
    float entryY = probe.RangeInclusive(LOW, HIGH);
    float secondSpeed = probe.RangeInclusive(10.0f, 20.0f);

    // At a speed between 10 and 20 this short frame adds 0.1 to 0.2 to the starting 4, which stays
    // below the limit and shows the first speed alone.
    Runner().Frame(0.01f);
    EXPECT_EQ(drifter->speed, firstSpeed);
    EXPECT_NEAR(drifter->curX, 4 + firstSpeed * 0.01f, 1e-5f);
    // Now at least 2 is added to at least 4.1, so the limit of 5 is passed whatever speed was
    // drawn.
    Runner().Frame(0.2f);
    EXPECT_EQ(drifter->curX, LOW);
    EXPECT_EQ(drifter->curY, entryY);
    EXPECT_EQ(drifter->speed, secondSpeed);
}

TEST_F(MoveObjectTest, AFixedSpeedStaysAcrossReEntries) {
    auto* drifter = MakeDrifter<VerticalMoveObject>({0, 4.9f, 0}, 3);
    // A speed range is given but randomSpeed is not switched on, so the range must have no effect.
    // The frame goes from 4.9 to 5.2 and forces a re-entry.
    drifter->minSpeed = 10;
    drifter->maxSpeed = 20;
    Runner().Frame(0.1f);
    EXPECT_EQ(drifter->curY, LOW);
    EXPECT_EQ(drifter->speed, 3);
}

}  // namespace
