/*
 * Checks how an item sets itself up, attaches and releases others, and turns its state into a
 * saved record and back. Tests fill the kinds, the map and the storage box first, then start the
 * game and build the scene, and only then look items up by kind. Packed shows the record a single
 * item writes, with numbers as keys, and the saving test reads the same keys from the whole
 * archive. Several tests compare the record with the live item, because the two may differ on
 * purpose: a save can describe an item as put down while it stays in the hand.
 */
#include "game/items/base/BaseItem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace Game::Component {
namespace {

using Engine::LogCapture;
using Json = nlohmann::ordered_json;

// The braces matter: the innermost pair makes an object, and the pair around it makes the list of
// components with that one object in it.
Json SpriteNode(const std::string& name) { return {{"name", name}, {"components", {{{"type", "SpriteRenderer"}}}}}; }

class BaseItemTest : public TestSupport::SceneTestWorld {
protected:
    BaseItemTest() {
        // The table gets two sprites and a SitPoint. The chair has no SitPoint, which the anchor
        // test relies on.
        modelChildren["table"] = Json::array({SpriteNode("Front"), SpriteNode("Back"), {{"name", "SitPoint"}}});
        AddKind("elevator", 73, "elevator", 3).type = 201;
        AddKind("keepsake", 0, "keepsake", 0.3f).dontPutOtherScene = true;
    }

    // A running scene of map 1 holding a table, a chair, a cup, a keepsake and character1.
    void BuildHome() {
        SetMap(1, {Placement("table", 10, 1), Placement("chair", 5, 1), Placement("cup", 3, 1),
                   Placement("keepsake", 4, 1), Placement("elevator", 30, 1)});
        // The character comes from the storage box and not from the map's placements.
        SetStorageBox({"character1,1,0,0"});
        StartGame();
        ASSERT_TRUE(BuildScene(1));
    }

    // PackData adds to the object it is given. Starting from an empty one means that a missing key
    // was left out by the item.
    static Json Packed(BaseItem* item) {
        Json object = Json::object();
        item->PackData(object);
        return object;
    }
};

TEST_F(BaseItemTest, InitTakesTheModelItsMasksAndSprites) {
    BuildHome();
    BaseItem* table = ItemOfKind("table");
    EXPECT_EQ(table->model->GetGameObject()->GetLayer(), BaseItem::PHYSICS_LAYER_ITEM);
    EXPECT_FLOAT_EQ(table->depthSystem->thickness, 0.002f);
    EXPECT_FLOAT_EQ(ItemOfKind("chair")->depthSystem->thickness, 0.001f);
    EXPECT_EQ(table->sprites.size(), 2u);
    EXPECT_FALSE(table->coll->IsTrigger());
    // Half the table's height of 1.
    EXPECT_FLOAT_EQ(table->originalModelOffsetY, 0.5f);
}

TEST_F(BaseItemTest, AnchorsFallBackToTheModelWithAWarning) {
    BuildHome();
    // The capture has to exist before the chair is asked for its point, since the warning is
    // logged during that call.
    LogCapture log;
    EXPECT_EQ(ItemOfKind("table")->GetSitPoint()->GetGameObject()->GetName(), "SitPoint");
    // The fallback is the chair's own model node, so a caller gets a usable transform and not
    // null.
    EXPECT_EQ(ItemOfKind("chair")->GetSitPoint(), ItemOfKind("chair")->model.Get());
    EXPECT_TRUE(log.Contains("物件chair 未配置SitPoint"));
    EXPECT_FLOAT_EQ(ItemOfKind("table")->GetHeight(), 1.0f);
}

TEST_F(BaseItemTest, TheBaseRecordTakesTheLivePositionOnTheShownMap) {
    BuildHome();
    BaseItem* chair = ItemOfKind("chair");
    // Only the live position changes here. Positions are written as text with five decimals, so
    // 6.25 becomes "6.25000".
    chair->SetPosition(6.25f, 2);
    const Json record = Packed(chair);
    EXPECT_EQ(record["0"], chair->GetIndex());
    EXPECT_EQ(record["54"], 1);
    EXPECT_EQ(record["1"], "chair");
    EXPECT_EQ(record["2"], "6.25000");
    EXPECT_EQ(record["3"], "2.00000");
    EXPECT_EQ(record["4"], 0);
    EXPECT_EQ(record["5"], 1);
    // 66 belongs to items placed on another and 57 to riders of the elevator; a chair standing
    // freely writes neither.
    EXPECT_FALSE(record.contains("66"));
    EXPECT_FALSE(record.contains("57"));

    // Off the shown map the record's own position is written.
    chair->archiveData->mapId = 3;
    chair->archiveData->x = 1.5f;
    EXPECT_EQ(Packed(chair)["2"], "1.50000");
}

TEST_F(BaseItemTest, AFloatingItemIsSavedAtTheWaterSurface) {
    BuildHome();
    BaseItem* cup = ItemOfKind("cup");
    // The value is saved wrapped to one full turn: 7 minus 2 pi is about 0.717, written with two
    // decimals as "0.72".
    cup->floatValue = 7;
    cup->floatY = 1.25f;
    cup->waterHeight = 2.5f;
    const Json record = Packed(cup);
    EXPECT_EQ(record["49"], "0.72");
    EXPECT_EQ(record["50"], "1.25");
    EXPECT_FALSE(record.contains("51"));
    EXPECT_EQ(record["52"], "2.50000");
    // The height is the water's surface, 2.5, and not the 1 at which the cup was put on the map.
    EXPECT_EQ(record["3"], "2.50000");
}

TEST_F(BaseItemTest, PlacedChildrenSaveTheirPlaceAndTheParentItsLinks) {
    BuildHome();
    BaseItem* table = ItemOfKind("table");
    BaseItem* cup = ItemOfKind("cup");
    BaseItem* chair = ItemOfKind("chair");
    // The two children differ in depth and in the way they are attached: Front goes to list 9 and
    // Behind to list 11, each entry being the child's index and its attach type.
    ASSERT_TRUE(table->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, true));
    ASSERT_TRUE(table->AttachItem(chair, DepthType::Behind, BaseItem::AttachType::PlacePoint, true));
    // Set after attaching, so the numbers are relative to the table.
    cup->SetLocalPosition(0.25f, 0.5f);

    const Json cupRecord = Packed(cup);
    EXPECT_EQ(cupRecord["66"], 1);
    EXPECT_EQ(cupRecord["67"], "0.25000");
    EXPECT_EQ(cupRecord["68"], "0.50000");
    // A child on a place point gets its position from the point, so no local place is saved for
    // it.
    EXPECT_FALSE(Packed(chair).contains("66"));
    const Json tableRecord = Packed(table);
    EXPECT_EQ(tableRecord["9"], std::to_string(cup->GetIndex()) + ",1");
    EXPECT_EQ(tableRecord["11"], std::to_string(chair->GetIndex()) + ",2");

    // The switch drops the links from the parent's record; the children stay attached.
    table->saveChildNodesData = false;
    EXPECT_FALSE(Packed(table).contains("9"));
}

TEST_F(BaseItemTest, ElevatorRidersSaveTheirPlaceInTheCarOrTheirStoredOne) {
    BuildHome();
    BaseItem* elevator = ItemOfKind("elevator");
    BaseItem* cup = ItemOfKind("cup");
    BaseItem* table = ItemOfKind("table");
    ASSERT_TRUE(elevator->AttachItem(cup, DepthType::Behind, BaseItem::AttachType::Place, true));
    // Map 101 is the elevator's car. The cup is a child there, so its live local position is
    // written, as text with five decimals.
    cup->SetLayer(0, 101);
    cup->SetLocalPosition(0.5f, 0.25f);
    EXPECT_EQ(Packed(cup)["57"], "0.50000");
    EXPECT_EQ(Packed(cup)["58"], "0.25000");

    // The table only has the car's map id in its record and is not attached to the elevator. Its
    // stored local position is written instead, as plain numbers and not as text.
    table->archiveData->mapId = 101;
    table->archiveData->localX = 1.5f;
    table->archiveData->localY = -2;
    EXPECT_EQ(Packed(table)["57"], 1.5);
    EXPECT_EQ(Packed(table)["58"], -2);
}

TEST_F(BaseItemTest, AttachRefusesItselfASecondParentAndLyingForNonCharacters) {
    BuildHome();
    BaseItem* table = ItemOfKind("table");
    BaseItem* cup = ItemOfKind("cup");
    EXPECT_FALSE(table->AttachItem(table, DepthType::Front, BaseItem::AttachType::Place, true));
    EXPECT_FALSE(table->AttachItem(nullptr, DepthType::Front, BaseItem::AttachType::Place, true));
    // The cup is refused here because of the attach type alone: the next line attaches the same
    // pair with Place.
    EXPECT_FALSE(table->AttachItem(cup, DepthType::Front, BaseItem::AttachType::LieLeft, true));
    ASSERT_TRUE(table->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, true));
    // An item has one parent at a time. The chair's claim fails without loosening the table's
    // hold; the cup must be released first.
    EXPECT_FALSE(ItemOfKind("chair")->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, true));
    EXPECT_TRUE(table->ContainsChild(cup));

    table->ReleaseAttachItem(cup);
    EXPECT_FALSE(cup->parentItem);
    EXPECT_EQ(cup->attachType, BaseItem::AttachType::None);
    // Releasing also hangs the node back under the map's item layer, so the cup no longer moves
    // with the table.
    EXPECT_EQ(cup->GetTransform()->GetParent(), GetScene()->map->sceneLayerItem.Get());
}

TEST_F(BaseItemTest, AKeepsakeHeldByACharacterIsSavedAsGivenBackAndStaysInTheHand) {
    BuildHome();
    BaseItem* character = ItemOfKind("character1");
    BaseItem* keepsake = ItemOfKind("keepsake");
    BaseItem* cup = ItemOfKind("cup");
    ASSERT_TRUE(character->AttachItem(keepsake, DepthType::Front, BaseItem::AttachType::RightHandTake, true));
    ASSERT_TRUE(character->AttachItem(cup, DepthType::Front, BaseItem::AttachType::LeftHandTake, true));
    EXPECT_TRUE(keepsake->ParentIsCharacter());
    // This depends on being held: the same keepsake passes the check further down, once the
    // character has let go of it.
    EXPECT_FALSE(keepsake->CheckCanPutOtherScene());
    EXPECT_TRUE(cup->CheckCanPutOtherScene());

    const Json record = Packed(keepsake);
    // 69 to 71 keep the holder's index, the attach type and the depth type, while layer 0 and map
    // 1 describe the keepsake as lying on the map. ResetState uses the stored link to put it back
    // in the hand.
    EXPECT_EQ(record["69"], character->GetIndex());
    EXPECT_EQ(record["70"], static_cast<int>(BaseItem::AttachType::RightHandTake));
    EXPECT_EQ(record["71"], static_cast<int>(DepthType::Front));
    EXPECT_EQ(record["4"], 0);
    EXPECT_EQ(record["54"], 1);
    // Only the cup is listed. The keepsake's link is kept in its own record, so it is not saved
    // from both ends.
    EXPECT_EQ(Packed(character)["9"], std::to_string(cup->GetIndex()) + ",3");
    EXPECT_FALSE(Packed(cup).contains("69"));
    // Packing must not change the live item: the keepsake is still held, and both nodes are still
    // in the order they were attached.
    EXPECT_EQ(keepsake->parentItem.Get(), character);
    EXPECT_EQ(keepsake->attachType, BaseItem::AttachType::RightHandTake);
    EXPECT_EQ(character->depthSystem->frontNodes,
              (std::vector<DepthSystem*>{keepsake->depthSystem.get(), cup->depthSystem.get()}));

    // Dropping the character into the box leaves what may not travel behind.
    GetScene()->AttachItemToLayer(character, 9);
    character->CheckDontPutOtherSceneItem();
    EXPECT_FALSE(keepsake->parentItem);
    EXPECT_EQ(keepsake->archiveData->layer, 0);
    EXPECT_EQ(keepsake->archiveData->mapId, 1);
    EXPECT_TRUE(keepsake->CheckCanPutOtherScene());
    EXPECT_FALSE(Packed(keepsake).contains("69"));
}

// A cart that may not leave the map, held by a character riding the elevator: the save gives it back to map 1
// with what it carries, but a character on it travels on with what that character holds.
TEST_F(BaseItemTest, WhatAGivenBackItemCarriesIsSavedOnTheMapWithIt) {
    AddKind("cart", 0, "cart", 0.5f).dontPutOtherScene = true;
    SetMap(1, {Placement("keepsake", 4, 1), Placement("cart", 8, 1), Placement("cup", 3, 1), Placement("chair", 5, 1),
               Placement("table", 10, 1), Placement("elevator", 30, 1)});
    SetStorageBox({"character1,1,0,0", "character3,1,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* adult = ItemOfKind("character1");
    BaseItem* child = ItemOfKind("character3");
    BaseItem* cart = ItemOfKind("cart");
    // Both characters come out of the storage box and are moved to the scene's layer before
    // anything is linked to them.
    GetScene()->AttachItemToLayer(adult, 0);
    GetScene()->AttachItemToLayer(child, 0);
    ASSERT_TRUE(ItemOfKind("elevator")->AttachItem(adult, DepthType::Behind, BaseItem::AttachType::Place, true));
    ASSERT_TRUE(adult->AttachItem(cart, DepthType::Front, BaseItem::AttachType::RightHandTake, true));
    ASSERT_TRUE(cart->AttachItem(child, DepthType::Behind, BaseItem::AttachType::Place, true));
    ASSERT_TRUE(child->AttachItem(ItemOfKind("cup"), DepthType::Front, BaseItem::AttachType::LeftHandTake, true));
    ASSERT_TRUE(cart->AttachItem(ItemOfKind("chair"), DepthType::Behind, BaseItem::AttachType::Pack, true));
    ASSERT_TRUE(
        ItemOfKind("table")->AttachItem(ItemOfKind("keepsake"), DepthType::Front, BaseItem::AttachType::Place, true));
    // Comes after all the links, because the new map id is passed down to what the adult carries;
    // the cart's live record has 101 at the end of the test.
    adult->SetLayer(0, 101);

    GetScene()->SaveMapArchive();

    const Json archive = SavedArchive();
    ASSERT_TRUE(archive.is_object());
    struct Case {
        const char* kind;
        int mapId;
        // Characters and what they hold are saved in sbData, other items in the map's own data.
        // The cup is in sbData because character3 holds it, the chair in mapsData because it is
        // packed in the cart.
        const char* list;
    };
    const Case cases[] = {
        {"character1", 101, "sbData"}, {"cart", 1, "mapsData"},  {"character3", 1, "sbData"},
        {"cup", 1, "sbData"},          {"chair", 1, "mapsData"}, {"keepsake", 1, "mapsData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const BaseItem* item = ItemOfKind(c.kind);
        const Json& list = std::string(c.list) == "sbData" ? archive["sbData"] : archive["mapsData"][0]["data"];
        const Json* record = SavedRecord(list, item->GetIndex());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ((*record)["54"], c.mapId);
        EXPECT_EQ((*record)["4"], 0);
        // Only the cart has a holder to return to. The keepsake may not leave the map either, but
        // it lies on a table, not in a character's hand.
        EXPECT_EQ(record->contains("69"), item == cart);
    }
    // The adult's record lists no front child, and the cart writes no place in the car, since it
    // is saved as standing on map 1.
    EXPECT_FALSE(SavedRecord(archive["sbData"], adult->GetIndex())->contains("9"));
    EXPECT_FALSE(SavedRecord(archive["mapsData"][0]["data"], cart->GetIndex())->contains("57"));
    // The save leaves the live scene alone: the cart is still in the adult's hand and still on map
    // 101.
    EXPECT_EQ(cart->parentItem.Get(), adult);
    EXPECT_EQ(cart->archiveData->mapId, 101);
}

TEST_F(BaseItemTest, ABabyEnteringTheBoxAlsoLeavesWhatMayNotTravelBehind) {
    AddKind("baby", 123, "baby", 1);
    SetMap(1, {Placement("keepsake", 4, 1), Placement("baby", 6, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* baby = ItemOfKind("baby");
    BaseItem* keepsake = ItemOfKind("keepsake");
    ASSERT_TRUE(baby->AttachItem(keepsake, DepthType::Front, BaseItem::AttachType::RightHandTake, true));
    // The baby is never moved to the box layer here; the check alone makes it let go of the
    // keepsake.
    baby->CheckDontPutOtherSceneItem();
    EXPECT_FALSE(keepsake->parentItem);
}

TEST_F(BaseItemTest, TheColliderSwitchesReachThePlatformAreasAndWhatTheItemHolds) {
    modelChildren["shelf"] =
        Json::array({{{"name", "PlatformTop"},
                      {"components", {{{"type", "BoxCollider2D"}}}},
                      {"children", {{{"name", "Surface"}, {"components", {{{"type", "BoxCollider2D"}}}}}}}}});
    AddKind("shelf", 0, "shelf", 2).canPlaceTypes = std::vector<int>{1};
    SetMap(1, {Placement("shelf", 4, 1), Placement("cup", 8, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* shelf = ItemOfKind("shelf");
    BaseItem* cup = ItemOfKind("cup");
    ASSERT_TRUE(shelf->AttachItem(cup, DepthType::Front, BaseItem::AttachType::Place, true));
    Engine::Transform* area = shelf->model->Find("PlatformTop");
    const auto enabled = [](Engine::Transform* node) {
        return node->GetGameObject()->GetComponent<Engine::BoxCollider2D>()->IsEnabled();
    };
    // False comes first and true last, so all colliders are on again when the single switch is
    // tried below and its narrower reach can be seen.
    for (bool value : {false, true}) {
        shelf->SetAllCollidersEnabled(value);
        EXPECT_EQ(shelf->coll->IsEnabled(), value);
        EXPECT_EQ(enabled(area), value);
        EXPECT_EQ(enabled(area->Find("Surface")), value);
        EXPECT_EQ(cup->coll->IsEnabled(), value);
    }
    // This switch turns off the shelf's own collider and leaves the platform area and the cup as
    // they are.
    shelf->SetColliderEnabled(false);
    EXPECT_TRUE(enabled(area));
    EXPECT_TRUE(cup->coll->IsEnabled());
}

TEST_F(BaseItemTest, ResetStateGivesAKeepsakeBackOnlyToACharacterOnTheMap) {
    BuildHome();
    BaseItem* character = ItemOfKind("character1");
    BaseItem* keepsake = ItemOfKind("keepsake");
    // Layer 9 goes first: the keepsake is refused and stays without a parent, so the parent found
    // in the second round can only come from that round.
    for (int layer : {9, 0}) {
        SCOPED_TRACE(layer);
        character->archiveData->layer = layer;
        keepsake->archiveData->putParentItemIndex = character->GetIndex();
        keepsake->archiveData->putParentItemAttachType = static_cast<int>(BaseItem::AttachType::Place);
        keepsake->archiveData->putParentItemDepthType = static_cast<int>(DepthType::Front);
        keepsake->ResetState();
        EXPECT_EQ(bool(keepsake->parentItem), layer == 0);
        // The stored link is used up in both rounds, even when the keepsake is not given back,
        // which is why it is filled in again each time.
        EXPECT_EQ(keepsake->archiveData->putParentItemIndex, 0u);
        EXPECT_EQ(keepsake->archiveData->putParentItemAttachType, 0);
    }
}

TEST_F(BaseItemTest, CreatorLinksAreKeptOnBothRecords) {
    BuildHome();
    BaseItem* table = ItemOfKind("table");
    BaseItem* cup = ItemOfKind("cup");
    table->AddCreateItem(cup);
    // Adding the same item twice must leave a single entry in the list.
    table->AddCreateItem(cup);
    EXPECT_EQ(table->archiveData->createIndexs, std::vector<std::uint32_t>{cup->GetIndex()});
    EXPECT_EQ(cup->archiveData->createParentIndex, table->GetIndex());
    // The creator writes its list as text, the created item its creator's index as a number.
    EXPECT_EQ(Packed(table)["7"], std::to_string(cup->GetIndex()));
    EXPECT_EQ(Packed(cup)["6"], table->GetIndex());
    table->RemoveCreateItem(cup);
    EXPECT_TRUE(table->archiveData->createIndexs.empty());
    EXPECT_EQ(cup->archiveData->createParentIndex, 0u);
}

TEST_F(BaseItemTest, AFreshRecordTakesTheKindsDefaults) {
    ItemData& pool = AddKind("duck", 0, "duck");
    // Each row is filled before the next kind is added, so no reference is used after the table
    // has changed.
    pool.floatType = 2;
    pool.floatWaterHeight = 1.75f;
    ItemData& cup = AddKind("mug", 36, "mug");
    cup.parmsVal = std::vector<std::string>{"0.4"};
    cup.bodyColor = {10, 20, 30, 255};
    AddKind("cabinet", 20, "cabinet");
    ItemData& person = AddKind("person", 1, "person");
    person.hairId = 3;
    person.dirX = -1;
    StartGame();
    auto* model = Main::Model::SceneModel::Instance();

    auto duck = BaseItem::CreateBasicData(model->GetItemData("duck"), 0, 1, 2, true);
    // A single water height in the row fills three fields of the record.
    EXPECT_FLOAT_EQ(duck->floatY, 1.75f);
    EXPECT_FLOAT_EQ(duck->waterHeight, 1.75f);
    EXPECT_FLOAT_EQ(duck->waterY, 1.75f);
    auto mug = BaseItem::CreateBasicData(model->GetItemData("mug"), 0, 1, 2, true);
    // The first text parameter is read as a number: "0.4" becomes 0.4.
    EXPECT_FLOAT_EQ(mug->floatParam1, 0.4f);
    EXPECT_EQ(mug->bodyColor, (Main::Model::Color32{10, 20, 30, 255}));
    auto cabinet = BaseItem::CreateBasicData(model->GetItemData("cabinet"), 0, 1, 2, true);
    EXPECT_EQ(cabinet->intParam2, 1);
    auto someone = BaseItem::CreateBasicData(model->GetItemData("person"), 9, 4, 5, true);
    EXPECT_EQ(someone->hairId, 3);
    EXPECT_EQ(someone->dirX, -1);
    EXPECT_FLOAT_EQ(someone->mapX, 4);
    EXPECT_FLOAT_EQ(someone->mapY, 5);
    // A fresh record has index 0, while the layer is the one passed in.
    EXPECT_EQ(someone->index, 0u);
    EXPECT_EQ(someone->layer, 9);
}

TEST_F(BaseItemTest, ReadingARecordTakesOnlyTheKeysOfItsKind) {
    AddKind("baby", 123, "baby");
    AddKind("painting", 2, "painting");
    AddKind("creator", 250, "creator");
    StartGame();
    auto* model = Main::Model::SceneModel::Instance();
    // Numbers come both as text and as plain numbers ("1.5" and 2), and both must be read. The
    // values 4, 5, 200, "pix" and "apple" each belong to certain kinds, so a key read for the
    // wrong kind shows up as a value that is not empty.
    const Json record = {{"0", "1004"}, {"54", 2},     {"1", "x"},       {"2", "1.5"},  {"3", 2},        {"4", 300},
                         {"7", "5,6"},  {"8", true},   {"9", "7,1|8,2"}, {"13", 4},     {"14", 5},       {"27", 200},
                         {"59", 1},     {"61", "pix"}, {"66", 1},        {"67", "0.5"}, {"73", "apple"}, {"33", "3"}};
    struct Case {
        const char* kind;
        int headId;
        int hairId;
        std::uint8_t bodyRed;
        int intParam1;
        const char* pixels;
        const char* stringParam;
    };
    for (Case c : {Case{"character1", 4, 5, 200, 1, "", ""}, Case{"baby", 4, 0, 200, 1, "", ""},
                   Case{"painting", 0, 0, 0, 0, "pix", ""}, Case{"creator", 0, 0, 0, 0, "", "apple"},
                   Case{"chair", 0, 0, 0, 0, "", ""}}) {
        SCOPED_TRACE(c.kind);
        auto read = BaseItem::UnpackData(record, model->GetItemData(c.kind));
        EXPECT_EQ(read->index, 1004u);
        EXPECT_EQ(read->mapId, 2);
        EXPECT_FLOAT_EQ(read->x, 1.5f);
        // 300 is held at the largest layer, 255; cutting it to one byte would have given 44.
        EXPECT_EQ(read->layer, 255);
        EXPECT_EQ(read->state, 3);
        EXPECT_EQ(read->createIndexs, (std::vector<std::uint32_t>{5, 6}));
        EXPECT_TRUE(read->forceStand);
        EXPECT_EQ(read->frontNodes, (std::vector<Main::Model::ChildNodeData>{{7, 1}, {8, 2}}));
        EXPECT_TRUE(read->resetPlace);
        EXPECT_FLOAT_EQ(read->placeX, 0.5f);
        EXPECT_EQ(read->headId, c.headId);
        EXPECT_EQ(read->hairId, c.hairId);
        EXPECT_EQ(read->bodyColor.r, c.bodyRed);
        EXPECT_EQ(read->intParam1, c.intParam1);
        EXPECT_EQ(read->pixels, c.pixels);
        EXPECT_EQ(read->stringParam, c.stringParam);
    }
}

}  // namespace
}  // namespace Game::Component
