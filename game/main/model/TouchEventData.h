#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Game::Component {
class BaseItem;
}

namespace Game::Main::Model {

// One finger's touch as the scene dispatches it; its slot is its finger id.
// A record lives from its touch-down to the next touch-down of that finger.
class TouchEventData {
public:
    explicit TouchEventData(int fingerId);

    void Init(bool isClickUI);

    Engine::Ref<Component::BaseItem> selectItem;
    int fingerId = 0;
    // Began over the interface: the scene leaves the finger alone for its whole life.
    bool isClickUI = false;
    // Began in the storage box's area and has not yet pulled its item out.
    bool inSBArea = false;
    bool isClickSBBtn = false;
    // This finger pans the camera.
    bool canClrCameraMove = false;
    // World point, updated at every down, move and up.
    Engine::Vector2 curPos;
    // Screen pixels of the last pan or box-scroll step.
    Engine::Vector2 lastTouchPos;
};

}  // namespace Game::Main::Model
