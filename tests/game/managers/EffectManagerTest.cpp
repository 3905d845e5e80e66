/*
 * Checks that EffectManager shows a pooled effect at a position for a given time and then hands it
 * back to the pool. The fixture registers the effect's template with GamePoolManager first, since
 * ShowEffect finds its instance by the path used there. Time moves only when a test runs the
 * runner, so the end of a life can be bracketed by steps before and after it.
 */
#include "game/managers/EffectManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/PathConst.h"
#include "game/managers/GamePoolManager.h"
#include "tests/support/GameTest.h"

namespace {

using Engine::Transform;
using Engine::Vector3;
using Game::Manager::EffectManager;
using Game::Manager::GamePoolManager;
using Json = nlohmann::ordered_json;

// A quarter is exact in binary floating point, so repeated steps add up without drift.
constexpr float STEP = 0.25f;
const std::string EXPLODE = std::string(Game::Const::PathConst::EFFECT) + Game::Const::EffectConst::EXPLODE_1;

class EffectManagerTest : public TestSupport::GameTest {
protected:
    EffectManagerTest() {
        auto source = std::make_shared<Engine::Template>("Explode", Json{{"name", "Explode"}},
                                                         std::map<std::string, std::shared_ptr<Engine::Asset>>{});
        // One instance is made in advance and up to three can exist, enough for two overlapping
        // effects to get separate instances.
        pools->InitTemplatePool(EXPLODE, source, 1, 3, 3, 1);
    }
    bool IsShown(const Transform* effect) const {
        // Both halves matter: an instance must be out of the pool and also switched on to count as
        // shown.
        return pools->objectPool->IsSpawned(effect->GetGameObject()) && effect->GetGameObject()->IsActiveSelf();
    }

    GamePoolManager* pools = GamePoolManager::Instance();
    EffectManager* effects = EffectManager::Instance();
};

TEST_F(EffectManagerTest, ShowsAnEffectAtThePositionAtFullScaleForItsLife) {
    struct Case {
        Vector3 position;
        float lifeTime;
    };
    const Case cases[] = {{{1, 0.4f, -0.0004f}, 1}, {{-3, 2, 0}, 3}, {{0, 0, 0}, 0.5f}};
    for (const Case& c : cases) {
        Transform* effect = effects->ShowEffect(EXPLODE, c.position, c.lifeTime);
        ASSERT_NE(effect, nullptr) << c.lifeTime;
        EXPECT_EQ(effect->GetPosition(), c.position) << c.lifeTime;
        EXPECT_EQ(effect->GetLocalScale(), (Vector3{1, 1, 1})) << c.lifeTime;
        // A later user may rescale it; the next showing starts at full scale again.
        effect->SetLocalScale({2, 2, 1});

        // Stops one step short of the end, then goes one step past it, so the exact frame of the
        // return is not pinned. For a life of 0.5 the effect is seen at 0.25 and must be gone at
        // 0.75.
        Runner().RunFor(c.lifeTime - STEP, STEP);
        EXPECT_TRUE(IsShown(effect)) << c.lifeTime;
        Runner().RunFor(2 * STEP, STEP);
        EXPECT_FALSE(IsShown(effect)) << c.lifeTime;
        EXPECT_EQ(effect->GetParent(), pools->poolRoot.Get()) << c.lifeTime;
    }
}

TEST_F(EffectManagerTest, OverlappingEffectsEachKeepTheirOwnLife) {
    Transform* first = effects->ShowEffect(EXPLODE, {0, 0, 0}, 1);
    Runner().RunFor(0.5f, STEP);
    Transform* second = effects->ShowEffect(EXPLODE, {1, 0, 0}, 1);
    ASSERT_NE(second, first);

    // The clock is now at 1.25: the first effect ended at 1, the second started at 0.5 and lasts
    // until 1.5. The next run reaches 1.75, past both.
    Runner().RunFor(0.75f, STEP);
    EXPECT_FALSE(IsShown(first));
    EXPECT_TRUE(IsShown(second));
    Runner().RunFor(0.5f, STEP);
    EXPECT_FALSE(IsShown(second));
}

TEST_F(EffectManagerTest, AnUnregisteredPathShowsNothing) {
    Engine::LogCapture log;
    int waiting = pools->objectPool->CountDespawned(EXPLODE);
    std::string unknown = std::string(Game::Const::PathConst::EFFECT) + "efc_unknown";

    EXPECT_EQ(effects->ShowEffect(unknown, {1, 2, 3}, 1), nullptr);
    // The counts show that the failed call did not take an instance from the pool of another path.
    EXPECT_EQ(pools->objectPool->CountDespawned(EXPLODE), waiting);
    EXPECT_EQ(pools->objectPool->CountSpawned(EXPLODE), 0);
    EXPECT_TRUE(log.Contains(unknown));
}

}  // namespace
