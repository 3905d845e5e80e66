#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/items/base/BaseItem.h"
#include "game/items/base/ItemComponentTrigger.h"
#include "tests/game/main/view/SceneTouchWorld.h"
#include "tests/support/ItemRemovals.h"

namespace TestSupport {

// A touch scene for drops: removals reach the scene as the controller passes them on, and owners get trigger
// zones that attach what is put on them.
class DropWorld : public SceneTouchWorld {
protected:
    using ZoneType = Game::Component::ItemComponentTrigger::Type;
    using AttachType = BaseItem::AttachType;

    // Map 1 with these placements, built, taking input and removing what asks to be removed.
    void BuildDropScene(const Json& sceneItems);

    // A zone on the owner's model. Given an anchor, its callback attaches the item under the zone as the
    // type says and answers the zone's transform; otherwise it answers none.
    Game::Component::ItemComponentTrigger* AddZone(BaseItem* owner, ZoneType type, bool givesAnchor);
    // The contact of a dragged item with the zone.
    static Game::Component::ColliderData ZoneContact(Game::Component::ItemComponentTrigger* zone);
    // The contact of a dragged item with another item's model, and with its first platform area.
    static Game::Component::ColliderData ModelContact(BaseItem* other);
    static Game::Component::ColliderData AreaContact(BaseItem* platform);

    // Frames enough for a fall, its bounces or the one-second ease to a point to end.
    void Settle() { Frames(90); }

    // "attach Head", "refuse Face", ... in call order, and how many exits the zones heard.
    std::vector<std::string> zoneCalls;
    int zoneExits = 0;

private:
    std::optional<ItemRemovals> removals;
};

}  // namespace TestSupport
