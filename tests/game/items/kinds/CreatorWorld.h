#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/items/base/BaseItem.h"
#include "game/main/model/TouchEventData.h"
#include "tests/game/items/base/DropWorld.h"

namespace TestSupport {

// A shop floor for the kinds that make and wrap items: a dispenser of gumballs with its chute and drop point, a
// bin, a shelf holding a bread basket with its bread, and a packer with its pack point making boxes. Kinds may
// be changed before Build. Surfaces are wide enough to take the items tests add, which are a unit wide.
class CreatorWorld : public DropWorld {
protected:
    static constexpr float DISPENSER_X = 2;
    static constexpr float BIN_X = 5;
    static constexpr float SHELF_X = 8;
    static constexpr float PACKER_X = 12;
    // The chute is this far right of the dispenser and its drop point further right, on the floor.
    static constexpr float CREATE_POINT_X = 0.3f;
    static constexpr float DROP_POINT_X = 1;
    // Tops of the surfaces: the shelf's and the packer's, and the basket's bottom.
    static constexpr float SHELF_TOP = FLOOR_TOP + 1.05f;
    static constexpr float PACKER_TOP = FLOOR_TOP + 1.05f;
    static constexpr float BASKET_BOTTOM = SHELF_TOP + 0.1f;

    CreatorWorld();

    // The placements: the dispenser, the bin, the shelf with the basket and its bread, the packer, and more.
    void Build(const Json& moreItems = Json::array());
    // Saves and clears the scene, then builds it again from the archive.
    void LeaveAndComeBack();

    // A tap as the scene reports it.
    static void Tap(BaseItem* item);
    // Whether the sound has played since the last ForgetSounds.
    static bool Played(const std::string& sound);
    static void ForgetSounds();

    // Let go over the bin's opening, the bin takes the item away.
    void ThrowAway(BaseItem* item);
    // Let go over the platform at the point, the item lands on it.
    static void DropOnto(BaseItem* item, BaseItem* platform, Engine::Vector2 at);

    std::vector<BaseItem*> ItemsOfKind(const std::string& id) const;
    // The lines of the log but those of the sounds, which this world does not have.
    static std::vector<std::string> LoggedLines(const Engine::LogCapture& log);
    static bool IsHidden(const BaseItem* item);
};

}  // namespace TestSupport
