/*
 * Owns the game objects, runs their components through the frame passes and carries out
 * destruction in two steps. RegisterComponent enters a component in the lists the passes walk;
 * Destroy only marks, and DeleteMarked later notifies, clears the lists and frees. While a pass
 * runs, its list may grow or get null holes but does not shrink; CompactComponents closes the
 * holes after the outermost pass. Constructing a world makes it current and destroying it restores
 * the previous one, so nested worlds must end in reverse order.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {
World* currentWorld = nullptr;
}

World::World() : previous(currentWorld) { currentWorld = this; }

World::~World() {
    // Swept while this world is still current, so OnDestroyed can still reach it through Current.
    for (auto& object : objects) MarkTree(object.get());
    DeleteMarked();
    currentWorld = previous;
}

World& World::Current() {
    assert(currentWorld && "no world: create a Runner first");
    return *currentWorld;
}

bool World::HasCurrent() { return currentWorld != nullptr; }

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
    object->worldOrder = nextObjectOrder++;
    objects.push_back(std::move(object));
    return objects.back().get();
}

void World::RegisterComponent(Component* component) {
    components.push_back(component);
    // Entered whether it ticks or not, because OnStart is called from the update pass;
    // CompactComponents takes it out once started.
    updated.push_back(component);
    const FrameHooks hooks = component->Type().Hooks();
    if (hooks.lateTick) lateTicked.push_back(component);
    if (hooks.fixedTick) fixedTicked.push_back(component);
}

void World::RegisterCanvas(Canvas* canvas) { canvases.push_back(canvas); }

void World::UnregisterCanvas(Canvas* canvas) { std::erase(canvases, canvas); }

void World::Destroy(Object* object) {
    if (!object || object->IsMarkedForDestroy()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        MarkTree(gameObject);
    } else if (dynamic_cast<Transform*>(object)) {
        // A transform cannot be destroyed alone: its game object uses the pointer up to its own
        // destructor.
        return;
    } else {
        object->MarkForDestroy();
        if (auto* component = dynamic_cast<Component*>(object)) component->OnStandingChanged();
    }
    pendingDestroys.push_back(object);
}

void World::DestroyImmediate(Object* object) {
    Destroy(object);
    // Inside a sweep (from OnDestroyed) the running sweep takes it; deleting now would free the caller.
    if (!deleting) DeleteMarked();
}

void World::FlushDestroys() {
    if (!pendingDestroys.empty()) DeleteMarked();
}

void World::MarkTree(GameObject* object) {
    object->MarkForDestroy();
    object->GetTransform()->DropSummaries();
    for (auto& component : object->components) {
        component->MarkForDestroy();
        component->OnStandingChanged();
    }
    // The whole subtree is marked together, so one sweep notifies and frees all of it.
    for (Transform* child : object->GetTransform()->Children()) MarkTree(child->GetGameObject());
}

// The order matters: OnDestroyed runs while every object still exists, then tasks and list entries
// go, and only then is memory freed.
void World::DeleteMarked() {
    deleting = true;
    pendingDestroys.clear();
    // OnDestroyed may destroy more; notify until nothing new is marked.
    for (bool notified = true; notified;) {
        notified = false;
        // Walked by index with the size read each time, since OnDestroyed may attach components
        // and so grow the vector.
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i];
            if (!component || !component->IsMarkedForDestroy() || component->destroyNotified) continue;
            // Set before the call, so later rounds of the outer loop do not notify the component
            // again.
            component->destroyNotified = true;
            component->OnDestroyed();
            notified = true;
        }
    }
    // Cleared again because Destroy calls made from OnDestroyed queued objects that this sweep is
    // about to free.
    pendingDestroys.clear();
    tasks.DropTasksOfDeadHosts();
    for (std::vector<Component*>* list : {&components, &updated, &lateTicked, &fixedTicked}) {
        for (Component*& component : *list) {
            // Nulled in place, not erased: a pass further up the call stack may be walking the
            // list by index, and a shift would make it skip a component.
            if (component && component->IsMarkedForDestroy()) component = nullptr;
        }
    }
    listsHaveHoles = true;
    if (passDepth == 0) CompactComponents();
    for (auto& object : objects) {
        if (object->IsMarkedForDestroy()) continue;
        // Collected first, because RemoveComponent erases from the vector being walked.
        std::vector<Component*> doomed;
        for (auto& component : object->components) {
            if (component->IsMarkedForDestroy()) doomed.push_back(component.get());
        }
        for (Component* component : doomed) object->RemoveComponent(component);
    }
    // Detach the doomed subtrees first so deleting them never touches a freed parent.
    for (auto& object : objects) {
        if (object->IsMarkedForDestroy()) object->GetTransform()->Detach();
    }
    std::erase_if(objects, [](const auto& object) { return object->IsMarkedForDestroy(); });
    deleting = false;
}

void World::CompactComponents() {
    if (listsHaveHoles) {
        // The update list is left out because the filter below removes its holes too.
        for (std::vector<Component*>* list : {&components, &lateTicked, &fixedTicked}) std::erase(*list, nullptr);
        listsHaveHoles = false;
    }
    // A started component that does not tick has no more business in the update pass.
    std::erase_if(updated, [](const Component* component) {
        return !component || (component->started && !component->Type().Hooks().tick);
    });
}

// A bare name matches an active object at any depth, in creation order. A path must begin at a
// root: "A/B" looks for a root A and hands "B" to Transform::Find, and if that finds nothing
// active, the next root named A is tried.
GameObject* World::Find(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string rootName = nameOrPath.substr(0, slash);
    for (const auto& object : objects) {
        GameObject* candidate = object.get();
        if (candidate->IsMarkedForDestroy() || !candidate->IsActiveInHierarchy()) continue;
        if (slash == std::string::npos) {
            if (candidate->GetName() == nameOrPath) return candidate;
            continue;
        }
        if (candidate->GetTransform()->GetParent() || candidate->GetName() != rootName) continue;
        Transform* found = candidate->GetTransform()->Find(nameOrPath.substr(slash + 1));
        if (found && found->GetGameObject()->IsActiveInHierarchy()) return found->GetGameObject();
    }
    return nullptr;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects) {
        if (!object->GetTransform()->GetParent() && !object->IsMarkedForDestroy()) roots.push_back(object.get());
    }
    return roots;
}

template <typename Hook>
void World::ForEachActiveComponent(std::vector<Component*>& list, Hook hook) {
    // Components added during the pass wait for the next one.
    size_t count = list.size();
    // Passes can nest, and compacting inside one would make the outer count and index wrong, so
    // only the outermost compacts.
    ++passDepth;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component && component->IsActiveAndEnabled()) hook(component);
    }
    if (--passDepth == 0) CompactComponents();
}

void World::RunFixedPass() {
    ForEachActiveComponent(fixedTicked, [](Component* component) {
        // OnStart comes from the update pass, so a component gets no FixedTick before its first
        // update.
        if (component->started) component->FixedTick();
    });
}

void World::RunUpdatePass() {
    ForEachActiveComponent(updated, [](Component* component) {
        Ref<Component> alive(component);
        if (!component->started) {
            // Set before OnStart, so an update pass nested inside it would not start the component
            // twice.
            component->started = true;
            component->OnStart();
        }
        // Tested again because OnStart may have destroyed or disabled the component or deactivated
        // its object.
        if (alive && alive->IsActiveAndEnabled()) alive->Tick();
    });
}

void World::RunLatePass() {
    ForEachActiveComponent(lateTicked, [](Component* component) {
        if (component->started) component->LateTick();
    });
}

void World::DeliverFocus(bool focused) {
    // Unlike the fixed and late passes, this also reaches components that have not started yet.
    ForEachActiveComponent(components, [focused](Component* component) { component->OnFocusChanged(focused); });
}

void Destroy(Object* object) { World::Current().Destroy(object); }

void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }

}  // namespace Engine
