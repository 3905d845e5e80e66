/*
 * Maps an item's script type to the function that adds the matching behaviour component to a game
 * object. The table in Creators pairs each listed type with one instantiation of Add, and Find
 * looks a type up and hands back the function pointer without running it. The caller therefore
 * decides when the component is added and has to handle the null for an unlisted type. Types that
 * share a class also share the pointer, so a creator does not tell which type it was found under.
 * A new kind needs its header included here and a row in the table.
 */
#include "game/items/base/ItemFactory.h"

#include <map>

#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/base/kinds/ClickAnimChangerItem.h"
#include "game/items/base/kinds/ClickChangerCItem.h"
#include "game/items/base/kinds/ClickChangerDItem.h"
#include "game/items/base/kinds/ClickChangerGItem.h"
#include "game/items/base/kinds/ClickChangerHItem.h"
#include "game/items/base/kinds/ClickChangerItem.h"
#include "game/items/base/kinds/ClickFloatItem.h"
#include "game/items/base/kinds/ClickShowItem.h"
#include "game/items/base/kinds/ClickSwingItem.h"
#include "game/items/base/kinds/ContainerCItem.h"
#include "game/items/base/kinds/ContainerDItem.h"
#include "game/items/base/kinds/ContainerItem.h"
#include "game/items/base/kinds/DragHorizontalMoveItem.h"
#include "game/items/base/kinds/DragModelItem.h"
#include "game/items/base/kinds/IDPlatformItem.h"
#include "game/items/base/kinds/ItemCreatorCItem.h"
#include "game/items/base/kinds/ItemCreatorItem.h"
#include "game/items/base/kinds/PackerItem.h"
#include "game/items/base/kinds/PackingBoxItem.h"
#include "game/items/base/kinds/PlaceCharacterItem.h"
#include "game/items/base/kinds/RotateItem.h"
#include "game/items/base/kinds/ScriptTypePlatformItem.h"
#include "game/items/character/BabyClothingItem.h"
#include "game/items/character/BabyItem.h"
#include "game/items/character/CharacterItem.h"
#include "game/items/platform/TrashcanItem.h"
#include "game/items/water/WaterItem.h"

namespace Game::Component {

using Const::ItemScriptTypeConst;

namespace {

// Gives the kinds one plain signature, so that a single pointer type, Creator, can hold them
// whatever class they add. Kind must derive from BaseItem, or the return does not compile. The
// object is used unchecked and must not be null.
template <typename Kind>
BaseItem* Add(Engine::GameObject* object) {
    // No arguments reach the new component, so it holds just its defaults at this point; kinds
    // such as ClickChangerCItem read their saved state later, in Init, from the archive.
    return object->AddComponent<Kind>();
}

// Every behaviour of the game by script type. A kind whose class is not built
// yet runs as a plain item.
const std::map<int, ItemFactory::Creator>& Creators() {
    // Built on the first call and kept until the program ends, so it does not depend on the order
    // in which static objects of other files are initialised. Keys must be unique: for two rows
    // with the same key the map keeps one and drops the other without an error, and the same
    // happens when two differently named constants share a value.
    static const std::map<int, ItemFactory::Creator> creators = {
        {ItemScriptTypeConst::DEAULT, &Add<BaseItem>},
        {ItemScriptTypeConst::CHARACTER, &Add<CharacterItem>},
        {ItemScriptTypeConst::PAINT_BOARD, &Add<BaseItem>},
        {ItemScriptTypeConst::BOARD_ERASER, &Add<BaseItem>},
        {ItemScriptTypeConst::CONTAINER, &Add<ContainerItem>},
        {ItemScriptTypeConst::CLOTHING, &Add<BaseItem>},
        {ItemScriptTypeConst::SHOES, &Add<BaseItem>},
        {ItemScriptTypeConst::PLACE_CHARACTER_ITEM, &Add<PlaceCharacterItem>},
        {ItemScriptTypeConst::PUSH_PULL_CABINET, &Add<BaseItem>},
        {ItemScriptTypeConst::FOOD, &Add<BaseItem>},
        {ItemScriptTypeConst::PACKER, &Add<PackerItem>},
        {ItemScriptTypeConst::PACKING_BOX, &Add<PackingBoxItem>},
        {ItemScriptTypeConst::CUP, &Add<BaseItem>},
        {ItemScriptTypeConst::WATER, &Add<WaterItem>},
        {ItemScriptTypeConst::TREASURE_KEY, &Add<BaseItem>},
        {ItemScriptTypeConst::TREASURE_KEY_BOX, &Add<BaseItem>},
        {ItemScriptTypeConst::TREASURE, &Add<BaseItem>},
        {ItemScriptTypeConst::SCISSOR, &Add<BaseItem>},
        {ItemScriptTypeConst::TRASHCAN, &Add<TrashcanItem>},
        {ItemScriptTypeConst::DRAG_MODEL, &Add<DragModelItem>},
        {ItemScriptTypeConst::ID_PLATFORM, &Add<IDPlatformItem>},
        {ItemScriptTypeConst::CLOSESTOOL, &Add<BaseItem>},
        {ItemScriptTypeConst::OVEN, &Add<BaseItem>},
        {ItemScriptTypeConst::FAUCET, &Add<BaseItem>},
        {ItemScriptTypeConst::CHILD_CLOTHING, &Add<BaseItem>},
        {ItemScriptTypeConst::SUITCASE, &Add<BaseItem>},
        {ItemScriptTypeConst::SHOWER_NOZZLE, &Add<BaseItem>},
        {ItemScriptTypeConst::ELEVATOR, &Add<BaseItem>},
        {ItemScriptTypeConst::CLOCK_A, &Add<BaseItem>},
        {ItemScriptTypeConst::LAMP, &Add<BaseItem>},
        {ItemScriptTypeConst::CLICK_CHANGER, &Add<ClickChangerItem>},
        {ItemScriptTypeConst::CLICK_SHOW, &Add<ClickShowItem>},
        {ItemScriptTypeConst::TOOTH_BRUSH, &Add<BaseItem>},
        {ItemScriptTypeConst::GAS_STOVE, &Add<BaseItem>},
        {ItemScriptTypeConst::WIND_BELL, &Add<BaseItem>},
        {ItemScriptTypeConst::TV, &Add<BaseItem>},
        {ItemScriptTypeConst::CLICK_ANIM_CHANGER, &Add<ClickAnimChangerItem>},
        {ItemScriptTypeConst::SPEAKER, &Add<BaseItem>},
        {ItemScriptTypeConst::HAIR_DRYER, &Add<BaseItem>},
        {ItemScriptTypeConst::WATER_BOTTLE, &Add<BaseItem>},
        {ItemScriptTypeConst::BURN, &Add<BaseItem>},
        {ItemScriptTypeConst::BEVERAGE, &Add<BaseItem>},
        {ItemScriptTypeConst::WASHING_MACHINE, &Add<BaseItem>},
        {ItemScriptTypeConst::ITEM_CREATOR, &Add<ItemCreatorItem>},
        {ItemScriptTypeConst::WATERPOT, &Add<BaseItem>},
        {ItemScriptTypeConst::ROTATE_ITEM, &Add<RotateItem>},
        {ItemScriptTypeConst::BANDAGE, &Add<BaseItem>},
        {ItemScriptTypeConst::BABY, &Add<BabyItem>},
        {ItemScriptTypeConst::CLOCK_B, &Add<BaseItem>},
        {ItemScriptTypeConst::CREDIT_CARD, &Add<BaseItem>},
        {ItemScriptTypeConst::PAINT_BRUSH, &Add<BaseItem>},
        {ItemScriptTypeConst::COLOURLESS_CUP, &Add<BaseItem>},
        {ItemScriptTypeConst::KETTLE, &Add<BaseItem>},
        {ItemScriptTypeConst::BABY_BED, &Add<BaseItem>},
        {ItemScriptTypeConst::RIDE, &Add<BaseItem>},
        {ItemScriptTypeConst::TISSUE_BOX_B, &Add<BaseItem>},
        {ItemScriptTypeConst::BABY_CLOTHING, &Add<BabyClothingItem>},
        {ItemScriptTypeConst::ELEVATOR_BUTTON, &Add<BaseItem>},
        {ItemScriptTypeConst::DOUBLE_DOOR_CABINET, &Add<BaseItem>},
        {ItemScriptTypeConst::SPEAKER_B, &Add<BaseItem>},
        {ItemScriptTypeConst::TOWEL, &Add<BaseItem>},
        {ItemScriptTypeConst::MUSIC_PLAYER_B, &Add<BaseItem>},
        {ItemScriptTypeConst::ANIMAL_B, &Add<BaseItem>},
        {ItemScriptTypeConst::COMB, &Add<BaseItem>},
        {ItemScriptTypeConst::CLICK_SWING, &Add<ClickSwingItem>},
        {ItemScriptTypeConst::EGG_MACHINE, &Add<BaseItem>},
        {ItemScriptTypeConst::ITEM_CREATOR_C, &Add<ItemCreatorCItem>},
        {ItemScriptTypeConst::DISH, &Add<BaseItem>},
        {ItemScriptTypeConst::DRAG_HORIZONTAL_MOVE, &Add<DragHorizontalMoveItem>},
        {ItemScriptTypeConst::DRAWER, &Add<BaseItem>},
        {ItemScriptTypeConst::LIPSTICK, &Add<BaseItem>},
        {ItemScriptTypeConst::CASH_REGISTER, &Add<BaseItem>},
        {ItemScriptTypeConst::CONTAINER_D, &Add<ContainerDItem>},
        {ItemScriptTypeConst::ITEM_SCANNER, &Add<BaseItem>},
        {ItemScriptTypeConst::CLICK_FLOAT, &Add<ClickFloatItem>},
        {ItemScriptTypeConst::FIRE_SOURCE, &Add<BaseItem>},
        {ItemScriptTypeConst::CLICK_CHANGER_C, &Add<ClickChangerCItem>},
        {ItemScriptTypeConst::CLICK_CHANGER_D, &Add<ClickChangerDItem>},
        {ItemScriptTypeConst::CONTAINER_C, &Add<ContainerCItem>},
        {ItemScriptTypeConst::CLICK_CHANGER_G, &Add<ClickChangerGItem>},
        {ItemScriptTypeConst::EXTINGUISHER, &Add<BaseItem>},
        {ItemScriptTypeConst::SCRIPT_TYPE_PLATFORM, &Add<ScriptTypePlatformItem>},
        {ItemScriptTypeConst::CLICK_CHANGER_H, &Add<ClickChangerHItem>},
        {ItemScriptTypeConst::STACK_BOX, &Add<BaseItem>},
        {ItemScriptTypeConst::LAMP_BULB, &Add<BaseItem>},
        {ItemScriptTypeConst::LAMP_BULB_ROPE, &Add<BaseItem>},
    };
    // The reference stays valid after the call because the map is static; returning by value would
    // copy the whole table for each lookup.
    return creators;
}

}  // namespace

// Looks up and adds nothing itself; each call of the returned function runs AddComponent again.
// For CLICK_SWING the result is Add for ClickSwingItem, for LAMP it is Add for BaseItem, and for a
// number without a row it is null, not the plain item listed under DEAULT. Test the result before
// calling it, as a call through a null function pointer is undefined.
ItemFactory::Creator ItemFactory::Find(int scriptType) {
    const auto& creators = Creators();
    // An unknown key just yields end() here, where at() would throw; the indexing operator, which
    // inserts missing keys, is not available on a const map.
    auto found = creators.find(scriptType);
    return found == creators.end() ? nullptr : found->second;
}

}  // namespace Game::Component
