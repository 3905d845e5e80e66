/*
 * Reuses game objects made from templates instead of creating and destroying them each time. Spawn
 * takes a waiting instance, makes a new one, or recycles the oldest spawned one at the limit;
 * Despawn deactivates an instance and parks it under the pool's own transform. Each pool keeps its
 * spawned instances oldest first and its waiting ones in the order they were parked. Instances may
 * be destroyed from outside, so entries are pruned or checked for life before use. Tick slowly
 * destroys waiting instances above a threshold.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"

namespace Engine {

bool ObjectPool::CreatePool(const std::string& name, std::shared_ptr<Template> source, const PoolSettings& settings) {
    if (!source) {
        Log::Warning("object pool: no template for " + name);
        return false;
    }
    // A template belongs to one pool, so the same source under a second name is refused just like
    // a repeated name.
    bool held = std::any_of(pools.begin(), pools.end(),
                            [&](const auto& entry) { return entry.first == name || entry.second.source == source; });
    if (held) return false;
    TemplatePool& pool = pools[name];
    pool.source = std::move(source);
    pool.settings = settings;
    // Preloading stops at the limit: a preload of 10 with a limit of 4 makes 4.
    int preload = std::min(settings.preloadAmount, settings.limitAmount);
    for (int i = 0; i < preload; ++i) {
        GameObject* instance = MakeInstance(pool);
        // A template that fails to instantiate ends the preload, but the pool stays registered.
        if (!instance) break;
        pool.despawned.push_back(instance);
    }
    return true;
}

bool ObjectPool::HasPool(const std::string& name) const { return FindPool(name) != nullptr; }

Transform* ObjectPool::Spawn(const std::string& name, Transform* parent, Vector3 position) {
    TemplatePool* pool = FindPool(name);
    if (!pool) {
        Log::Warning("object pool: nothing registered as " + name);
        return nullptr;
    }
    // Must come before TakeInstance, which hands out entries unchecked and compares the number
    // spawned with the limit.
    Prune(*pool);
    GameObject* instance = TakeInstance(*pool);
    if (!instance) return nullptr;
    // Appending keeps the oldest at the front for recycling. The new serial tells this use of the
    // object from its earlier ones.
    pool->spawned.push_back({instance, ++lastSerial});
    Transform* transform = instance->GetTransform();
    // A parked or new instance is still inactive here, so it is placed before it becomes active; a
    // recycled one is active already.
    transform->SetParent(parent, false);
    transform->SetPosition(position);
    instance->SetActive(true);
    // A pooled instance is re-activated, not re-created, so its effects start over here.
    RestartEmitters(*transform);
    return transform;
}

void ObjectPool::Despawn(GameObject* instance) {
    if (!instance) return;
    for (auto& [name, pool] : pools) {
        auto found = std::find_if(pool.spawned.begin(), pool.spawned.end(),
                                  [instance](const SpawnedInstance& entry) { return entry.object == instance; });
        // An object that is not spawned is in no such list, so despawning it twice does not park
        // it twice.
        if (found == pool.spawned.end()) continue;
        pool.spawned.erase(found);
        // A destroyed instance leaves the spawned list but must not wait for reuse.
        if (!IsAlive(instance)) return;
        Park(*instance);
        pool.despawned.push_back(instance);
        return;
    }
}

void ObjectPool::Despawn(GameObject* instance, float delay) {
    if (!IsAlive(instance)) return;
    for (const auto& [name, pool] : pools) {
        for (const SpawnedInstance& entry : pool.spawned) {
            if (entry.object == instance) {
                // The serial goes along so that the timer applies to this spawn alone. If serial 7
                // is despawned early and the object returns as serial 8, the timer for 7 does
                // nothing.
                StartTask(DespawnLater(entry.object, entry.serial, delay));
                return;
            }
        }
    }
}

bool ObjectPool::IsSpawned(const GameObject* instance) const {
    if (!IsAlive(instance)) return false;
    for (const auto& [name, pool] : pools) {
        for (const SpawnedInstance& entry : pool.spawned) {
            if (entry.object.Get() == instance) return true;
        }
    }
    return false;
}

void ObjectPool::DespawnAll() {
    // Despawn erases from the lists being walked, so the instances are gathered first.
    std::vector<Ref<GameObject>> spawned;
    for (const auto& [name, pool] : pools) {
        for (const SpawnedInstance& entry : pool.spawned) spawned.push_back(entry.object);
    }
    for (const Ref<GameObject>& instance : spawned) {
        if (IsAlive(instance.Get())) Despawn(instance.Get());
    }
}

void ObjectPool::RemoveAllPools() {
    for (auto& [name, pool] : pools) {
        // Leaves just live instances, so Destroy is not handed a null or an object already marked.
        Prune(pool);
        for (const SpawnedInstance& entry : pool.spawned) Destroy(entry.object.Get());
        for (const Ref<GameObject>& instance : pool.despawned) Destroy(instance.Get());
    }
    pools.clear();
}

int ObjectPool::CountSpawned(const std::string& name) const {
    const TemplatePool* pool = FindPool(name);
    if (!pool) return 0;
    // Counts the living because this const method cannot prune, and destroyed entries may still be
    // listed.
    return static_cast<int>(std::count_if(pool->spawned.begin(), pool->spawned.end(),
                                          [](const SpawnedInstance& entry) { return IsAlive(entry.object.Get()); }));
}

int ObjectPool::CountDespawned(const std::string& name) const {
    const TemplatePool* pool = FindPool(name);
    if (!pool) return 0;
    return static_cast<int>(std::count_if(pool->despawned.begin(), pool->despawned.end(),
                                          [](const Ref<GameObject>& instance) { return IsAlive(instance.Get()); }));
}

void ObjectPool::Tick() {
    for (auto& [name, pool] : pools) Cull(pool);
}

bool ObjectPool::IsAlive(const GameObject* object) { return object && !object->IsMarkedForDestroy(); }

void ObjectPool::Prune(TemplatePool& pool) {
    std::erase_if(pool.spawned, [](const SpawnedInstance& entry) { return !IsAlive(entry.object.Get()); });
    std::erase_if(pool.despawned, [](const Ref<GameObject>& instance) { return !IsAlive(instance.Get()); });
}

void ObjectPool::RestartEmitters(const Transform& root) {
    for (ParticleEmitter* emitter : root.GetGameObject()->GetComponents<ParticleEmitter>()) {
        // Emitters that are not set to play on awake are left for other code to start.
        if (emitter->GetPlayOnAwake()) emitter->Play();
    }
    for (const Transform* child : root.Children()) RestartEmitters(*child);
}

ObjectPool::TemplatePool* ObjectPool::FindPool(const std::string& name) {
    // A lookup with find does not create an empty pool for an unknown name, as the index operator
    // would.
    auto found = pools.find(name);
    return found == pools.end() ? nullptr : &found->second;
}

const ObjectPool::TemplatePool* ObjectPool::FindPool(const std::string& name) const {
    auto found = pools.find(name);
    return found == pools.end() ? nullptr : &found->second;
}

GameObject* ObjectPool::TakeInstance(TemplatePool& pool) {
    // Reuses the most recently parked instance, while Cull removes from the other end, where the
    // longest-waiting ones are.
    if (!pool.despawned.empty()) {
        GameObject* instance = pool.despawned.back().Get();
        pool.despawned.pop_back();
        return instance;
    }
    // Nothing waits, so the spawned ones are all the instances there are.
    if (static_cast<int>(pool.spawned.size()) < pool.settings.limitAmount) return MakeInstance(pool);
    // Reached with a limit of 0 or less, where there is nothing to recycle.
    if (pool.spawned.empty()) return nullptr;
    // At the limit the oldest spawned instance is taken without being parked. Spawn lists it again
    // as the newest with a new serial, so a delayed despawn still pending from its former use
    // lapses.
    GameObject* oldest = pool.spawned.front().object.Get();
    pool.spawned.pop_front();
    return oldest;
}

GameObject* ObjectPool::MakeInstance(const TemplatePool& pool) {
    GameObject* instance = Instantiate(*pool.source, GetTransform());
    // New instances start in the same state as parked ones, inactive and under the pool's
    // transform.
    if (instance) instance->SetActive(false);
    return instance;
}

void ObjectPool::Park(GameObject& instance) {
    instance.SetActive(false);
    instance.GetTransform()->SetParent(GetTransform(), false);
}

// Removes the surplus in steps, CULL_DELAY apart. With cullAbove 5, cullMaxPerPass 3 and 12
// waiting, the first pass just starts the timer, and later ones bring the count to 9, 6 and 5.
void ObjectPool::Cull(TemplatePool& pool) {
    Prune(pool);
    int excess = static_cast<int>(pool.despawned.size()) - pool.settings.cullAbove;
    if (excess <= 0) {
        // Once the surplus is gone the timer is dropped, so a later surplus waits the full delay
        // again.
        pool.cullDue.reset();
        return;
    }
    float now = Time::GetTime();
    if (!pool.cullDue) {
        pool.cullDue = now + CULL_DELAY;
        return;
    }
    if (now < *pool.cullDue) return;
    // The smaller of the two keeps a pass from going below cullAbove.
    int count = std::min(excess, pool.settings.cullMaxPerPass);
    for (int i = 0; i < count; ++i) {
        Destroy(pool.despawned.front().Get());
        pool.despawned.pop_front();
    }
    pool.cullDue = now + CULL_DELAY;
}

bool ObjectPool::IsCurrentSpawn(const GameObject* instance, uint64_t serial) const {
    for (const auto& [name, pool] : pools) {
        for (const SpawnedInstance& entry : pool.spawned) {
            if (entry.object.Get() == instance) return entry.serial == serial;
        }
    }
    return false;
}

// The reference is taken by value because the coroutine goes on after its caller has returned.
Task ObjectPool::DespawnLater(Ref<GameObject> instance, uint64_t serial, float delay) {
    co_await Seconds{delay};
    // During the wait the object may have been destroyed, despawned or spawned anew, so both its
    // life and its serial are checked.
    if (IsAlive(instance.Get()) && IsCurrentSpawn(instance.Get(), serial)) Despawn(instance.Get());
}

}  // namespace Engine
