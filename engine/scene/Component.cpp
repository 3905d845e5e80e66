#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Transform* Component::GetTransform() const { return gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return enabled && !IsMarkedForDestroy() && gameObject->IsActiveInHierarchy();
}

void Component::StartTask(Task task) { World::Current().Tasks().Start(this, std::move(task)); }

}  // namespace Engine
