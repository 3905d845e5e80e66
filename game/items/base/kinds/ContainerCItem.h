#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/kinds/SlidingContainerItem.h"

namespace Game::Component {

// A container with one sliding door, the front mask's child "Door".
class ContainerCItem : public SlidingContainerItem {
public:
    void SetOpenColl() override;
    void SetCloseColl() override;

    Engine::Ref<Engine::Transform> door;

protected:
    bool InitDoors() override;
    void PlaceDoors(float value) override;
};

}  // namespace Game::Component
