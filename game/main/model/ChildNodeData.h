#pragma once

#include <cstdint>

namespace Game::Main::Model {

// One saved link from a parent item to a child item.
struct ChildNodeData {
    std::uint32_t index = 0;
    int attachType = 0;

    friend bool operator==(const ChildNodeData& first, const ChildNodeData& second) = default;
};

}  // namespace Game::Main::Model
