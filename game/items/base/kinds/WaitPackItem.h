#pragma once

#include "engine/core/Object.h"

namespace Game::Component {

class BaseItem;

// An item resting in a packer's zone and how long it has rested there; not saved.
struct WaitPackItem {
    Engine::Ref<BaseItem> item;
    float time = 0;
};

}  // namespace Game::Component
