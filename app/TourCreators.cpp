/*
 * Plays the shop's item makers through: a gumball is made, wrapped and unwrapped, then the bread
 * basket is emptied and refilled by leaving the place and coming back. The gumball steps hand
 * nothing to each other directly; they find the gumball again as the last index in the machine's
 * list of made items. They must therefore run in order, with no second gumball made in between.
 * Success is read from parents and item indexes after the frames each action needs.
 */
#include <algorithm>
#include <string>

#include "app/Tour.h"
#include "engine/runner/Runner.h"
#include "game/items/base/kinds/PackerItem.h"
#include "game/main/view/Scene.h"
#include "game/managers/CameraManager.h"

namespace {

using Game::Component::BaseItem;
using Game::Main::View::Scene;

constexpr const char* GUMBALL_MACHINE = "gumballmachine";
constexpr const char* WRAPPING_TABLE = "wraptable";
constexpr const char* BREAD_BASKET = "breadbasket";
constexpr const char* BIN = "trashcan";
// A made item's fall, a wrapping after its wait or an opened gift's drop ends within this.
constexpr int MAKING_SETTLE_FRAMES = 90;
// Let go this far above where it is put, so it falls the last bit; over a bin low enough to touch it.
constexpr float DROP_HEIGHT = 0.3f;
// Added to the bin's destroy point, a third of the usual drop height.
constexpr float BIN_HEIGHT = 0.1f;

// Slots in the list can be empty, so the first filled one is taken, not simply the front. Null if
// there is none.
BaseItem* FirstChild(const BaseItem& holder) {
    const auto child =
        std::find_if(holder.childItems.begin(), holder.childItems.end(), [](const auto& item) { return bool(item); });
    return child == holder.childItems.end() ? nullptr : child->Get();
}

// The last item the machine made that is still about.
BaseItem* LastMade(const BaseItem& machine) {
    // The list holds indexes, not pointers: an item that has gone since is looked up as null.
    const auto& made = machine.archiveData->createIndexs;
    return made.empty() ? nullptr : Scene::Instance()->GetItem(made.back());
}

}  // namespace

bool Tour::CreatorsInShop(const Place& place) {
    // Kept so that a full run ends with the camera where it began.
    const float start = Game::Manager::CameraManager::Instance()->GetPosition().x;
    return TapTheGumballMachine() && Shoot("scene2-gumball") && WrapTheGumball() && Shoot("scene2-wrapped") &&
           OpenTheGift() && Shoot("scene2-gift-opened") && RefillTheBreadBasket(place) &&
           Shoot("scene2-basket-refilled") && PanTo(start);
}

bool Tour::TapTheGumballMachine() {
    BaseItem* machine = Scene::Instance()->GetItemById(GUMBALL_MACHINE);
    if (!machine || !machine->model) return Fail("tapping the gumball machine: there is none");
    // Counted before the tap, because older gumballs may be in the list: with 2 there, exactly 3
    // must follow.
    const std::size_t made = machine->archiveData->createIndexs.size();
    if (!TapOn(*machine)) return false;
    Frames(MAKING_SETTLE_FRAMES);
    if (machine->archiveData->createIndexs.size() != made + 1) {
        return Fail("tapping the gumball machine: no gumball came out");
    }
    return true;
}

bool Tour::WrapTheGumball() {
    BaseItem* machine = Scene::Instance()->GetItemById(GUMBALL_MACHINE);
    BaseItem* gumball = machine ? LastMade(*machine) : nullptr;
    auto* table = dynamic_cast<Game::Component::PackerItem*>(Scene::Instance()->GetItemById(WRAPPING_TABLE));
    if (!gumball || !table || !table->packPoint) return Fail("wrapping: no gumball or no table to wrap it on");
    // The table's own pack point, not its origin, is where the gumball has to come down.
    const Engine::Vector2 point = table->packPoint->GetPosition().XY();
    if (!DropItemOnto(*gumball, point + Engine::Vector2{0, DROP_HEIGHT})) return false;
    const BaseItem* box = gumball->parentItem.Get();
    // Wrapping puts a box between the two: the gumball's parent is the box, and the box's parent
    // is the table. A gumball lying directly on the table fails.
    if (gumball->attachType != BaseItem::AttachType::Pack || !box || box->parentItem.Get() != table) {
        return Fail("wrapping: the gumball is not wrapped in a box on the table");
    }
    return true;
}

// Carried off the table first, which would wrap what it gives back again.
bool Tour::OpenTheGift() {
    BaseItem* machine = Scene::Instance()->GetItemById(GUMBALL_MACHINE);
    BaseItem* gumball = machine ? LastMade(*machine) : nullptr;
    BaseItem* box = gumball ? gumball->parentItem.Get() : nullptr;
    const BaseItem* bin = Scene::Instance()->GetItemById(BIN);
    const BaseItem* table = Scene::Instance()->GetItemById(WRAPPING_TABLE);
    if (!box || !bin || !table) return Fail("opening the gift: no wrapped gumball, bin or table");
    // Halfway between bin and table, to stay clear of both: with the bin at x 4 and the table at
    // 10, the box is dropped at 7.
    const float floorX = (bin->GetPosition().x + table->GetPosition().x) / 2;
    if (!DropItemOnto(*box, {floorX, box->GetPosition().y + DROP_HEIGHT})) return false;
    if (box->parentItem) return Fail("opening the gift: it did not land on the floor");
    // Read before the tap, since opening removes the box; afterwards it is looked up by index and
    // the old pointer is left alone.
    const std::uint32_t boxIndex = box->GetIndex();
    if (!TapOn(*box)) return false;
    Frames(MAKING_SETTLE_FRAMES);
    // The gumball must be active again as well as free of its parent, as it was hidden inside the
    // box.
    if (Scene::Instance()->GetItem(boxIndex) || gumball->parentItem || !gumball->GetGameObject()->IsActiveSelf()) {
        return Fail("opening the gift: the box is still there or the gumball did not come out");
    }
    return true;
}

bool Tour::RefillTheBreadBasket(const Place& place) {
    const BaseItem* basket = Scene::Instance()->GetItemById(BREAD_BASKET);
    BaseItem* bread = basket ? FirstChild(*basket) : nullptr;
    const BaseItem* bin = Scene::Instance()->GetItemById(BIN);
    if (!bread || !bin) return Fail("refilling the bread basket: no bread in it or no bin");
    // Serves two checks: the index must be gone after the bin, and the bread found on return must
    // have another one.
    const std::uint32_t eaten = bread->GetIndex();
    const Engine::Vector2 opening = bin->GetDestroyPoint()->GetPosition().XY();
    if (!DropItemOnto(*bread, opening + Engine::Vector2{0, BIN_HEIGHT})) return false;
    if (Scene::Instance()->GetItem(eaten)) return Fail("refilling the bread basket: the bin did not take the bread");
    // The basket is filled again on entering the place, so the tour goes out to the map and back
    // in.
    if (!TapGameBack() || !WaitForMap() || !TapPlace(place) || !WaitForScene()) return false;
    // The scene has been entered anew, so the basket is looked up again instead of reusing the
    // earlier pointer.
    basket = Scene::Instance()->GetItemById(BREAD_BASKET);
    const BaseItem* fresh = basket ? FirstChild(*basket) : nullptr;
    if (!fresh || fresh->GetIndex() == eaten) return Fail("refilling the bread basket: it is still empty");
    return PanTo(basket->GetPosition().x);
}
