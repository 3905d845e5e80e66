/*
 * Holds the container rules as static functions without state of their own: the caller passes the
 * container and whether it is open. Reachability is worked out in one place and decides what
 * happens to a newly attached child, while switching all colliders combines the requested value
 * with the open flag. The lookups return null on failure, which CopyShape accepts.
 */
#include "game/items/base/kinds/ContainerRules.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

void ContainerRules::PlayDoorSound(const Main::Model::ItemData& kind, bool opening) {
    if (!kind.clickSound || kind.clickSound->size() < 2) return;
    Manager::AudioManager::Instance()->PlaySound((*kind.clickSound)[opening ? 0 : 1]);
}

bool ContainerRules::InsideReachable(const BaseItem& container, bool open) {
    return open && (!container.coll || container.coll->IsEnabled());
}

void ContainerRules::SetInsideEnabled(BaseItem& container, bool value) {
    container.SetPlatformColliderEnable(value);
    container.SetChildsColliderEnabled(value);
}

void ContainerRules::OnAttached(const BaseItem& container, BaseItem& child, bool open) {
    // This only ever switches off: a child put into a reachable inside keeps its colliders as they
    // were.
    if (!InsideReachable(container, open)) child.SetAllCollidersEnabled(false);
}

void ContainerRules::SetAllCollidersEnabled(BaseItem& container, bool value, bool open) {
    // The own colliders take the value whatever the door does; true on a closed container leaves
    // it open to taps with its inside off.
    container.SetColliderEnabled(value);
    SetInsideEnabled(container, value && open);
}

Engine::Transform* ContainerRules::FindPart(const BaseItem& container, Engine::Transform* parent,
                                            const std::string& name) {
    Engine::Transform* part = parent ? parent->Find(name) : nullptr;
    if (!part) Engine::Log::Error("item kind " + container.itemData().id + ": the container has no " + name);
    return part;
}

Engine::Transform* ContainerRules::FindShape(const BaseItem& container, const std::string& name) {
    Engine::Transform* shape = FindPart(container, container.model.Get(), name);
    // FindPart has logged a missing child, so only a missing box is reported below.
    if (!shape || shape->GetGameObject()->GetComponent<Engine::BoxCollider2D>()) return shape;
    Engine::Log::Error("item kind " + container.itemData().id + ": the container's " + name + " has no box collider");
    return nullptr;
}

void ContainerRules::CopyShape(Engine::BoxCollider2D* collider, const Engine::Transform* shape) {
    // Both branches have the collider pointer type, so this calls the other overload and not
    // itself; a missing shape or box arrives there as null.
    CopyShape(collider, shape ? shape->GetGameObject()->GetComponent<Engine::BoxCollider2D>() : nullptr);
}

void ContainerRules::CopyShape(Engine::BoxCollider2D* collider, const Engine::BoxCollider2D* shape) {
    // With either side missing, the collider keeps its present box.
    if (!collider || !shape) return;
    // Offset and size are copied as plain numbers; the position and scale of the shape's object
    // are not taken into account.
    collider->SetOffset(shape->GetOffset());
    collider->SetSize(shape->GetSize());
}

}  // namespace Game::Component
