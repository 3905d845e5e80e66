/*
 * Drives a slot item, the basket, that starts out holding one bread, and checks how it remembers
 * the kind it holds, saves it and refills with it. Tests set up kinds before Build, then put items
 * on the slot or take them off, and leave the scene and come back to see what is made anew. The
 * link between slot and item is checked from both ends, the slot's createIndexs and the item's
 * createParentIndex. The parameterized tests use a second slot, which may pass its item on to
 * another holder.
 */
#include "game/items/base/kinds/ItemCreatorCItem.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/items/base/kinds/ItemCreatorItem.h"
#include "tests/game/items/kinds/CreatorWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;
using Main::View::Scene;

class ItemCreatorCItemTest : public TestSupport::CreatorWorld {
protected:
    // Looked up afresh at each call, so it also finds the basket of a rebuilt scene. The cast
    // gives null if the factory made another type.
    ItemCreatorCItem* Basket() const { return dynamic_cast<ItemCreatorCItem*>(ItemOfKind("basket")); }
    void RemoveFromTheScene(BaseItem* item) const { GetScene()->RemoveItem(item, true); }
};

TEST_F(ItemCreatorCItemTest, TheSlotRemembersTheKindItHoldsFromTheMap) {
    Build();
    ASSERT_NE(Basket(), nullptr);
    BaseItem* bread = ItemOfKind("bread");
    EXPECT_EQ(Basket()->createId, "bread");
    EXPECT_EQ(bread->parentItem.Get(), Basket());
    EXPECT_EQ(Basket()->archiveData->createIndexs, std::vector<std::uint32_t>{bread->GetIndex()});
    EXPECT_EQ(bread->archiveData->createParentIndex, Basket()->GetIndex());
}

TEST_F(ItemCreatorCItemTest, AnEmptiedSlotStaysEmptyForTheVisitAndHoldsAFreshItemAtTheNextOne) {
    Build();
    // Kept as a number, because the item is gone after the next line and its pointer must not be
    // used.
    const std::uint32_t eaten = ItemOfKind("bread")->GetIndex();
    ThrowAway(ItemOfKind("bread"));
    ASSERT_EQ(ItemOfKind("bread"), nullptr);
    EXPECT_TRUE(Basket()->archiveData->createIndexs.empty());
    // A refill that came some frames after the emptying would go unnoticed without this wait.
    Frames(60);
    EXPECT_EQ(ItemOfKind("bread"), nullptr);

    const std::uint32_t basket = Basket()->GetIndex();
    LeaveScene();
    const Json records = SavedArchive()["mapsData"][0]["data"];
    const Json* saved = SavedRecord(records, basket);
    ASSERT_NE(saved, nullptr);
    // Key 7 holds the indexes of the made items. An empty list leaves the key out instead of
    // writing an empty value.
    EXPECT_FALSE(saved->contains("7"));
    ASSERT_TRUE(BuildScene(1));
    ASSERT_EQ(ItemsOfKind("bread").size(), 1u);
    BaseItem* fresh = ItemOfKind("bread");
    // A new index shows that this is a fresh item and not the eaten one read back.
    EXPECT_NE(fresh->GetIndex(), eaten);
    EXPECT_EQ(fresh->parentItem.Get(), Basket());
    EXPECT_EQ(fresh->attachType, AttachType::Place);
    EXPECT_EQ(Basket()->archiveData->createIndexs, std::vector<std::uint32_t>{fresh->GetIndex()});
    EXPECT_NEAR(fresh->GetPosition().x, SHELF_X, 1e-4f);

    // The second visit starts with a full slot. The same index must come back and the count must
    // stay at one, otherwise the slot would refill on top of what it already holds.
    const std::uint32_t kept = fresh->GetIndex();
    ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack());
    ASSERT_EQ(ItemsOfKind("bread").size(), 1u);
    EXPECT_EQ(ItemOfKind("bread")->GetIndex(), kept);
    EXPECT_EQ(ItemOfKind("bread")->parentItem.Get(), Basket());
}

TEST_F(ItemCreatorCItemTest, TheRememberedKindIsSavedAndReadBack) {
    Build();
    const std::uint32_t basket = Basket()->GetIndex();
    LeaveScene();
    const Json records = SavedArchive()["mapsData"][0]["data"];
    const Json* record = SavedRecord(records, basket);
    ASSERT_NE(record, nullptr);
    // Checked in the saved record before the scene is rebuilt, so a failure shows whether writing
    // or reading went wrong.
    EXPECT_EQ((*record)["73"], "bread");
    ASSERT_TRUE(BuildScene(1));
    EXPECT_EQ(Basket()->createId, "bread");
}

TEST_F(ItemCreatorCItemTest, WhatThePlayerPutsOnTheSlotBecomesTheKindItRefillsWith) {
    Build();
    RemoveFromTheScene(ItemOfKind("bread"));
    BaseItem* gumball = AddItemAs<BaseItem>("gumball", SHELF_X, 3, 0.3f);
    DropOnto(gumball, Basket(), {SHELF_X, BASKET_BOTTOM + 0.3f});
    Settle();
    ASSERT_EQ(gumball->parentItem.Get(), Basket());
    EXPECT_EQ(Basket()->createId, "gumball");
    // The slot is emptied again before leaving, so the gumball found afterwards must have been
    // made from createId and not read back as a saved item.
    RemoveFromTheScene(gumball);
    ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack());
    ASSERT_EQ(ItemsOfKind("gumball").size(), 1u);
    EXPECT_EQ(ItemOfKind("gumball")->parentItem.Get(), Basket());
    EXPECT_EQ(ItemOfKind("bread"), nullptr);
}

// Otherwise the dispenser would count it for good: its list would keep an index whose item answers to the slot.
TEST_F(ItemCreatorCItemTest, AnItemPutOnTheSlotIsNoLongerCountedByTheDispenserThatMadeIt) {
    // With room for one, the second tap below can make a gumball only if the first has left the
    // dispenser's list.
    Kind("dispenser").createAmount = 1;
    Build();
    auto* dispenser = dynamic_cast<ItemCreatorItem*>(ItemOfKind("dispenser"));
    Tap(dispenser);
    Settle();
    BaseItem* gumball = ItemOfKind("gumball");
    ASSERT_NE(gumball, nullptr);
    RemoveFromTheScene(ItemOfKind("bread"));
    DropOnto(gumball, Basket(), {SHELF_X, BASKET_BOTTOM + 0.3f});
    Settle();
    EXPECT_TRUE(dispenser->archiveData->createIndexs.empty());
    EXPECT_EQ(gumball->archiveData->createParentIndex, Basket()->GetIndex());
    Tap(dispenser);
    EXPECT_EQ(ItemsOfKind("gumball").size(), 2u);
}

// An empty holder means that no item holds the gumball, and an empty logged means that the log
// must stay empty.
struct BesideCase {
    const char* name;
    bool onShelf;
    int layer;
    const char* holder;
    const char* logged;
};

class ItemCreatorCBesideTest : public ItemCreatorCItemTest, public testing::WithParamInterface<BesideCase> {};

// A slot in placing mode 1 puts its item on what holds the slot, or on the scene layer; anywhere else it keeps it.
TEST_P(ItemCreatorCBesideTest, ASlotThatPlacesBesideItselfHandsItsItemOn) {
    const BesideCase& c = GetParam();
    AddKind("marker", 250, "marker", 0.2f).state = ItemCreatorCItem::PLACE_BESIDE;
    Build();
    auto* marker = AddItemAs<ItemCreatorCItem>("marker", SHELF_X + 0.5f, SHELF_TOP, 0.2f);
    if (c.onShelf) {
        ASSERT_TRUE(ItemOfKind("shelf")->AttachItem(marker, DepthType::Front, AttachType::Place, true));
    }
    // Set after the marker is added and attached, so the layer under test stands whatever those
    // steps left there.
    marker->archiveData->layer = c.layer;
    BaseItem* gumball = AddItemAs<BaseItem>("gumball", SHELF_X + 0.5f, SHELF_TOP, 0.3f);
    Engine::LogCapture log;
    // The call reports success in each case, also when the gumball ends up on the shelf or on
    // nothing instead of on the marker.
    EXPECT_TRUE(marker->AttachItem(gumball, DepthType::Front, AttachType::Place, false));
    const BaseItem* holder = gumball->parentItem.Get();
    EXPECT_EQ(holder ? holder->itemData().id : "", c.holder);
    EXPECT_EQ(marker->createId, "gumball");
    // Being held and being counted are separate: the marker stays the gumball's creator even where
    // the shelf holds it.
    EXPECT_EQ(gumball->archiveData->createParentIndex, marker->GetIndex());
    EXPECT_EQ(log.Entries().empty(), std::string(c.logged).empty());
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, ItemCreatorCBesideTest,
                         testing::Values(BesideCase{"OnAShelf", true, Scene::LAYER_SCENE, "shelf", ""},
                                         BesideCase{"OnTheSceneLayer", false, Scene::LAYER_SCENE, "", ""},
                                         BesideCase{"OnAnotherLayer", false, Scene::LAYER_DIST, "marker",
                                                    "物件层级不对"}),
                         [](const testing::TestParamInfo<BesideCase>& info) { return info.param.name; });

TEST_F(ItemCreatorCItemTest, ASlotRemembersNothingUntilItHoldsSomethingAndThenMakesNothing) {
    Build();
    // The map's own basket already holds bread, so the test adds a second one with nothing on it.
    auto* empty = AddItemAs<ItemCreatorCItem>("basket", SHELF_X + 3, FLOOR_TOP, 0.5f);
    // Counted once the empty slot is in the scene, so that the comparison measures ResetState
    // alone.
    const std::size_t before = LiveItems().size();
    empty->ResetState();
    EXPECT_EQ(LiveItems().size(), before);
    EXPECT_EQ(empty->createId, "");
}

}  // namespace
}  // namespace Game::Component
