/*
 * Holds the parts of a component that need its game object, the current world or its concrete
 * class.
 */
#include "engine/scene/Component.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

const ComponentType& Component::LearnType() const {
    // Inside a base constructor typeid would name the base class, and that wrong record would then
    // be kept.
    type = &ComponentType::Of(typeid(*this));
    return *type;
}

void Component::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    OnStandingChanged();
}

Transform* Component::GetTransform() const { return gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return enabled && !IsMarkedForDestroy() && gameObject->IsActiveInHierarchy();
}

void Component::StartTask(Task task) { World::Current().Tasks().Start(this, std::move(task)); }

}  // namespace Engine
