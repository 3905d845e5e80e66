#pragma once

namespace Game::Main::Model {

// Which link of a stored record a removed item leaves dangling.
struct RedundantData {
    enum class DataType { CreateParentIndex = 0, CreateIndex = 1 };
};

}  // namespace Game::Main::Model
