/*
 * Tests containers that hold a toy on a shelf behind a door: the box with an animated lid, the
 * cupboard with a front mask, and the slider and double with moving doors. A tap opens or closes
 * them, and this decides three things together: whether the shelf is enabled, whether the contents
 * can be touched, and how high the collider is. For nested containers, the contents are within
 * reach when the whole chain around them is open. The tests go through taps, direct touches, and
 * leaving and rebuilding the scene.
 */
#include "game/items/base/kinds/ContainerItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/items/base/kinds/ContainerCItem.h"
#include "game/items/base/kinds/ContainerDItem.h"
#include "tests/game/items/kinds/ContainerWorld.h"

namespace Game::Component {
namespace {

using Json = nlohmann::ordered_json;
using State = ContainerItem::State;
using Anim = ContainerItem::Anim;

class ContainerItemTest : public TestSupport::ContainerWorld {
protected:
    // Null for an item that is no ContainerItem, so tests shared with the slider and the double
    // use ItemOfKind instead.
    ContainerItem* Container(const std::string& id) const { return dynamic_cast<ContainerItem*>(ItemOfKind(id)); }
};

TEST_F(ContainerItemTest, TheFactoryMakesEachContainerKindOfItsScriptType) {
    BuildDropScene({Placement("box", 3, FLOOR_TOP), Placement("slider", 6, FLOOR_TOP), Placement("double", 9, FLOOR_TOP)});
    EXPECT_NE(Container("box"), nullptr);
    EXPECT_NE(dynamic_cast<ContainerCItem*>(ItemOfKind("slider")), nullptr);
    EXPECT_NE(dynamic_cast<ContainerDItem*>(ItemOfKind("double")), nullptr);
}

class ContainerReachTest : public ContainerItemTest, public testing::WithParamInterface<const char*> {};

TEST_P(ContainerReachTest, ClosedItKeepsItsShelfAndWhatItHoldsOutOfReachSoATapThroughItsDoorOpensIt) {
    BuildDropScene({WithToy(GetParam(), 4)});
    BaseItem* container = ItemOfKind(GetParam());
    BaseItem* toy = ItemOfKind("toy");
    // The toy belongs to the container from the start; being closed affects its reach and not its
    // parent.
    ASSERT_EQ(toy->parentItem.Get(), container);
    EXPECT_FALSE(ShelfEnabled(container));
    EXPECT_FALSE(Touchable(toy));
    EXPECT_FLOAT_EQ(ColliderHeight(container), CLOSED_HEIGHT);

    // The finger lands on the toy, but the toy can't be touched, so the container behind it gets
    // the tap and opens.
    TapMiddle(toy);
    EXPECT_FALSE(toy->isDrag);
    // One generous wait serves all four kinds, whose doors take different times or none.
    Frames(150);
    EXPECT_TRUE(ShelfEnabled(container));
    EXPECT_TRUE(Touchable(toy));
    EXPECT_FLOAT_EQ(ColliderHeight(container), OPEN_HEIGHT);

    // The toy is within reach now and would take a tap in its middle, so this one goes high on the
    // container.
    TapHigh(container);
    Frames(150);
    EXPECT_FALSE(ShelfEnabled(container));
    EXPECT_FALSE(Touchable(toy));
    EXPECT_FLOAT_EQ(ColliderHeight(container), CLOSED_HEIGHT);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContainerReachTest, testing::Values("box", "cupboard", "slider", "double"));

TEST_F(ContainerItemTest, ATapWhileTheLidMovesIsIgnoredAndTheBoxOpensOnceWhenTheLidIsUp) {
    BuildDropScene({WithToy("box", 4)});
    ContainerItem* box = Container("box");
    BaseItem* toy = ItemOfKind("toy");
    // Drops what was played while the scene was built, so that the checks below hear the tap
    // alone.
    ForgetSounds();
    TapHigh(box);
    EXPECT_EQ(box->anim, Anim::Open);
    EXPECT_TRUE(box->frameAnim->isPlaying);
    EXPECT_TRUE(Played("sound_popper"));
    EXPECT_TRUE(Played("sound_cabinet_open"));

    // Far enough for the lid to be moving and too early for it to be up.
    Frames(3);
    ForgetSounds();
    TapHigh(box);
    // An ignored tap still makes the tap sound; the missing open and close sounds show that it did
    // nothing more.
    EXPECT_TRUE(Played("sound_popper"));
    EXPECT_FALSE(Played("sound_cabinet_open"));
    EXPECT_FALSE(Played("sound_oven_close"));
    EXPECT_EQ(box->anim, Anim::Open);
    // Until the lid is up the box counts as closed, and so do its contents and its collider.
    EXPECT_EQ(box->state, State::Close);
    EXPECT_FALSE(Touchable(toy));
    EXPECT_FLOAT_EQ(ColliderHeight(box), CLOSED_HEIGHT);

    // Fifteen frames after the first tap the lid has reached its last frame, number 2.
    Frames(12);
    EXPECT_EQ(box->anim, Anim::Static);
    EXPECT_EQ(box->state, State::Open);
    EXPECT_EQ(box->frameAnim->curFrame, 2);
    EXPECT_TRUE(Touchable(toy));
    EXPECT_FLOAT_EQ(ColliderHeight(box), OPEN_HEIGHT);
    // Further waiting shows that the ignored tap was not kept to close the box later.
    Frames(30);
    EXPECT_EQ(box->state, State::Open);
}

TEST_F(ContainerItemTest, ClosingPlaysTheLidBackwardsAndTheCloseSound) {
    BuildDropScene({WithToy("box", 4)});
    ContainerItem* box = Container("box");
    TapHigh(box);
    Frames(20);
    ForgetSounds();
    TapHigh(box);
    EXPECT_EQ(box->anim, Anim::Close);
    EXPECT_TRUE(box->frameAnim->isReversed);
    EXPECT_TRUE(Played("sound_oven_close"));
    // While the lid comes down the state is still Open, so the toy stays within reach until the
    // animation ends.
    EXPECT_TRUE(Touchable(ItemOfKind("toy")));
    Frames(20);
    EXPECT_EQ(box->state, State::Close);
    EXPECT_EQ(box->frameAnim->curFrame, 0);
    EXPECT_FALSE(Touchable(ItemOfKind("toy")));
}

TEST_F(ContainerItemTest, ACupboardWithoutALidOpensAtOnceByHidingItsFrontMask) {
    BuildDropScene({WithToy("cupboard", 4)});
    ContainerItem* cupboard = Container("cupboard");
    EXPECT_TRUE(cupboard->frontMask->GetGameObject()->IsActiveSelf());
    TapHigh(cupboard);
    // Checked with no frame in between: without a lid there is nothing to wait for.
    EXPECT_EQ(cupboard->state, State::Open);
    EXPECT_FALSE(cupboard->frontMask->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Touchable(ItemOfKind("toy")));
    Frames(20);
    TapHigh(cupboard);
    EXPECT_EQ(cupboard->state, State::Close);
    EXPECT_TRUE(cupboard->frontMask->GetGameObject()->IsActiveSelf());
}

TEST_F(ContainerItemTest, WhatIsPutIntoAClosedContainerIsOutOfReachAtOnce) {
    BuildDropScene({Placement("cupboard", 4, FLOOR_TOP), Placement("ball", 8, FLOOR_TOP)});
    BaseItem* ball = ItemOfKind("ball");
    // Attached by a direct call, so the ball gets in although the cupboard is closed; its reach
    // has to be taken away as part of attaching.
    ASSERT_TRUE(Container("cupboard")->AttachItem(ball, DepthType::Front, AttachType::Place, true));
    EXPECT_FALSE(Touchable(ball));
}

// The toy lies in the box, which stands in the cupboard.
TEST_F(ContainerItemTest, OpeningAContainerLeavesWhatLiesInAClosedContainerInsideItOutOfReach) {
    // The box stands on the cupboard's shelf, so its own shelf lies one more shelf height up.
    const float boxShelfTop = SHELF_TOP + (SHELF_TOP - FLOOR_TOP);
    BuildDropScene({Placement("cupboard", 4, FLOOR_TOP,
                              {Placement("box,front,1", 4, SHELF_TOP, {Placement("toy,front,1", 4, boxShelfTop)})})});
    ContainerItem* cupboard = Container("cupboard");
    ContainerItem* box = Container("box");
    BaseItem* toy = ItemOfKind("toy");
    // Touches are passed straight to the containers, so the test does not depend on which nested
    // item a finger would hit.
    const Main::Model::TouchEventData touch(0);
    EXPECT_FALSE(Touchable(box));

    cupboard->QuicklyTouch(touch);
    EXPECT_TRUE(Touchable(box));
    // The box is within reach now but still closed itself, and that keeps the toy out of reach.
    EXPECT_FALSE(ShelfEnabled(box));
    EXPECT_FALSE(Touchable(toy));

    box->QuicklyTouch(touch);
    Frames(20);
    EXPECT_TRUE(ShelfEnabled(box));
    EXPECT_TRUE(Touchable(toy));

    // Closing the outer container takes away the toy as well, although the box was left open.
    cupboard->QuicklyTouch(touch);
    EXPECT_FALSE(Touchable(box));
    EXPECT_FALSE(Touchable(toy));
    // The box has kept its own state, so opening the cupboard is enough to bring the toy back.
    cupboard->QuicklyTouch(touch);
    EXPECT_TRUE(Touchable(toy));
}

// Whatever order the scene restores them in, an open box in a closed cupboard keeps the toy out of reach.
TEST_F(ContainerItemTest, AnOpenBoxRestoredInAClosedCupboardKeepsWhatItHoldsOutOfReach) {
    const float boxShelfTop = SHELF_TOP + (SHELF_TOP - FLOOR_TOP);
    BuildDropScene({Placement("cupboard", 4, FLOOR_TOP,
                              {Placement("box,front,1", 4, SHELF_TOP, {Placement("toy,front,1", 4, boxShelfTop)})})});
    const Main::Model::TouchEventData touch(0);
    // Opens from the outside in, waits for the lid, then closes the cupboard, which leaves an open
    // box in a closed cupboard to be saved.
    Container("cupboard")->QuicklyTouch(touch);
    Container("box")->QuicklyTouch(touch);
    Frames(20);
    Container("cupboard")->QuicklyTouch(touch);
    LeaveScene();
    ASSERT_TRUE(BuildScene(1));

    EXPECT_EQ(Container("box")->state, State::Open);
    EXPECT_EQ(Container("cupboard")->state, State::Close);
    EXPECT_FALSE(Touchable(ItemOfKind("box")));
    // The box's state is Open, yet its shelf is off: the shelf depends on the containers around it
    // too.
    EXPECT_FALSE(ShelfEnabled(ItemOfKind("box")));
    EXPECT_FALSE(Touchable(ItemOfKind("toy")));
}

// What the door shows: the lid's frame, the front mask, or where the doors stand.
bool DoorShowsOpen(const BaseItem* container) {
    if (const auto* box = dynamic_cast<const ContainerItem*>(container)) {
        // Open means the last frame of the lid; a box has this animation and is judged by it
        // before the mask is looked at.
        if (box->frameAnim) return box->frameAnim->curFrame == box->frameAnim->maxFrame;
        return !box->frontMask->GetGameObject()->IsActiveSelf();
    }
    if (const auto* slider = dynamic_cast<const ContainerCItem*>(container)) {
        // An exact comparison: a door that has stopped short of its open position does not count
        // as open.
        return slider->door->GetLocalPosition().x == slider->doorOpenVal;
    }
    const auto* doors = dynamic_cast<const ContainerDItem*>(container);
    return doors->rightDoor->GetLocalPosition().x == doors->doorOpenVal &&
           doors->leftDoor->GetLocalPosition().x == -doors->doorOpenVal;
}

// One visit: the container's kind, whether it is opened before leaving, and what the record should
// then hold.
struct VisitCase {
    const char* kind;
    bool opened;
    // The saved state; -1 for none.
    int saved;
};

class ContainerVisitTest : public ContainerItemTest, public testing::WithParamInterface<VisitCase> {};

TEST_P(ContainerVisitTest, AContainerIsFoundOpenOrClosedAsItWasLeft) {
    const VisitCase& c = GetParam();
    BuildDropScene({WithToy(c.kind, 4)});
    if (c.opened) TapHigh(ItemOfKind(c.kind));
    // Runs in both cases; an opened lid or door must have arrived before the scene is left.
    Frames(150);
    // Taken while the item exists, to find its record after the scene has gone.
    const std::uint32_t index = ItemOfKind(c.kind)->GetIndex();
    LeaveScene();
    const Json archive = SavedArchive();
    const Json* record = SavedRecord(archive["mapsData"][0]["data"], index);
    ASSERT_NE(record, nullptr);
    // The state is stored under the key "33". A missing key is turned into -1 to tell it from a
    // stored 0.
    EXPECT_EQ(record->contains("33") ? (*record)["33"].get<int>() : -1, c.saved);

    ASSERT_TRUE(BuildScene(1));
    BaseItem* container = ItemOfKind(c.kind);
    // Looks, shelf, reach and collider are compared right after building, with no frame in
    // between.
    EXPECT_EQ(DoorShowsOpen(container), c.opened);
    EXPECT_EQ(ShelfEnabled(container), c.opened);
    EXPECT_EQ(Touchable(ItemOfKind("toy")), c.opened);
    EXPECT_FLOAT_EQ(ColliderHeight(container), c.opened ? OPEN_HEIGHT : CLOSED_HEIGHT);
}

// A box or cupboard that was not opened saves no state, whereas a slider or double saves 0; both
// must come back closed.
INSTANTIATE_TEST_SUITE_P(Kinds, ContainerVisitTest,
                         testing::Values(VisitCase{"box", true, 1}, VisitCase{"box", false, -1},
                                         VisitCase{"cupboard", true, 1}, VisitCase{"cupboard", false, -1},
                                         VisitCase{"slider", true, 1}, VisitCase{"slider", false, 0},
                                         VisitCase{"double", true, 1}, VisitCase{"double", false, 0}));

}  // namespace
}  // namespace Game::Component
