#pragma once

#include <string>

#include "game/items/base/BaseItem.h"
#include "tests/game/items/base/DropWorld.h"

namespace TestSupport {

// Containers of every kind, 0.8 wide and 1 high, each with a shelf inside whose top is SHELF_TOP, and a toy to
// put on it: "box" (a lid of three frames, 0.1 s each), "cupboard" (a front mask for a door), "slider" (a door
// sliding along x from 0 to 1.2) and "double" (two doors sliding apart from 0.2 to 0.6). Open they are 1.4 high.
class ContainerWorld : public DropWorld {
protected:
    static constexpr float SHELF_TOP = 0.35f;
    static constexpr float OPEN_HEIGHT = 1.4f;
    static constexpr float CLOSED_HEIGHT = 1.0f;

    ContainerWorld();

    // The container at x with the toy on its shelf, as the map places it.
    static Json WithToy(const std::string& container, float x, const std::string& toy = "toy");

    // A tap high on the container, above what it holds.
    void TapHigh(const BaseItem* container);
    // A tap on the middle of the item's model.
    void TapMiddle(const BaseItem* item);

    static bool ShelfEnabled(const BaseItem* container);
    static bool Touchable(const BaseItem* item) { return item->coll->IsEnabled(); }
    static float ColliderHeight(const BaseItem* item) { return item->coll->GetSize().y; }
    static bool Played(const std::string& sound);
    static void ForgetSounds();
};

}  // namespace TestSupport
