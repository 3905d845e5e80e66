#pragma once

#include <cstdint>
#include <vector>

#include "game/core/BaseEvent.h"

namespace TestSupport {

// While it lives, every "game.remove_item" reaches the scene's removal, as the controller passes it on, and its
// index is noted.
class ItemRemovals {
public:
    ItemRemovals();
    ~ItemRemovals();
    ItemRemovals(const ItemRemovals&) = delete;
    ItemRemovals& operator=(const ItemRemovals&) = delete;

    std::vector<std::uint32_t> removed;

private:
    void OnRemoveItem(Game::Core::BaseEvent& evt);
};

}  // namespace TestSupport
