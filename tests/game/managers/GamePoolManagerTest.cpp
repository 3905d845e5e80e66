/*
 * Checks how GamePoolManager creates its pool root, registers templates by path, and spawns,
 * returns, culls and clears their instances. A path has to be registered with InitTemplatePool
 * before Spawn can give an instance for it; Despawn brings that instance back under the pool root,
 * at once or after a delay. The tests look through the manager into its objectPool to count
 * waiting and spawned instances. Delays and culling advance only through RunFor.
 */
#include "game/managers/GamePoolManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/PathConst.h"
#include "tests/support/GameTest.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Game::Manager::GamePoolManager;
using Json = nlohmann::ordered_json;

const std::string BLINK = std::string(Game::Const::PathConst::EFFECT) + Game::Const::EffectConst::BLINK_1;
const std::string EXPLODE = std::string(Game::Const::PathConst::EFFECT) + Game::Const::EffectConst::EXPLODE_1;

// The smallest usable template: a document holding only a name, and no assets. The name lets a
// test tell which template an instance came from.
std::shared_ptr<Engine::Template> MakeTemplate(const std::string& name) {
    return std::make_shared<Engine::Template>(name, Json{{"name", name}},
                                              std::map<std::string, std::shared_ptr<Engine::Asset>>{});
}

class GamePoolManagerTest : public TestSupport::GameTest {
protected:
    void RunFor(float seconds) { Runner().RunFor(seconds, 0.25f); }
};

TEST_F(GamePoolManagerTest, PutsThePoolRootUnderTheCanvas) {
    // Has to exist before the manager is asked for, because the parent of the pool root is checked
    // straight after that call.
    GameObject* canvas = GameObject::Create("Canvas");
    auto* pools = GamePoolManager::Instance();
    ASSERT_TRUE(pools->poolRoot);
    EXPECT_EQ(pools->poolRoot->GetParent(), canvas->GetTransform());
    ASSERT_TRUE(pools->objectPool);
    EXPECT_EQ(pools->objectPool->GetTransform(), pools->poolRoot.Get());
}

TEST_F(GamePoolManagerTest, WithoutACanvasThePoolRootIsASceneRoot) {
    auto* pools = GamePoolManager::Instance();
    ASSERT_TRUE(pools->poolRoot);
    EXPECT_EQ(pools->poolRoot->GetParent(), nullptr);
}

TEST_F(GamePoolManagerTest, TheFirstRegistrationOfATemplateStays) {
    auto* pools = GamePoolManager::Instance();
    auto blink = MakeTemplate("Blink");
    pools->InitTemplatePool(BLINK, blink, 1, 1, 5, 1);
    // Same path, other template: ignored, so one instance is waiting below and not four.
    pools->InitTemplatePool(BLINK, MakeTemplate("Other"), 4, 8, 5, 1);
    // Other path, same template: ignored too, so a template belongs to the first path it was
    // registered under.
    pools->InitTemplatePool(EXPLODE, blink, 4, 8, 5, 1);

    EXPECT_EQ(pools->objectPool->CountDespawned(BLINK), 1);
    EXPECT_FALSE(pools->objectPool->HasPool(EXPLODE));
    Transform* first = pools->Spawn(BLINK);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetName(), "Blink");
    // Still the first limit of one.
    EXPECT_EQ(pools->Spawn(BLINK), first);
}

TEST_F(GamePoolManagerTest, SpawnsAndReturnsInstancesUnderThePoolRoot) {
    auto* pools = GamePoolManager::Instance();
    pools->InitTemplatePool(BLINK, MakeTemplate("Blink"), 0, 3, 5, 1);
    Transform* instance = pools->Spawn(BLINK);
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->GetGameObject()->IsActiveSelf());
    EXPECT_NE(instance->GetParent(), pools->poolRoot.Get());

    pools->Despawn(instance);
    EXPECT_EQ(instance->GetParent(), pools->poolRoot.Get());
    EXPECT_FALSE(instance->GetGameObject()->IsActiveSelf());
    // The returned instance is used again instead of a new one being made, although the limit of
    // three would allow it.
    EXPECT_EQ(pools->Spawn(BLINK), instance);
}

TEST_F(GamePoolManagerTest, DespawnIgnoresAnAbsentOrForeignObject) {
    auto* pools = GamePoolManager::Instance();
    pools->InitTemplatePool(BLINK, MakeTemplate("Blink"), 0, 3, 5, 1);
    Transform* stranger = GameObject::Create("Stranger")->GetTransform();

    pools->Despawn(nullptr);
    pools->Despawn(nullptr, 1);
    pools->Despawn(stranger);
    pools->Despawn(stranger, 0.5f);
    // Runs past the half second of the delayed call, so that a wrongly scheduled return of the
    // stranger would show up below.
    RunFor(1);

    EXPECT_EQ(stranger->GetParent(), nullptr);
    EXPECT_TRUE(stranger->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pools->poolRoot->GetChildCount(), 0);
}

TEST_F(GamePoolManagerTest, DespawnAfterATimeWaitsThatLong) {
    auto* pools = GamePoolManager::Instance();
    pools->InitTemplatePool(BLINK, MakeTemplate("Blink"), 0, 3, 5, 1);
    Transform* instance = pools->Spawn(BLINK);
    pools->Despawn(instance, 3);

    // Checks at 2.75 and at 3.25 seconds, a step on either side of the three that were asked for.
    RunFor(2.75f);
    EXPECT_TRUE(pools->objectPool->IsSpawned(instance->GetGameObject()));
    RunFor(0.5f);
    EXPECT_FALSE(pools->objectPool->IsSpawned(instance->GetGameObject()));
    EXPECT_EQ(instance->GetParent(), pools->poolRoot.Get());
}

TEST_F(GamePoolManagerTest, TheRegistrationSetsTheLimitAndTheCulling) {
    auto* pools = GamePoolManager::Instance();
    // The numbers are: one instance made in advance, at most four in all, culling down to one
    // waiting, and at most two removed in each pass.
    pools->InitTemplatePool(BLINK, MakeTemplate("Blink"), 1, 4, 1, 2);
    std::vector<Transform*> spawned;
    for (int i = 0; i < 5; ++i) spawned.push_back(pools->Spawn(BLINK));
    // The fifth request exceeds the limit of four, so it gets the instance that has been out the
    // longest.
    EXPECT_EQ(spawned[4], spawned[0]);
    // Starts at 1 because entries 0 and 4 are the same instance, which the line after the loop
    // returns once. That makes four returns for five entries.
    for (int i = 1; i < 4; ++i) pools->Despawn(spawned[i]);
    pools->Despawn(spawned[4]);
    ASSERT_EQ(pools->objectPool->CountDespawned(BLINK), 4);

    // The first pass falls between the two runs, half a second before and half a second after
    // CULL_DELAY. It takes the count from 4 to 2; the second pass removes only one, since one has
    // to stay, and the third removes nothing.
    RunFor(Engine::ObjectPool::CULL_DELAY - 0.5f);
    EXPECT_EQ(pools->objectPool->CountDespawned(BLINK), 4);
    RunFor(1);
    EXPECT_EQ(pools->objectPool->CountDespawned(BLINK), 2);
    RunFor(Engine::ObjectPool::CULL_DELAY);
    EXPECT_EQ(pools->objectPool->CountDespawned(BLINK), 1);
    RunFor(Engine::ObjectPool::CULL_DELAY);
    EXPECT_EQ(pools->objectPool->CountDespawned(BLINK), 1);
}

TEST_F(GamePoolManagerTest, ClearReturnsEverythingThenRemovesEveryPool) {
    auto* pools = GamePoolManager::Instance();
    pools->InitTemplatePool(BLINK, MakeTemplate("Blink"), 2, 5, 5, 1);
    pools->InitTemplatePool(EXPLODE, MakeTemplate("Explode"), 0, 5, 5, 1);
    GameObject* holder = GameObject::Create("Holder");
    // A Ref turns false when its object is destroyed, so it can still be tested after the pools
    // are gone, where a raw pointer could not.
    std::vector<Ref<GameObject>> instances;
    for (const std::string& path : {BLINK, BLINK, EXPLODE, EXPLODE}) {
        Transform* instance = pools->Spawn(path);
        // Moved away from where the pool put it, to show that clearing finds spawned instances
        // under any parent.
        instance->SetParent(holder->GetTransform());
        instances.push_back(instance->GetGameObject());
    }
    // An effect that went with its item before the scene was cleared.
    Engine::Destroy(instances[2].Get());

    pools->ClearPerfabPool();
    // Returned first (under the pool root, inactive), then destroyed with their pools.
    for (size_t i : {0, 1, 3}) {
        EXPECT_EQ(instances[i]->GetTransform()->GetParent(), pools->poolRoot.Get()) << i;
        EXPECT_FALSE(instances[i]->IsActiveSelf()) << i;
        EXPECT_TRUE(instances[i]->IsMarkedForDestroy()) << i;
    }
    // Destruction is only marked at first and completes while the runner advances, which is why
    // the references are tested after this.
    RunFor(0.25f);
    for (const Ref<GameObject>& instance : instances) EXPECT_FALSE(instance);
    EXPECT_EQ(pools->poolRoot->GetChildCount(), 0);
    EXPECT_EQ(pools->Spawn(BLINK), nullptr);

    // Clearing also forgets the registration, so the same path can be registered anew and is not
    // refused as a repeat.
    pools->InitTemplatePool(BLINK, MakeTemplate("Blink"), 1, 5, 5, 1);
    EXPECT_NE(pools->Spawn(BLINK), nullptr);
}

TEST_F(GamePoolManagerTest, OutlivesThePoolObject) {
    auto* pools = GamePoolManager::Instance();
    pools->InitTemplatePool(BLINK, MakeTemplate("Blink"), 1, 5, 5, 1);
    Transform* instance = pools->Spawn(BLINK);
    pools->Despawn(instance, 1);
    // The pool object goes while a delayed return is still pending. The two seconds that follow
    // run past its due time with no pool left to return to.
    Engine::Destroy(pools->poolRoot->GetGameObject());
    RunFor(2);

    EXPECT_FALSE(pools->objectPool);
    EXPECT_EQ(pools->Spawn(BLINK), nullptr);
    // From here on there is nothing to compare: registering, returning and clearing without a pool
    // object only have to come back without failing.
    pools->InitTemplatePool(EXPLODE, MakeTemplate("Explode"), 1, 5, 5, 1);
    pools->Despawn(instance);
    pools->ClearPerfabPool();
}

}  // namespace
