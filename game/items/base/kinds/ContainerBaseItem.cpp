/*
 * Keeps a container's own collider, its platforms and its attached items in step with its door. A
 * derived kind supplies the open state and the two collider shapes and sets configured; it calls
 * ShowState after each change of state. Attaching an item and switching all colliders apply the
 * same rule, so neither opens up a closed inside.
 */
#include "game/items/base/kinds/ContainerBaseItem.h"

#include "engine/core/Log.h"
#include "game/items/base/kinds/ModelParts.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

void ContainerBaseItem::PlayClickSound() {}

bool ContainerBaseItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    // An item the base refused is not in the container and keeps its colliders as they are.
    if (attached && configured && !InsideReachable()) item->SetAllCollidersEnabled(false);
    return attached;
}

void ContainerBaseItem::SetAllCollidersEnabled(bool value) {
    if (!configured) {
        BaseItem::SetAllCollidersEnabled(value);
        return;
    }
    SetColliderEnabled(value);
    // With value true and the door closed, the container's own collider goes on, so a tap can
    // still open it, while the inside stays off.
    SetInsideEnabled(value && IsOpen());
}

// A container without a collider of its own is judged by its door alone.
bool ContainerBaseItem::InsideReachable() const { return IsOpen() && (!coll || coll->IsEnabled()); }

void ContainerBaseItem::ShowState() {
    if (IsOpen()) {
        SetOpenColl();
    } else {
        SetCloseColl();
    }
    SetInsideEnabled(InsideReachable());
}

void ContainerBaseItem::SetInsideEnabled(bool value) {
    SetPlatformColliderEnable(value);
    SetChildsColliderEnabled(value);
}

void ContainerBaseItem::PlayDoorSound(bool opening) const {
    const auto& sounds = itemData().clickSound;
    if (!sounds || sounds->size() < 2) return;
    Manager::AudioManager::Instance()->PlaySound((*sounds)[opening ? 0 : 1]);
}

Engine::Transform* ContainerBaseItem::FindPart(Engine::Transform* parent, const std::string& name) const {
    // A null parent is logged like a missing child, so callers need no check of their own.
    Engine::Transform* part = parent ? parent->Find(name) : nullptr;
    if (!part) Engine::Log::Error("item kind " + itemData().id + ": the container has no " + name);
    return part;
}

Engine::Transform* ContainerBaseItem::FindShape(const std::string& name) const {
    Engine::Transform* shape = FindPart(model.Get(), name);
    if (!shape || ModelParts::BoxOf(shape)) return shape;
    Engine::Log::Error("item kind " + itemData().id + ": the container's " + name + " has no box collider");
    return nullptr;
}

}  // namespace Game::Component
