/*
 * Sets up the kinds of a small shop and moves items through it without real finger drags. The
 * constructor registers kinds and models, Build turns them into a scene, and the helpers then act
 * on the live items. ThrowAway and DropOnto share one pattern: release the item from its holder,
 * position it, add the contact by hand and call CheckColls. Sounds are read from the shared
 * AudioManager instance.
 */
#include "tests/game/items/kinds/CreatorWorld.h"

#include <gtest/gtest.h>

#include "game/managers/AudioManager.h"
#include "tests/support/UiLayout.h"

namespace TestSupport {

using Game::Manager::AudioManager;

CreatorWorld::CreatorWorld() {
    ItemData& gumball = AddKind("gumball", 0, "gumball", 0.3f);
    gumball.canDrag = gumball.canDestroy = true;
    gumball.placeType = 1;
    ItemData& bread = AddKind("bread", 0, "bread", 0.3f);
    bread.canDrag = bread.canDestroy = true;
    bread.placeType = 1;

    // Points are relative to the model: with the dispenser at x 2, the chute is at 2.3 and the
    // drop point at 3.
    modelChildren["dispenser"] =
        Json::array({{{"name", "CreatePoint"}, {"transform", {{"position", {CREATE_POINT_X, -0.5, 0}}}}},
                     {{"name", "DropPoint"}, {"transform", {{"position", {DROP_POINT_X, -0.8, 0}}}}}});
    ItemData& dispenser = AddKind("dispenser", 103, "dispenser", 2);
    dispenser.canTouch = true;
    dispenser.createIds = std::vector<std::string>{"gumball"};
    dispenser.createAmount = 2;

    modelChildren["bin"] = Json::array({{{"name", "DestroyPoint"}, {"transform", {{"position", {0, 0.3, 0}}}}}});
    AddKind("bin", 49, "bin", 1);

    modelChildren["shelf"] = Json::array({PlatformArea(0.5f, 2)});
    AddKind("shelf", 0, "shelf", 1).canPlaceTypes = std::vector<int>{1};
    // The basket is 0.5 high, so -0.2 from its middle is 0.05 above its foot. BASKET_BOTTOM lies
    // another 0.05 higher, the same margin SHELF_TOP has over the shelf's platform.
    modelChildren["basket"] = Json::array({PlatformArea(-0.2f, 1.2f)});
    ItemData& basket = AddKind("basket", 250, "basket", 0.5f);
    basket.canPlaceTypes = std::vector<int>{1};

    Json packPoint = {{"name", "PackPoint"}, {"transform", {{"position", {0, 0.5, 0}}}}};
    modelChildren["packer"] = Json::array({PlatformArea(0.5f, 2.4f), packPoint});
    ItemData& packer = AddKind("packer", 31, "packer", 1);
    packer.canPlaceTypes = std::vector<int>{1};
    // The box kind is added only further down; here its id is stored as plain text.
    packer.createIds = std::vector<std::string>{"box"};
    packer.scriptParams = "0.5";

    ItemData& box = AddKind("box", 32, "box", 0.5f);
    box.canDrag = box.canDestroy = true;
    box.placeType = 1;
    box.quicklyClickSound = std::vector<std::string>{"sound_paper"};
}

void CreatorWorld::Build(const Json& moreItems) {
    // The nesting says what holds what: the bread is in the basket and the basket on the shelf.
    // Moving SHELF_X moves all three.
    Json items = {
        Placement("dispenser", DISPENSER_X, FLOOR_TOP), Placement("bin", BIN_X, FLOOR_TOP),
        Placement("shelf", SHELF_X, FLOOR_TOP,
                  Placement("basket,front,1", SHELF_X, SHELF_TOP, Placement("bread,front,1", SHELF_X, BASKET_BOTTOM))),
        Placement("packer", PACKER_X, FLOOR_TOP)};
    for (const Json& item : AsList(moreItems)) items.push_back(item);
    BuildDropScene(items);
}

void CreatorWorld::LeaveAndComeBack() {
    LeaveScene();
    // A failed assertion leaves only this helper, and the test that called it runs on. Items have
    // to be looked up again afterwards, as the scene was cleared.
    ASSERT_TRUE(BuildScene(1));
}

void CreatorWorld::Tap(BaseItem* item) {
    ASSERT_NE(item, nullptr);
    // Calls the item directly, so neither its place on the screen nor its collider decides whether
    // the tap arrives.
    item->QuicklyTouch(Game::Main::Model::TouchEventData(0));
}

bool CreatorWorld::Played(const std::string& sound) { return AudioManager::Instance()->playTimes.contains(sound); }

void CreatorWorld::ForgetSounds() { AudioManager::Instance()->playTimes.clear(); }

// Taken off what holds it first, as a finger does.
void CreatorWorld::ThrowAway(BaseItem* item) {
    if (BaseItem* holder = item->parentItem.Get()) holder->ReleaseAttachItem(item);
    // Build must have placed the bin, since the result is used unchecked.
    BaseItem* bin = ItemOfKind("bin");
    item->SetPosition(BIN_X, bin->GetDestroyPoint()->GetPosition().y + 0.2f);
    // The contact has to be in the list before CheckColls runs. Once the bin has taken the item,
    // the caller's pointer should not be used again.
    item->itemColls.push_back(ModelContact(bin));
    item->CheckColls();
    Settle();
}

void CreatorWorld::DropOnto(BaseItem* item, BaseItem* platform, Engine::Vector2 at) {
    if (BaseItem* holder = item->parentItem.Get()) holder->ReleaseAttachItem(item);
    item->SetPosition(at.x, at.y);
    // Uses the list of platform contacts, where ThrowAway uses the one for items. There is no
    // Settle here, so a test that needs the scene at rest calls it itself.
    item->platformColls.push_back(AreaContact(platform));
    item->CheckColls();
}

// Gives an empty list when no live item has the id. The pointers are borrowed from the scene.
std::vector<CreatorWorld::BaseItem*> CreatorWorld::ItemsOfKind(const std::string& id) const {
    std::vector<BaseItem*> found;
    for (BaseItem* item : LiveItems()) {
        if (item->itemData().id == id) found.push_back(item);
    }
    return found;
}

std::vector<std::string> CreatorWorld::LoggedLines(const Engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : log.Entries()) {
        // Compares only the start of the line, so the rest of a missing-clip message may vary.
        // Other messages are copied in the order they were logged.
        if (!entry.message.starts_with(AudioManager::MISSING_CLIP_LINE)) lines.push_back(entry.message);
    }
    return lines;
}

bool CreatorWorld::IsHidden(const BaseItem* item) { return !item->GetGameObject()->IsActiveSelf(); }

}  // namespace TestSupport
