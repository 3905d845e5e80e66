#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

class Canvas;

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

    // Every canvas on this world's objects from its creation to its deletion, in no particular order,
    // so the interface stages need not search the whole world for them.
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases; }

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
    void ForEachActiveComponent(std::vector<Component*>& list, Hook hook);
    void MarkTree(GameObject* object);
    void DeleteMarked();
    void CompactComponents();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    // The passes' own lists, in creation order as well: what has yet to start or ticks, what late-ticks,
    // what fixed-ticks. Most components do none of these, and walking them all each frame was the cost.
    std::vector<Component*> updated;
    std::vector<Component*> lateTicked;
    std::vector<Component*> fixedTicked;
    std::vector<Canvas*> canvases;
    std::vector<Object*> pendingDestroys;
    TaskScheduler tasks;
    World* previous;
    uint64_t nextObjectOrder = 0;
    int passDepth = 0;
    bool deleting = false;
    // Deleted components leave null entries in the lists until the passes are out of them.
    bool listsHaveHoles = false;
};

void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace Engine
