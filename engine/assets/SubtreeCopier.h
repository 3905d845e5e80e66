#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class GameObject;
class Transform;

// Copies a live subtree: objects with their placement, then each component
// cloned with its state, then references remapped into the copy, then OnCreate.
class SubtreeCopier {
public:
    explicit SubtreeCopier(const GameObject& source);
    GameObject* Copy(Transform* parent);

private:
    struct Node {
        const GameObject* source;
        int parent;
    };
    void Collect(const GameObject& object, int parent);
    GameObject* CopyObject(const GameObject& original, Transform* parent);
    void CloneComponents(const GameObject& original, GameObject* copy);

    // Taken before anything is made, so a copy placed inside the source is not copied again.
    std::vector<Node> nodes;
    std::map<const GameObject*, GameObject*> copies;
    std::vector<Ref<Component>> clones;
};

}  // namespace Engine
