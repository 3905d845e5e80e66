#include "app/Tour.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Component::CharacterItem;

// A character is let go with its feet this far under a seat's point, so that its legs touch the seat...
constexpr float SEAT_DROP_DEPTH = 0.5f;
// ...and this far above a bed's lie point, over the bed's area.
constexpr float BED_DROP_HEIGHT = 0.4f;

bool IsLying(const BaseItem& item) { return BaseItem::IsLieType(item.attachType); }

// A bed a grown-up lies on: a baby's cot allows lying too, but by a lie type only babies take.
bool LaysDownGrownUps(const BaseItem& item) {
    return item.CanLie() && CharacterItem::LieAttachType(item.itemData().lieType).has_value();
}

}  // namespace

bool Tour::LieDownInTheClinic() {
    BaseItem* sleeper = NearestWhere({}, [](const BaseItem& item) { return item.IsCharacter() && IsLying(item); });
    BaseItem* home = sleeper ? sleeper->parentItem.Get() : nullptr;
    if (!home) return Fail("lying down: nobody lies in a bed in the clinic");
    const Engine::Vector2 homePoint = home->GetPosition().XY();
    BaseItem* seat = NearestWhere(homePoint, [&](const BaseItem& item) {
        return item.itemData().canSit && item.itemData().sitType != 0 && item.CanSit(sleeper);
    });
    BaseItem* bed = seat ? NearestWhere(seat->GetPosition().XY(),
                                        [&](const BaseItem& item) { return &item != home && LaysDownGrownUps(item); })
                         : nullptr;
    if (!bed) return Fail("lying down: no free seat and other bed in the clinic");
    if (!PanTo(homePoint.x) || !Shoot("scene4-in-bed")) return false;
    const Engine::Vector2 seatPoint = seat->GetSitPoint()->GetPosition().XY();
    if (!DropItemOnto(*sleeper, seatPoint - Engine::Vector2{0, SEAT_DROP_DEPTH})) return false;
    if (sleeper->parentItem.Get() != seat) return Fail("lying down: the character did not sit on the seat");
    if (!Shoot("scene4-seated")) return false;
    const Engine::Vector2 liePoint = bed->GetLiePoint()->GetPosition().XY();
    if (!DropItemOnto(*sleeper, liePoint + Engine::Vector2{0, BED_DROP_HEIGHT})) return false;
    if (sleeper->parentItem.Get() != bed || !IsLying(*sleeper)) {
        return Fail("lying down: the character does not lie in the other bed");
    }
    return Shoot("scene4-laid-down");
}
