/*
 * Plays the shop's makers on the packed content and checks that what they made, wrapped, refilled
 * or turned into something else is found again after a visit elsewhere. The fixture passes the
 * title once, and later entries start from the map. Items are remembered by index, because leaving
 * saves the shop and entering builds it anew, so pointers from before a visit must not be used
 * after it. One test inspects the models instead, for the points the makers' code looks up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/base/BaseItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Game::Component::BaseItem;
using Game::Main::View::Scene;
using TestSupport::PlaceOf;
using TestSupport::Problems;

constexpr int SHOP_MAP_ID = Tour::BOX_MAP_ID;
constexpr float SAME_PLACE = 1e-3f;

// An index finds one particular item, also after a visit; a kind, as Kind takes it, finds an item
// by what it is. The tests use both to tell the same item from a new one of its kind.
BaseItem* Item(std::uint32_t index) { return Scene::Instance()->GetItem(index); }
BaseItem* Kind(const std::string& id) { return Scene::Instance()->GetItemById(id); }
// Gives an empty name for an item that nothing holds, so callers can compare without testing for a
// parent.
std::string HolderOf(const BaseItem& item) { return item.parentItem ? item.parentItem->itemData().id : ""; }
bool IsShown(const BaseItem& item) { return item.GetGameObject()->IsActiveSelf(); }

// The shop on the packed content, entered from the map and played with the tour's fingers.
class CreatorsEndToEndTest : public TestSupport::PackedGameTest {
protected:
    // An ASSERT returns only from the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void EnterTheShop() {
        // The title is there only on the first entry. Coming back from elsewhere starts at the
        // map, where waiting for the title again would fail.
        if (!startedUp) {
            ASSERT_TRUE(tour.WaitForTitle() && tour.TapStart() && tour.WaitForMap()) << tour.GetFailure();
            startedUp = true;
        }
        ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(SHOP_MAP_ID)));
    }
    // Out to the map and back in; the shop is saved on the way out and built from its record.
    void VisitElsewhereAndComeBack() {
        ASSERT_NO_FATAL_FAILURE(Leave());
        ASSERT_NO_FATAL_FAILURE(EnterTheShop());
    }
    // The step has already been played when this is entered, as it is the argument, so the tour's
    // failure text is read after it and belongs to it.
    void Play(bool step) const { ASSERT_TRUE(step) << tour.GetFailure(); }

    bool startedUp = false;
};

// Without them the makers would still work, from their models, and only say so in the log.
TEST_F(CreatorsEndToEndTest, TheShopsMakersCarryThePointsTheirCodeLooksUpAndTheSlotStandsOnAHolder) {
    ASSERT_NO_FATAL_FAILURE(EnterTheShop());
    int makers = 0;
    for (const auto& held : Scene::Instance()->items) {
        const BaseItem* item = held.Get();
        // Items without a model are passed over, as the points are looked up in the model.
        if (!item || !item->model) continue;
        const std::string& id = item->itemData().id;
        switch (item->GetScriptType()) {
            case Game::Const::ItemScriptTypeConst::ITEM_CREATOR:
                EXPECT_TRUE(item->model->Find("CreatePoint") && item->model->Find("DropPoint")) << id;
                break;
            case Game::Const::ItemScriptTypeConst::PACKER:
                EXPECT_TRUE(item->model->Find("PackPoint")) << id;
                break;
            case Game::Const::ItemScriptTypeConst::ITEM_CREATOR_C:
                EXPECT_EQ(item->attachType, BaseItem::AttachType::Place) << id;
                break;
            default:
                // Goes on with the next item and skips the count below, whereas a break in the
                // cases above leaves only the switch and is counted.
                continue;
        }
        ++makers;
    }
    // An exact count, so that a shop without makers cannot pass by checking nothing.
    EXPECT_EQ(makers, 3);
}

TEST_F(CreatorsEndToEndTest, WhatTheGumballMachineMadeAndTheTableWrappedIsFoundAsItWasLeft) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterTheShop());
    ASSERT_NO_FATAL_FAILURE(Play(tour.TapTheGumballMachine()));
    const std::uint32_t machine = Kind("gumballmachine")->GetIndex();
    ASSERT_EQ(Item(machine)->archiveData->createIndexs.size(), 1u);
    // The machine's own record says what it made, which gives the right gumball without searching
    // by kind.
    const std::uint32_t gumball = Item(machine)->archiveData->createIndexs.front();
    ASSERT_NO_FATAL_FAILURE(Play(tour.WrapTheGumball()));
    // The wrapping is found through the gumball it holds; its index is needed later to show that
    // the opened box is gone.
    const std::uint32_t box = Item(gumball)->parentItem->GetIndex();

    ASSERT_NO_FATAL_FAILURE(VisitElsewhereAndComeBack());
    ASSERT_NE(Item(gumball), nullptr);
    // A wrapped thing stays an item in the scene: it is attached to the box as packed and hidden,
    // not removed.
    EXPECT_EQ(Item(gumball)->attachType, BaseItem::AttachType::Pack);
    EXPECT_FALSE(IsShown(*Item(gumball)));
    ASSERT_NE(Item(box), nullptr);
    EXPECT_EQ(HolderOf(*Item(gumball)), "giftbox");
    EXPECT_EQ(HolderOf(*Item(box)), "wraptable");
    EXPECT_EQ(Item(machine)->archiveData->createIndexs, std::vector<std::uint32_t>{gumball});

    ASSERT_NO_FATAL_FAILURE(Play(tour.OpenTheGift()));
    // Read after the gift is opened and before leaving, as the place the gumball must have on
    // return.
    const Engine::Vector3 opened = Item(gumball)->GetPosition();
    ASSERT_NO_FATAL_FAILURE(VisitElsewhereAndComeBack());
    EXPECT_EQ(Item(box), nullptr);
    ASSERT_NE(Item(gumball), nullptr);
    EXPECT_TRUE(IsShown(*Item(gumball)));
    EXPECT_EQ(HolderOf(*Item(gumball)), "");
    EXPECT_NEAR(Item(gumball)->GetPosition().x, opened.x, SAME_PLACE);
    EXPECT_NEAR(Item(gumball)->GetPosition().y, opened.y, SAME_PLACE);
    // The link is kept on both sides: the gumball names its machine, and the machine still lists
    // the gumball even though it has left the box.
    EXPECT_EQ(Item(gumball)->archiveData->createParentIndex, machine);
    EXPECT_EQ(Item(machine)->archiveData->createIndexs, std::vector<std::uint32_t>{gumball});
    EXPECT_EQ(Problems(log), "");
}

TEST_F(CreatorsEndToEndTest, TheBreadBasketIsRefilledOnceAndTheEmptyGiftStaysTheBallItTurnedInto) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterTheShop());
    // Kept because the refill is of the same kind; only a different index shows that it is a new
    // bread.
    const std::uint32_t eaten = Kind("bread")->GetIndex();
    ASSERT_NO_FATAL_FAILURE(Play(tour.RefillTheBreadBasket(PlaceOf(SHOP_MAP_ID))));
    const BaseItem* fresh = Kind("bread");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetIndex(), eaten);
    EXPECT_EQ(HolderOf(*fresh), "breadbasket");
    const std::uint32_t bread = fresh->GetIndex();
    ASSERT_NO_FATAL_FAILURE(VisitElsewhereAndComeBack());
    ASSERT_NE(Item(bread), nullptr);
    EXPECT_EQ(HolderOf(*Item(bread)), "breadbasket");
    int breads = 0;
    // The comparison adds 1 or 0, and an empty entry adds 0 without being read. A total of 1 after
    // the visit shows that coming back did not fill the basket a second time.
    for (const auto& item : Scene::Instance()->items) breads += item && item->itemData().id == "bread";
    EXPECT_EQ(breads, 1);

    BaseItem* gift = Kind("giftbox");
    ASSERT_NE(gift, nullptr);
    const std::uint32_t index = gift->GetIndex();
    ASSERT_NO_FATAL_FAILURE(Play(tour.TapOn(*gift)));
    // Gives the gift time to turn into the ball and come to rest before its place is read.
    Frames(90);
    ASSERT_NE(Item(index), nullptr);
    // The item keeps its index and changes its kind, so the lookup by index must now give a ball.
    EXPECT_EQ(Item(index)->itemData().id, "ball");
    const Engine::Vector3 rest = Item(index)->GetPosition();
    // Whatever holds the ball now, or nothing, is taken as the expected value; the test asks only
    // that the visit does not change it.
    const std::string holder = HolderOf(*Item(index));
    ASSERT_NO_FATAL_FAILURE(VisitElsewhereAndComeBack());
    ASSERT_NE(Item(index), nullptr);
    EXPECT_EQ(Item(index)->itemData().id, "ball");
    EXPECT_EQ(HolderOf(*Item(index)), holder);
    EXPECT_NEAR(Item(index)->GetPosition().x, rest.x, SAME_PLACE);
    EXPECT_NEAR(Item(index)->GetPosition().y, rest.y, SAME_PLACE);
    // The kind must not have come back either, which would mean that the shop was built from its
    // original content and not from the record.
    EXPECT_EQ(Kind("giftbox"), nullptr);
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
