#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "game/items/base/kinds/SlidingContainerItem.h"

namespace Game::Component {

// A container with two doors that slide apart, the front mask's children "LeftDoor" and "RightDoor". The model,
// "Open" and "Close" carry one box collider per door, in the same order.
class ContainerDItem : public SlidingContainerItem {
public:
    static constexpr std::size_t DOORS = 2;

    void SetOpenColl() override;
    void SetCloseColl() override;
    // Both doors' colliders.
    void SetColliderEnabled(bool value) override;

    Engine::Ref<Engine::Transform> leftDoor;
    Engine::Ref<Engine::Transform> rightDoor;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> modelColls;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> closeColls;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> openColls;

protected:
    bool InitDoors() override;
    // The left door goes the other way.
    void PlaceDoors(float value) override;

private:
    void CopyShapes(const std::vector<Engine::Ref<Engine::BoxCollider2D>>& shapes);
};

}  // namespace Game::Component
