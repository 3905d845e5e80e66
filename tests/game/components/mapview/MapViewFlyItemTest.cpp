/*
 * Checks a flyer that moves diagonally inside a box, turning at its edges. The start is sampled
 * over many seeds, and the turns are tried by writing position and direction into a started flyer.
 * Each turn is followed for one more frame to see that the new direction is kept.
 */
#include "game/components/mapview/MapViewFlyItem.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameTest.h"

namespace {

using BasicScript::Component::MapViewFlyItem;

constexpr float TOLERANCE = 1e-3f;

class MapViewFlyItemTest : public TestSupport::GameTest {
protected:
    MapViewFlyItem* MakeFlyer() {
        Engine::GameObject* flyer = UiTest::MakeRect("Plane", UiTest::MakeCanvas(), {0, 0}, {100, 50});
        return flyer->AddComponent<MapViewFlyItem>();
    }

    static Engine::Vector2 Anchored(const MapViewFlyItem& flyer) {
        return Engine::RectTransform::Of(*flyer.GetGameObject())->GetAnchoredPosition();
    }
};

TEST_F(MapViewFlyItemTest, StartsSomewhereInItsBoxFacingEitherWayAndGoingDown) {
    std::set<bool> directions;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::SeedMain(seed);
        MapViewFlyItem* flyer = MakeFlyer();
        // A frame of no length starts the flyer without moving it, so the drawn position can be
        // read as it is.
        Runner().Frame(0);
        const Engine::Vector2 at = Anchored(*flyer);
        EXPECT_GE(at.x, -1350);
        EXPECT_LE(at.x, 200);
        EXPECT_GE(at.y, 1400);
        EXPECT_LE(at.y, 1440);
        EXPECT_FALSE(flyer->isUp);
        // Unmirrored the flyer belongs to leftward flight, so flying right needs an x scale of -1.
        EXPECT_EQ(flyer->GetTransform()->GetLocalScale().x, flyer->isMoveRight ? -1 : 1) << seed;
        directions.insert(flyer->isMoveRight);
    }
    EXPECT_EQ(directions.size(), 2u);
}

TEST_F(MapViewFlyItemTest, TurnsAtEachEdgeMirroringOnlyWhenItsXTurns) {
    // The state written before a frame, followed by the position and directions expected after it.
    struct Case {
        float x;
        bool right;
        float y;
        bool up;
        float expectedX;
        bool expectedRight;
        float expectedY;
        bool expectedUp;
    };
    // Frames of 0.25 s: 20 units along x, 5 along y.
    const Case cases[] = {
        {100, true, 1420, false, 120, true, 1415, false},    {190, true, 1420, true, 200, false, 1425, true},
        {-1340, false, 1420, true, -1350, true, 1425, true}, {0, false, 1402, false, -20, false, 1400, true},
        {0, true, 1438, true, 20, true, 1440, false},
    };
    // A step over an edge is held at the edge and turns that axis only: 190 + 20 stops at 200 and
    // goes left, and 1402 - 5 stops at 1400 and goes up.
    for (const Case& c : cases) {
        MapViewFlyItem* flyer = MakeFlyer();
        Runner().Frame(0);
        flyer->curX = c.x;
        flyer->isMoveRight = c.right;
        // The start drew its own direction, so the scale has to be brought in line with the one
        // forced here.
        flyer->GetTransform()->SetLocalScale({c.right ? -1.0f : 1.0f, 1, 1});
        flyer->curY = c.y;
        flyer->isUp = c.up;
        Runner().Frame(0.25f);
        EXPECT_NEAR(Anchored(*flyer).x, c.expectedX, TOLERANCE) << c.x;
        EXPECT_NEAR(Anchored(*flyer).y, c.expectedY, TOLERANCE) << c.x;
        EXPECT_EQ(flyer->isMoveRight, c.expectedRight) << c.x;
        EXPECT_EQ(flyer->isUp, c.expectedUp) << c.x;
        EXPECT_EQ(flyer->GetTransform()->GetLocalScale().x, c.expectedRight ? -1 : 1) << c.x;
        Runner().Frame(0.25f);
        // The next step is a full 20 units away from the edge, with nothing carried over from the
        // part that was cut off.
        EXPECT_NEAR(Anchored(*flyer).x, c.expectedX + (c.expectedRight ? 20 : -20), TOLERANCE) << c.x;
        EXPECT_NEAR(Anchored(*flyer).y, c.expectedY + (c.expectedUp ? 5 : -5), TOLERANCE) << c.x;
        Engine::Destroy(flyer->GetGameObject());
    }
}

}  // namespace
