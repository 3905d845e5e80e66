/*
 * Checks a single cat's wobble, then the manager that gives its cats turns in shuffled rounds.
 * Time advances in fixed frames, and NextTurn runs exactly one interval and reports which cat
 * began in its last frame. The index it returns is the cat's place in the fixture's list, which
 * matches the order of adding to the manager.
 */
#include "game/components/mapview/MapViewCat.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/components/mapview/MapViewCatManager.h"
#include "tests/support/GameTest.h"

using BasicScript::Component::MapViewCat;
using BasicScript::Component::MapViewCatManager;

namespace {

// Exact in binary, so 24 frames make exactly the 3 s between wobbles.
constexpr float STEP = 0.125f;
constexpr int FRAMES_PER_TURN = 24;

// Turns a reading above 180 into a negative angle, so 354 becomes -6.
float SignedAngle(const MapViewCat& cat) {
    const float z = cat.GetTransform()->GetLocalRotationZ();
    return z > 180 ? z - 360 : z;
}

class MapViewCatTest : public TestSupport::GameTest {
protected:
    MapViewCatManager* MakeManager(int catCount) {
        manager = Engine::GameObject::Create("MapView")->AddComponent<MapViewCatManager>();
        for (int i = 0; i < catCount; ++i) {
            cats.push_back(Engine::GameObject::Create("Cat" + std::to_string(i))->AddComponent<MapViewCat>());
            manager->AddCat(cats.back());
        }
        return manager;
    }

    // The cat whose wobble began in the last frame, or -1.
    int JustStarted() const {
        // A wobble lasts 2 s and turns are 3 s apart, so the previous cat is at rest again and at
        // most one may be moving.
        int started = -1;
        for (int i = 0; i < static_cast<int>(cats.size()); ++i) {
            if (!cats[i]->isPlayAnim) continue;
            EXPECT_EQ(started, -1) << "two cats wobble at once";
            EXPECT_FLOAT_EQ(cats[i]->animTimer, STEP);
            started = i;
        }
        return started;
    }

    int NextTurn() {
        // All but the last frame of the interval must pass without a start, which catches a turn
        // that comes early.
        Runner().RunFrames(FRAMES_PER_TURN - 1, STEP);
        EXPECT_EQ(JustStarted(), -1);
        Runner().Frame(STEP);
        return JustStarted();
    }

    MapViewCatManager* manager = nullptr;
    std::vector<MapViewCat*> cats;
};

TEST_F(MapViewCatTest, AWobbleSwingsSixDegreesEachWayForTwoSeconds) {
    auto* cat = Engine::GameObject::Create("Cat1")->AddComponent<MapViewCat>();
    cat->PlayAnim();
    // The angle is 6 * sin(pi * t), read at 0.125, 0.5, 1 and 1.5 s.
    const float expected[] = {6 * std::sin(3.14159265f * STEP), 6, 0, -6};
    const int frames[] = {1, 3, 4, 4};
    for (int i = 0; i < 4; ++i) {
        Runner().RunFrames(frames[i], STEP);
        EXPECT_NEAR(SignedAngle(*cat), expected[i], 1e-3f) << i;
        EXPECT_TRUE(cat->isPlayAnim) << i;
    }
    // These frames complete the 2 s, where the wobble ends and the angle is put back to exactly 0.
    Runner().RunFrames(4, STEP);
    EXPECT_FALSE(cat->isPlayAnim);
    EXPECT_EQ(SignedAngle(*cat), 0);
}

TEST_F(MapViewCatTest, NothingWobblesBeforeTheManagerStarts) {
    MakeManager(3);
    // Twelve seconds end on the very frame where a fourth turn would begin, the one moment
    // JustStarted accepts.
    Runner().RunFrames(4 * FRAMES_PER_TURN, STEP);
    EXPECT_EQ(JustStarted(), -1);
}

TEST_F(MapViewCatTest, EveryCatWobblesOnceInEachRoundOfTheShuffle) {
    for (uint64_t seed : {2u, 31u, 1234u}) {
        SCOPED_TRACE(seed);
        Engine::Random::SeedMain(seed);
        cats.clear();
        MakeManager(4)->StartAnim();
        for (int round = 0; round < 3; ++round) {
            std::set<int> seen;
            for (int turn = 0; turn < 4; ++turn) {
                seen.insert(NextTurn());
            }
            EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << round;
        }
        // The last turn of a round uses up the shuffled list.
        EXPECT_TRUE(manager->catIndexs.empty());
        Engine::Destroy(manager->GetGameObject());
        for (MapViewCat* cat : cats) Engine::Destroy(cat->GetGameObject());
        Runner().Frame(STEP);
    }
}

TEST_F(MapViewCatTest, ASingleCatWobblesEveryThreeSeconds) {
    MakeManager(1)->StartAnim();
    for (int turn = 0; turn < 4; ++turn) EXPECT_EQ(NextTurn(), 0) << turn;
}

TEST_F(MapViewCatTest, AGoneCatIsSkippedWhenItsTurnComes) {
    MakeManager(1)->StartAnim();
    Engine::Destroy(cats[0]->GetGameObject());
    // The pointer is dead once the cat is destroyed. The manager still holds the cat's index and
    // must use it up without a wobble.
    cats.clear();
    Runner().RunFrames(2 * FRAMES_PER_TURN, STEP);
    EXPECT_TRUE(manager->catIndexs.empty());
}

}  // namespace
