#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

// Owns every game object of the running program and runs the component
// passes in creation order. One world is current at a time (the runner's).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component* component);

    // Deferred to the end of the frame; a game object takes its components and children with it.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void FlushDestroys();

    // First active root-level or nested object with this name, or a slash path from a root.
    GameObject* Find(const std::string& nameOrPath) const;
    std::vector<GameObject*> Roots() const;

    void RunFixedPass();
    void RunUpdatePass();
    void RunLatePass();
    void DeliverFocus(bool focused);

    TaskScheduler& Tasks() { return tasks; }
    size_t ObjectCount() const { return objects.size(); }

private:
    template <typename Hook>
    void ForEachActiveComponent(Hook hook);
    void MarkTree(GameObject* object);
    void DeleteMarked();
    void CompactComponents();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    std::vector<Object*> pendingDestroys;
    TaskScheduler tasks;
    World* previous;
    int passDepth = 0;
    bool deleting = false;
};

void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace Engine
