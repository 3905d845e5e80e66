#pragma once

#include <map>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/scene/ComponentType.h"
#include "engine/tasks/Task.h"

namespace Engine {

class BoxCollider2D;
class GameObject;
class TemplateFields;
class Transform;

// A behaviour attached to a game object. The world calls the hooks in its
// fixed frame order; tasks started here end when the component is destroyed.
class Component : public Object {
public:
    Component() = default;

    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an active object and not marked for destroy.
    bool IsActiveAndEnabled() const;

    // The position of the first of Ts that this is or derives from, or ComponentType::NONE: a table
    // lookup once this class was asked about these classes.
    template <typename... Ts>
    int WhichOf() const {
        static_assert((std::is_base_of_v<Component, Ts> && ...), "components are looked up by component classes");
        static_assert(sizeof...(Ts) < 100, "positions are kept in a byte");
        return Type().Which(ComponentType::IdOf<std::tuple<Ts...>>(), [this] {
            int position = 0;
            for (bool match : {dynamic_cast<const Ts*>(this) != nullptr...}) {
                if (match) return position;
                ++position;
            }
            return ComponentType::NONE;
        });
    }
    template <typename T>
    bool Is() const {
        return WhichOf<T>() == 0;
    }
    template <typename T>
    T* As() {
        return Is<T>() ? static_cast<T*>(this) : nullptr;
    }
    template <typename T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }

    // Runs the task up to its first wait now; the rest is resumed by the frame runner.
    void StartTask(Task task);

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void OnFocusChanged(bool) {}
    virtual void OnDestroyed() {}
    // Something a cache of where the component stands may have been worked out from went stale: its
    // enabled flag or destroy mark, or, on an object that asked with WatchPlacement, the object's world
    // placement or active flag (its own or one above it).
    virtual void OnStandingChanged() {}
    // From the contact step of each fixed step: a collider on this object, or one whose body is this
    // object, started or stopped touching the other collider. An exit gets null when the other
    // collider was destroyed before the step.
    virtual void OnZoneEnter(BoxCollider2D*) {}
    virtual void OnZoneExit(BoxCollider2D*) {}

    // Templates: the component's fields, read after the whole tree exists and before any OnCreate.
    virtual void ReadFields(const TemplateFields&) {}
    // Copies of a live subtree: points references into the subtree at their copies (before OnCreate).
    virtual void RemapReferences(const std::map<const GameObject*, GameObject*>&) {}

protected:
    // A clone keeps the state and the enabled flag but belongs to no object yet and has not started.
    Component(const Component& other);

private:
    friend class GameObject;
    friend class World;
    const ComponentType& Type() const { return type ? *type : LearnType(); }
    const ComponentType& LearnType() const;

    GameObject* gameObject = nullptr;
    // Learned from the finished object (on attaching), never while a constructor runs.
    mutable const ComponentType* type = nullptr;
    bool enabled = true;
    bool started = false;
    bool destroyNotified = false;
};

// The hooks T or a class between it and Component gives a body of its own; one kept out of reach is one too.
template <typename T>
constexpr FrameHooks FrameHooksOf() {
    using Empty = void (Component::*)();
    FrameHooks hooks;
    if constexpr (requires { &T::Tick; }) hooks.tick = !std::is_same_v<decltype(&T::Tick), Empty>;
    if constexpr (requires { &T::LateTick; }) hooks.lateTick = !std::is_same_v<decltype(&T::LateTick), Empty>;
    if constexpr (requires { &T::FixedTick; }) hooks.fixedTick = !std::is_same_v<decltype(&T::FixedTick), Empty>;
    return hooks;
}

// Tells the passes which hooks components of class T run, once per class.
template <typename T>
void NoteFrameHooks() {
    static const bool noted = [] {
        ComponentType::SetHooks(typeid(T), FrameHooksOf<T>());
        return true;
    }();
    (void)noted;
}

}  // namespace Engine
