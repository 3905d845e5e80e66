#pragma once

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace Engine {

class GameObject;
class Transform;

// A behaviour attached to a game object. The world calls the hooks in its
// fixed frame order; tasks started here end when the component is destroyed.
class Component : public Object {
public:
    Component() = default;

    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    // Enabled, on an active object and not marked for destroy.
    bool IsActiveAndEnabled() const;

    // Runs the task up to its first wait now; the rest is resumed by the frame runner.
    void StartTask(Task task);

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void OnFocusChanged(bool) {}
    virtual void OnDestroyed() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool started = false;
    bool destroyNotified = false;
};

}  // namespace Engine
