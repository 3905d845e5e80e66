#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"

namespace Engine {

struct PoolSettings {
    // Made in advance, never more than the limit.
    int preloadAmount = 0;
    // Instances alive at once, spawned or waiting; at the limit the oldest spawned one is taken back.
    int limitAmount = 0;
    // Waiting instances above this count are destroyed, a few per pass.
    int cullAbove = 0;
    int cullMaxPerPass = 0;
};

// Instances of templates, one pool per registered name. Waiting instances
// are inactive children of this component's object. Instances destroyed by
// anyone else simply drop out of the bookkeeping.
class ObjectPool : public Component {
public:
    // Seconds between the moment waiting instances exceed the cull count and
    // a culling pass, and between passes.
    static constexpr float CULL_DELAY = 10;

    // False, keeping the first registration, when the name or the template is already held.
    bool CreatePool(const std::string& name, std::shared_ptr<Template> source, const PoolSettings& settings);
    bool HasPool(const std::string& name) const;

    // Active, under the parent (none: the scene root) at the world position. Null when the
    // name is unknown (logged), the template cannot be instantiated, or the limit allows none.
    Transform* Spawn(const std::string& name, Transform* parent = nullptr, Vector3 position = {});
    // Back to waiting at once; ignores null and instances this pool is not showing.
    void Despawn(GameObject* instance);
    // Back to waiting after the delay, unless it was returned and spawned anew meanwhile.
    void Despawn(GameObject* instance, float delay);
    bool IsSpawned(const GameObject* instance) const;

    void DespawnAll();
    // Destroys every instance and forgets every pool.
    void RemoveAllPools();

    int CountSpawned(const std::string& name) const;
    int CountDespawned(const std::string& name) const;

    // Culling runs on the frame clock.
    void Tick() override;

private:
    struct SpawnedInstance {
        Ref<GameObject> object;
        // Tells one use of an instance from its later ones.
        uint64_t serial;
    };
    struct TemplatePool {
        std::shared_ptr<Template> source;
        PoolSettings settings;
        // Oldest spawn first.
        std::deque<SpawnedInstance> spawned;
        // Longest waiting first.
        std::deque<Ref<GameObject>> despawned;
        std::optional<float> cullDue;
    };

    static bool IsAlive(const GameObject* object);
    static void Prune(TemplatePool& pool);
    static void RestartEmitters(const Transform& root);
    TemplatePool* FindPool(const std::string& name);
    const TemplatePool* FindPool(const std::string& name) const;
    GameObject* TakeInstance(TemplatePool& pool);
    GameObject* MakeInstance(const TemplatePool& pool);
    void Park(GameObject& instance);
    void Cull(TemplatePool& pool);
    bool IsCurrentSpawn(const GameObject* instance, uint64_t serial) const;
    Task DespawnLater(Ref<GameObject> instance, uint64_t serial, float delay);

    std::map<std::string, TemplatePool> pools;
    uint64_t lastSerial = 0;
};

}  // namespace Engine
