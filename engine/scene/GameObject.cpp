#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent, TransformKind kind) {
    GameObject* created = World::Current().Adopt(std::make_unique<GameObject>(name, kind));
    if (parent) created->transform->SetParent(parent, false);
    return created;
}

GameObject::GameObject(std::string name, TransformKind kind) : Object(std::move(name)) {
    std::unique_ptr<Transform> ownTransform =
        kind == TransformKind::Rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    ownTransform->gameObject = this;
    transform = ownTransform.get();
    components.push_back(std::move(ownTransform));
}

GameObject::~GameObject() {
    transform->Detach();
    for (Transform* child : transform->children) child->parent = nullptr;
}

bool GameObject::IsActiveInHierarchy() const {
    for (const Transform* node = transform; node; node = node->GetParent()) {
        if (!node->GetGameObject()->activeSelf) return false;
    }
    return true;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    std::unique_ptr<Component> made = ComponentRegistry::Create(typeName);
    return made ? Attach(std::move(made)) : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = AttachWithoutCreate(std::move(component));
    attached->OnCreate();
    return attached;
}

Component* GameObject::AttachWithoutCreate(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->gameObject = this;
    components.push_back(std::move(component));
    World::Current().RegisterComponent(attached);
    return attached;
}

void GameObject::RemoveComponent(Component* component) {
    std::erase_if(components, [component](const auto& owned) { return owned.get() == component; });
}

}  // namespace Engine
