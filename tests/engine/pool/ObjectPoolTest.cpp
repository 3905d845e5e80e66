/*
 * Exercises a pool component that creates instances of registered templates, hands them out on
 * Spawn and parks them inactive under its own object on Despawn. The four numbers given to
 * CreatePool are the preload, the limit on instances, the waiting count above which culling
 * starts, and the most instances culled in one pass. Delayed despawns and culling follow the game
 * clock, which the tests advance by running frames of a fixed step.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* SPARK = "effects/spark";
// One half has an exact binary form, so adding it frame after frame brings no rounding drift into
// the expected times.
constexpr float STEP = 0.5f;

// Each call builds a separate template, which matters because a pool refuses a template that is
// already registered under another name.
std::shared_ptr<Template> MakeTemplate(const std::string& name, Json components = Json::array()) {
    return std::make_shared<Template>(name, Json{{"name", name}, {"components", components}},
                                      std::map<std::string, std::shared_ptr<Asset>>{});
}

class ObjectPoolTest : public ::testing::Test {
protected:
    void Frames(int count) { runner.RunFrames(count, STEP); }
    // Runs frames until the game clock reaches the time.
    void RunUntil(float time) {
        while (Time::GetTime() < time - 1e-4f) runner.Frame(STEP);
    }
    // Passes on the null that Spawn gives when it has no instance to hand out.
    GameObject* SpawnObject(const std::string& name = SPARK) {
        Transform* spawned = pool->Spawn(name);
        return spawned ? spawned->GetGameObject() : nullptr;
    }
    int CountChildrenNamed(const std::string& name) const {
        const auto& children = pool->GetTransform()->Children();
        // A destroyed object can remain a child until the frame carries out the destruction, so
        // objects already marked are left out of the count.
        return static_cast<int>(std::count_if(children.begin(), children.end(), [&](const Transform* child) {
            return child->GetGameObject()->GetName() == name && !child->GetGameObject()->IsMarkedForDestroy();
        }));
    }

    // Members are initialized in the order of declaration, so the runner exists before the pool's
    // object is created.
    Runner runner;
    ObjectPool* pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
};

TEST_F(ObjectPoolTest, PreloadsInactiveInstancesUnderThePoolUpToTheLimit) {
    struct Case {
        std::string name;
        int preload;
        int limit;
        int expected;
    };
    // The limit caps the preload: "b" asks for 5 with a limit of 3 and gets 3, and "d" gets none.
    const Case cases[] = {{"a", 3, 5, 3}, {"b", 5, 3, 3}, {"c", 0, 4, 0}, {"d", 2, 0, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(pool->CreatePool(c.name, MakeTemplate(c.name), {c.preload, c.limit, 100, 1})) << c.name;
        EXPECT_EQ(pool->CountDespawned(c.name), c.expected) << c.name;
        EXPECT_EQ(pool->CountSpawned(c.name), 0) << c.name;
        EXPECT_EQ(CountChildrenNamed(c.name), c.expected) << c.name;
        for (const Transform* child : pool->GetTransform()->Children()) {
            EXPECT_FALSE(child->GetGameObject()->IsActiveSelf()) << c.name;
        }
    }
}

TEST_F(ObjectPoolTest, SpawnActivatesUnderTheParentAtTheWorldPositionAndDespawnParksIt) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {1, 5, 100, 1});
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved away from the origin so that local and world positions differ; the
    // position passed to Spawn must come out as the world position.
    parent->GetTransform()->SetPosition({10, 20, 1});

    Transform* spawned = pool->Spawn(SPARK, parent->GetTransform(), {3, 4, 0.5f});
    ASSERT_NE(spawned, nullptr);
    GameObject* instance = spawned->GetGameObject();
    uint64_t id = instance->GetInstanceId();
    EXPECT_TRUE(instance->IsActiveSelf());
    EXPECT_EQ(spawned->GetParent(), parent->GetTransform());
    EXPECT_EQ(spawned->GetPosition(), (Vector3{3, 4, 0.5f}));
    EXPECT_TRUE(pool->IsSpawned(instance));
    EXPECT_EQ(pool->CountDespawned(SPARK), 0);

    pool->Despawn(instance);
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(spawned->GetParent(), pool->GetTransform());
    EXPECT_FALSE(pool->IsSpawned(instance));
    EXPECT_EQ(pool->CountDespawned(SPARK), 1);

    // The same id shows that the parked instance was reused and not replaced by a new one.
    EXPECT_EQ(SpawnObject()->GetInstanceId(), id);
}

TEST_F(ObjectPoolTest, DespawnIgnoresWhatThePoolIsNotShowing) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {1, 5, 100, 1});
    GameObject* instance = SpawnObject();
    GameObject* stranger = GameObject::Create("Stranger");
    pool->Despawn(instance);

    pool->Despawn(nullptr);
    pool->Despawn(stranger);
    // A second despawn must not park the instance twice, or the count below would be 2 and one
    // object could be handed to two users.
    pool->Despawn(instance);
    pool->Despawn(stranger, 0.1f);
    // Two frames make one second, so the 0.1 second delay above has run out before the checks.
    Frames(2);

    EXPECT_TRUE(stranger->IsActiveSelf());
    EXPECT_EQ(stranger->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(pool->CountDespawned(SPARK), 1);
    EXPECT_EQ(CountChildrenNamed("Spark"), 1);
}

TEST_F(ObjectPoolTest, AtTheLimitTheOldestSpawnedInstanceIsTakenBack) {
    constexpr int LIMIT = 3;
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {1, LIMIT, 100, 1});
    GameObject* parent = GameObject::Create("Parent");
    std::vector<uint64_t> ids;
    // Nine spawns run against a limit of three. The first three get different instances; from then
    // on the longest-spawned one moves to the new use, so spawn 3 repeats the id of spawn 0 and
    // spawn 8 that of spawn 5.
    for (int i = 0; i < 3 * LIMIT; ++i) {
        Transform* spawned = pool->Spawn(SPARK, parent->GetTransform(), {static_cast<float>(i), 0, 0});
        ASSERT_NE(spawned, nullptr);
        ids.push_back(spawned->GetGameObject()->GetInstanceId());
        EXPECT_EQ(spawned->GetParent(), parent->GetTransform());
        EXPECT_EQ(spawned->GetPosition().x, static_cast<float>(i));
        EXPECT_LE(pool->CountSpawned(SPARK), LIMIT);
    }
    for (size_t i = LIMIT; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i - LIMIT]) << i;
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), LIMIT);
}

TEST_F(ObjectPoolTest, ReuseAtTheLimitPrefersAWaitingInstance) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {0, 2, 100, 1});
    GameObject* first = SpawnObject();
    GameObject* second = SpawnObject();
    pool->Despawn(second);

    // The pool is at its limit of two, but one instance is waiting, so the older one that is still
    // in use must not be taken away.
    EXPECT_EQ(SpawnObject(), second);
    EXPECT_TRUE(pool->IsSpawned(first));
}

TEST_F(ObjectPoolTest, AZeroLimitGivesNothing) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {3, 0, 100, 1});
    EXPECT_EQ(pool->Spawn(SPARK), nullptr);
}

TEST_F(ObjectPoolTest, DelayedDespawnReturnsTheInstanceAfterTheDelay) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {0, 5, 100, 1});
    GameObject* instance = SpawnObject();
    float start = Time::GetTime();
    pool->Despawn(instance, 2);

    // The checks lie half a second, or one frame, on either side of the due time.
    RunUntil(start + 1.5f);
    EXPECT_TRUE(pool->IsSpawned(instance));
    RunUntil(start + 2.5f);
    EXPECT_FALSE(pool->IsSpawned(instance));
    EXPECT_FALSE(instance->IsActiveSelf());
}

TEST_F(ObjectPoolTest, ADelayedDespawnDoesNotCutShortALaterUseOfTheInstance) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {0, 1, 100, 1});
    float start = Time::GetTime();
    GameObject* instance = SpawnObject();
    // This first delay is due at start + 2. The instance is reused at start + 1 and gets a new
    // delay due at start + 3. At start + 2.5 the first has passed and must have had no effect; by
    // start + 3.5 the second has ended the new use.
    pool->Despawn(instance, 2);
    RunUntil(start + 1);
    // The limit hands the same instance to a new use, which has its own delay.
    ASSERT_EQ(SpawnObject(), instance);
    pool->Despawn(instance, 2);

    RunUntil(start + 2.5f);
    EXPECT_TRUE(pool->IsSpawned(instance));
    RunUntil(start + 3.5f);
    EXPECT_FALSE(pool->IsSpawned(instance));
}

TEST_F(ObjectPoolTest, CullsWaitingInstancesAboveTheCountAtMostAFewPerPassEveryTenSeconds) {
    struct Case {
        int waiting;
        int cullAbove;
        int maxPerPass;
    };
    const Case cases[] = {{6, 2, 3}, {5, 1, 1}, {4, 4, 2}, {3, 5, 2}, {7, 0, 10}};
    for (const Case& c : cases) {
        // Pools of earlier cases stay registered, so each case needs a name of its own.
        std::string name = "cull" + std::to_string(c.waiting) + "_" + std::to_string(c.cullAbove);
        pool->CreatePool(name, MakeTemplate(name), {c.waiting, c.waiting, c.cullAbove, c.maxPerPass});
        // The first update notices the excess; each pass is due ten seconds after the last look.
        Frames(1);
        float noticed = Time::GetTime();
        for (int pass = 0; pass <= 3; ++pass) {
            // With 6 waiting, a threshold of 2 and 3 per pass, the count goes 6, 3, 2, 2. With 3
            // waiting and a threshold of 5 nothing is culled, which the inner min covers: the
            // floor is then 3 and not 5.
            int expected = std::max(std::min(c.waiting, c.cullAbove), c.waiting - pass * c.maxPerPass);
            // Stops one step short of the due time, and the single frame after it reaches that
            // time. For pass 0 the target is already past, so just the one frame runs.
            RunUntil(noticed + pass * ObjectPool::CULL_DELAY - STEP);
            Frames(1);
            EXPECT_EQ(pool->CountDespawned(name), expected) << name << " pass " << pass;
            EXPECT_EQ(CountChildrenNamed(name), expected) << name << " pass " << pass;
            if (pass < 3) {
                int before = pool->CountDespawned(name);
                // Up to the last frame before the next pass, nothing more may be culled.
                RunUntil(noticed + (pass + 1) * ObjectPool::CULL_DELAY - STEP);
                EXPECT_EQ(pool->CountDespawned(name), before) << name << " early pass " << pass + 1;
            }
        }
    }
}

TEST_F(ObjectPoolTest, TheCullDelayStartsWhenWaitingInstancesFirstExceedTheCount) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {2, 4, 2, 5});
    // Two waiting instances do not exceed the threshold of 2, so these 30 seconds must not count
    // towards the delay. If they did, the first frame after the despawns below would cull at once.
    RunUntil(30);
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 4; ++i) spawned.push_back(SpawnObject());
    for (GameObject* instance : spawned) pool->Despawn(instance);
    ASSERT_EQ(pool->CountDespawned(SPARK), 4);

    // The excess is noticed in the frame at 30.5, so the pass is due at 40.5: at 40 there are
    // still four waiting, and by 41 two are left. The pass could cull five but stops at the
    // threshold.
    RunUntil(30 + ObjectPool::CULL_DELAY);
    EXPECT_EQ(pool->CountDespawned(SPARK), 4);
    RunUntil(30 + ObjectPool::CULL_DELAY + 2 * STEP);
    EXPECT_EQ(pool->CountDespawned(SPARK), 2);
}

TEST_F(ObjectPoolTest, ADestroyedInstanceIsNeverHandedOutAgain) {
    // The three ways leave the object marked but still present, gone after a frame, or gone at
    // once. The pool must notice each of them, both for an instance in use and for one that is
    // parked.
    enum class Kill { Deferred, DeferredAndFlushed, Immediate };
    struct Case {
        Kill kill;
        bool whileSpawned;
    };
    const Case cases[] = {{Kill::Deferred, true},  {Kill::DeferredAndFlushed, true},  {Kill::Immediate, true},
                          {Kill::Deferred, false}, {Kill::DeferredAndFlushed, false}, {Kill::Immediate, false}};
    int index = 0;
    for (const Case& c : cases) {
        std::string name = "kill" + std::to_string(index++);
        // With a limit of 1 the pool would normally hand out its one instance again, so a new id
        // proves that the destroyed one no longer counts.
        pool->CreatePool(name, MakeTemplate(name), {0, 1, 100, 1});
        GameObject* instance = SpawnObject(name);
        uint64_t id = instance->GetInstanceId();
        // The handle turns false once the object is gone, whereas the raw pointer must not be
        // followed after the destruction.
        Ref<GameObject> handle = instance;
        if (!c.whileSpawned) pool->Despawn(instance);
        if (c.kill == Kill::Immediate) {
            DestroyImmediate(instance);
        } else {
            Destroy(instance);
        }
        if (c.kill == Kill::DeferredAndFlushed) Frames(1);

        GameObject* next = SpawnObject(name);
        ASSERT_NE(next, nullptr) << name;
        EXPECT_NE(next->GetInstanceId(), id) << name;
        EXPECT_FALSE(next->IsMarkedForDestroy()) << name;
        EXPECT_EQ(pool->CountSpawned(name), 1) << name;
        EXPECT_EQ(pool->CountDespawned(name), 0) << name;
        // Despawning the old instance, at once or with a zero delay, must neither park it again
        // nor end the use of its successor.
        pool->Despawn(handle.Get());
        pool->Despawn(handle.Get(), 0);
        Frames(1);
        EXPECT_FALSE(handle) << name;
        EXPECT_TRUE(pool->IsSpawned(next)) << name;
    }
}

TEST_F(ObjectPoolTest, SpawnRestartsTheEmittersThatPlayOnAwake) {
    // Both emitters run for one second without looping, and they differ in playOnAwake. Four
    // frames make two seconds, so the first has finished by itself before the respawn, which must
    // restart it and leave the second silent.
    Json emitters = Json::array(
        {{{"type", "ParticleEmitter"}, {"fields", {{"loop", false}, {"duration", 1}}}},
         {{"type", "ParticleEmitter"}, {"fields", {{"loop", false}, {"duration", 1}, {"playOnAwake", false}}}}});
    pool->CreatePool(SPARK, MakeTemplate("Spark", emitters), {0, 1, 100, 1});
    GameObject* instance = SpawnObject();
    Frames(4);
    auto played = instance->GetComponents<ParticleEmitter>();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FALSE(played[0]->IsPlaying());
    pool->Despawn(instance);

    ASSERT_EQ(SpawnObject(), instance);
    EXPECT_TRUE(played[0]->IsPlaying());
    EXPECT_FALSE(played[1]->IsPlaying());
}

TEST_F(ObjectPoolTest, TheFirstRegistrationOfANameOrTemplateStays) {
    auto first = MakeTemplate("First");
    ASSERT_TRUE(pool->CreatePool(SPARK, first, {1, 5, 100, 1}));

    // The refused call asks for a preload of 3, yet one instance is waiting afterwards, so a
    // refusal creates nothing. The next call shows that a template cannot serve a second name
    // either.
    EXPECT_FALSE(pool->CreatePool(SPARK, MakeTemplate("Second"), {3, 5, 100, 1}));
    EXPECT_FALSE(pool->CreatePool("other", first, {3, 5, 100, 1}));
    EXPECT_FALSE(pool->HasPool("other"));
    EXPECT_EQ(pool->CountDespawned(SPARK), 1);
    EXPECT_EQ(SpawnObject()->GetName(), "First");
}

TEST_F(ObjectPoolTest, RefusesAMissingTemplateAndAnUnknownName) {
    LogCapture log;
    EXPECT_FALSE(pool->CreatePool(SPARK, nullptr, {1, 5, 100, 1}));
    EXPECT_FALSE(pool->HasPool(SPARK));
    // The refused registration left no pool behind, so this spawn fails as an unknown name and
    // logs it.
    EXPECT_EQ(pool->Spawn(SPARK), nullptr);
    EXPECT_TRUE(log.Contains("nothing registered as effects/spark"));
}

TEST_F(ObjectPoolTest, DespawnAllThenRemoveAllPoolsDestroysEveryInstance) {
    pool->CreatePool(SPARK, MakeTemplate("Spark"), {2, 5, 100, 1});
    pool->CreatePool("smoke", MakeTemplate("Smoke"), {0, 5, 100, 1});
    GameObject* parent = GameObject::Create("Parent");
    std::vector<Ref<GameObject>> instances;
    // Three sparks from a preload of two make the pool create a third. One spark is destroyed
    // before DespawnAll, so two sparks and one smoke are parked.
    for (const char* name : {SPARK, SPARK, SPARK, "smoke"}) {
        instances.push_back(pool->Spawn(name, parent->GetTransform())->GetGameObject());
    }
    DestroyImmediate(instances[1].Get());

    pool->DespawnAll();
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);
    EXPECT_EQ(pool->CountDespawned(SPARK), 2);
    EXPECT_EQ(pool->CountDespawned("smoke"), 1);

    pool->RemoveAllPools();
    // Destruction can wait for the frame, so one frame runs before the handles and the pool's
    // children are checked.
    Frames(1);
    for (const Ref<GameObject>& instance : instances) EXPECT_FALSE(instance);
    EXPECT_EQ(pool->GetTransform()->GetChildCount(), 0);
    EXPECT_FALSE(pool->HasPool(SPARK));
    EXPECT_EQ(pool->Spawn(SPARK), nullptr);
}

}  // namespace
}  // namespace Engine
