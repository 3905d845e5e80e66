#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Interface objects carry a RectTransform in place of the plain one.
enum class TransformKind { Plain, Rect };

// A node of the scene graph: name, active flag, layer, components and one
// transform. Owned by the world; created with Create and removed with Destroy.
class GameObject : public Object {
public:
    static GameObject* Create(const std::string& name, Transform* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);

    Transform* GetTransform() const { return transform; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeDirty ? RefreshActive() : activeInHierarchy; }
    void SetActive(bool value);
    // From now on its components hear OnStandingChanged when its world placement or active flag goes
    // stale; objects nobody watches skip that walk over their components.
    void WatchPlacement() { placementWatched = true; }

    // Creation order within the world; roots are listed in it.
    uint64_t GetWorldOrder() const { return worldOrder; }

    int GetLayer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        NoteFrameHooks<T>();
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // By registered type name; null when the name is unknown.
    Component* AddComponent(const std::string& typeName);

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (!component->IsMarkedForDestroy() && component->Is<T>()) return static_cast<T*>(component.get());
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (!component->IsMarkedForDestroy() && component->Is<T>())
                found.push_back(static_cast<T*>(component.get()));
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    explicit GameObject(std::string name, TransformKind kind = TransformKind::Plain);
    ~GameObject() override;

private:
    friend class Transform;
    friend class World;
    friend class TemplateInstantiator;
    friend class SubtreeCopier;
    bool RefreshActive() const;
    // This object and its descendants work their flag out again when next asked.
    void InvalidateActive();
    void TellWatchers() const;
    Component* Attach(std::unique_ptr<Component> component);
    // Attached and in the passes, but OnCreate is left to the caller (templates read fields first).
    Component* AttachWithoutCreate(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);

    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    bool activeSelf = true;
    mutable bool activeInHierarchy = true;
    // Never clean below a dirty ancestor: invalidating stops where it finds a dirty object.
    mutable bool activeDirty = true;
    bool placementWatched = false;
    int layer = 0;
    uint64_t worldOrder = 0;
};

}  // namespace Engine
