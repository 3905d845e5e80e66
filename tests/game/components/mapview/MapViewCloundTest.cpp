/*
 * Checks a cloud's random start, its drift to the left and its return from the right edge.
 * Expected values come from a second generator with the same seed, which must draw in the same
 * order as the cloud does.
 */
#include "game/components/mapview/MapViewClound.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::MapViewClound;

namespace {

constexpr float STEP = 0.125f;

class MapViewCloundTest : public TestSupport::GameTest {
protected:
    MapViewClound* MakeCloud() {
        cloud = Engine::GameObject::Create("Clound1", nullptr, Engine::TransformKind::Rect);
        return cloud->AddComponent<MapViewClound>();
    }

    Engine::Vector2 Position() const { return Engine::RectTransform::Of(*cloud)->GetAnchoredPosition(); }

    Engine::GameObject* cloud = nullptr;
};

TEST_F(MapViewCloundTest, StartsAnywhereAndDriftsLeftAtAWholeSpeed) {
    for (uint64_t seed : {1u, 42u, 977u}) {
        SCOPED_TRACE(seed);
        Engine::Random::SeedMain(seed);
        Engine::Random probe(seed);
        // The order is height, speed, then x. The integer bounds make the speed a whole number.
        const float y = probe.RangeInclusive(158.0f, 477.0f);
        const int speed = probe.RangeInclusive(20, 39);
        const float x = probe.RangeInclusive(-1400.0f, 1400.0f);
        MapViewClound* clound = MakeCloud();

        // Eight frames are one second, so the cloud ends exactly its speed further left.
        Runner().RunFrames(8, STEP);
        EXPECT_EQ(clound->speed, speed);
        EXPECT_NEAR(Position().x, x - speed * 8 * STEP, 1e-2f);
        EXPECT_FLOAT_EQ(Position().y, y);
        Engine::Destroy(cloud);
    }
}

TEST_F(MapViewCloundTest, PastTheLeftEdgeComesBackFromTheRightAtANewHeightAndSpeed) {
    MapViewClound* clound = MakeCloud();
    // Lets the cloud start first, since its start would overwrite the values set below.
    Runner().Frame(STEP);
    // A step of 2.5 units leads to -1401.5, past the edge at -1400.
    clound->curX = -1399;
    clound->speed = 20;
    Engine::Random::SeedMain(5);
    Engine::Random probe(5);
    const float y = probe.RangeInclusive(158.0f, 477.0f);
    const int speed = probe.RangeInclusive(20, 39);

    Runner().Frame(STEP);
    // Coming back draws only a height and a speed. The x is the right edge itself, and the new
    // speed first counts in the next frame.
    EXPECT_FLOAT_EQ(Position().x, 1400);
    EXPECT_FLOAT_EQ(Position().y, y);
    EXPECT_EQ(clound->speed, speed);
    Runner().Frame(STEP);
    EXPECT_NEAR(Position().x, 1400 - speed * STEP, 1e-3f);
}

}  // namespace
