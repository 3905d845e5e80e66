/*
 * Fills in the two-door case of the sliding container. InitDoors gathers the doors and three lists
 * of box colliders, from the model, "Open" and "Close"; a change of state then copies one shape
 * list onto the model's list, box by box. The lists are matched by index, so their order decides
 * which box gets which shape.
 */
#include "game/items/base/kinds/ContainerDItem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/items/base/kinds/ModelParts.h"

namespace Game::Component {

namespace {

std::vector<Engine::Ref<Engine::BoxCollider2D>> CollidersOf(const Engine::Transform* node) {
    std::vector<Engine::Ref<Engine::BoxCollider2D>> colliders;
    // A missing shape gives an empty list, which then fails the count in InitDoors.
    if (!node) return colliders;
    for (auto* collider : node->GetGameObject()->GetComponents<Engine::BoxCollider2D>())
        colliders.emplace_back(collider);
    return colliders;
}

}  // namespace

bool ContainerDItem::InitDoors() {
    leftDoor = FindPart(frontMask.Get(), "LeftDoor");
    rightDoor = FindPart(frontMask.Get(), "RightDoor");
    modelColls = CollidersOf(model.Get());
    closeColls = CollidersOf(close.Get());
    openColls = CollidersOf(open.Get());
    // Each list needs exactly two boxes: counts of 2, 2 and 1 fail, and so do 3, 3 and 3.
    const bool pairs = modelColls.size() == DOORS && closeColls.size() == DOORS && openColls.size() == DOORS;
    // A missing shape has said so already.
    if (!pairs && open && close) Engine::Log::Error("配置错误");
    return leftDoor && rightDoor && pairs;
}

void ContainerDItem::PlaceDoors(float value) {
    // A value of 1.5 is passed on as -1.5 for the left door and 1.5 for the right.
    SetDoorCoordinate(leftDoor.Get(), -value);
    SetDoorCoordinate(rightDoor.Get(), value);
}

void ContainerDItem::SetOpenColl() { CopyShapes(openColls); }

void ContainerDItem::SetCloseColl() { CopyShapes(closeColls); }

void ContainerDItem::SetColliderEnabled(bool value) {
    BaseItem::SetColliderEnabled(value);
    // The list is empty until InitDoors has run; before that only the base call has an effect.
    for (const auto& collider : modelColls) {
        if (collider) collider->SetEnabled(value);
    }
}

void ContainerDItem::CopyShapes(const std::vector<Engine::Ref<Engine::BoxCollider2D>>& shapes) {
    // Stopping at the shorter list keeps the index in range even when InitDoors found unequal
    // counts.
    for (std::size_t i = 0; i < modelColls.size() && i < shapes.size(); ++i) {
        ModelParts::CopyBox(modelColls[i].Get(), shapes[i].Get());
    }
}

}  // namespace Game::Component
