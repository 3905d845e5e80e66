/*
 * Builds game objects around a transform that is itself their first component, attaches and
 * removes the others, and caches the active flag. A change marks the flag stale down the subtree
 * and tells watching components; the next query works it out again, parent first. Attached
 * components are also entered in the current world's lists.
 */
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
    // Wired by hand, not through Attach: the transform is not registered with the world, so no
    // pass visits it and OnCreate is not called here.
    ownTransform->gameObject = this;
    ownTransform->LearnType();
    transform = ownTransform.get();
    components.push_back(std::move(ownTransform));
}

GameObject::~GameObject() {
    transform->Detach();
    // Children belong to the world, so they are only unlinked. One deleted earlier has already
    // detached itself, so the pointers left here are live.
    for (Transform* child : transform->children) {
        child->parent = nullptr;
        child->InvalidatePlacement();
    }
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf) return;
    activeSelf = value;
    InvalidateActive();
    transform->DropSummaries();
}

bool GameObject::RefreshActive() const {
    const Transform* parent = transform->GetParent();
    // The parent first, even under an inactive self, so no object is clean below a dirty one.
    bool parentActive = !parent || parent->GetGameObject()->IsActiveInHierarchy();
    activeInHierarchy = activeSelf && parentActive;
    activeDirty = false;
    return activeInHierarchy;
}

void GameObject::InvalidateActive() {
    if (activeDirty) return;
    // Set before the watchers hear of it, so one that asks at once gets a recomputed flag.
    activeDirty = true;
    TellWatchers();
    for (Transform* child : transform->children) child->GetGameObject()->InvalidateActive();
}

void GameObject::TellWatchers() const {
    if (!placementWatched) return;
    for (const auto& component : components) component->OnStandingChanged();
}

Component* GameObject::AddComponent(const std::string& typeName) {
    std::unique_ptr<Component> made = ComponentRegistry::Create(typeName);
    return made ? Attach(std::move(made)) : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = AttachWithoutCreate(std::move(component));
    // Last, so the component already has its object and its place in the world's lists.
    attached->OnCreate();
    return attached;
}

Component* GameObject::AttachWithoutCreate(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->gameObject = this;
    attached->LearnType();
    components.push_back(std::move(component));
    transform->DropSummaries();
    World::Current().RegisterComponent(attached);
    return attached;
}

// Erasing the owning pointer deletes the component, so the world must first clear it from its
// lists, as DeleteMarked does.
void GameObject::RemoveComponent(Component* component) {
    transform->DropSummaries();
    std::erase_if(components, [component](const auto& owned) { return owned.get() == component; });
}

}  // namespace Engine
