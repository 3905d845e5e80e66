/*
 * Follows a dandelion that a tap replaces with a different item, the puff. The puff takes over the
 * scene index of the dandelion, so tests note the index first and look the new item up by it. One
 * test taps it in the air and watches the puff fall, one taps it with a finger that has already
 * picked it up, and one removes the change kinds so that the item stays.
 */
#include "game/items/base/kinds/ClickChangerDItem.h"

#include <gtest/gtest.h>

#include "tests/game/items/kinds/TapChangerWorld.h"

namespace Game::Component {
namespace {

class ClickChangerDItemTest : public TestSupport::TapChangerWorld {};

TEST_F(ClickChangerDItemTest, ATapTurnsItIntoItsChangeKindWhichDropsFromWhereItStood) {
    Kind("dandelion").canDrag = true;
    ASSERT_NO_FATAL_FAILURE(BuildPlace());
    BaseItem* dandelion = ItemOfKind("dandelion");
    ASSERT_NE(dynamic_cast<ClickChangerDItem*>(dandelion), nullptr);
    const std::uint32_t index = dandelion->GetIndex();
    // Held up in the air, so the new item has a fall to make.
    dandelion->SetPosition(dandelion->GetPosition().x, 3);
    // Noted before the tap, after which the dandelion is no longer the item to ask.
    const float x = dandelion->GetPosition().x;

    TapOn(dandelion);
    BaseItem* puff = GetScene()->GetItem(index);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->itemData().id, "puff");
    // The fall has begun by the end of the tap, before any frame has run.
    EXPECT_EQ(puff->moveAnimType, BaseItem::MoveAnimType::FreeFall);
    Frames(90);
    EXPECT_EQ(ItemOfKind("dandelion"), nullptr);
    EXPECT_NEAR(puff->GetPosition().x, x, 1e-4f);
    EXPECT_NEAR(puff->GetPosition().y, FLOOR_TOP, 1e-4f);
}

// The tapped item is the one a finger took: it changes while the finger lets it go.
TEST_F(ClickChangerDItemTest, ADraggableOneTappedByAFingerChangesAndTheNewItemRestsOnTheGround) {
    Kind("dandelion").canDrag = true;
    ASSERT_NO_FATAL_FAILURE(BuildPlace());
    BaseItem* dandelion = ItemOfKind("dandelion");
    const std::uint32_t index = dandelion->GetIndex();
    // Compared at the end: one item goes and one comes, so an equal count rules out both a
    // leftover and a double.
    const std::size_t count = LiveItems().size();
    Press(0, ScreenOf(dandelion));
    ASSERT_TRUE(dandelion->isDrag);
    // Pressing and releasing at the same spot counts as a tap even though the press has started a
    // drag.
    Release(0, ScreenOf(dandelion));
    Frames(90);
    BaseItem* puff = GetScene()->GetItem(index);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->itemData().id, "puff");
    EXPECT_EQ(ItemOfKind("dandelion"), nullptr);
    EXPECT_EQ(LiveItems().size(), count);
    // The drag belonged to the dandelion and must not pass to its successor.
    EXPECT_FALSE(puff->isDrag);
    EXPECT_NEAR(puff->GetPosition().y, FLOOR_TOP, 1e-4f);
    // Back among the resting items, off the dragged items' depth.
    EXPECT_GT(puff->GetPosition().z, -1);
}

TEST_F(ClickChangerDItemTest, WithoutChangeKindsATapOnlyPlaysTheTapSound) {
    // changeIds is optional; reset leaves the kind with none at all.
    Kind("dandelion").changeIds.reset();
    Kind("dandelion").quicklyClickSound = std::vector<std::string>{"sound_puff"};
    ASSERT_NO_FATAL_FAILURE(BuildPlace());
    BaseItem* dandelion = ItemOfKind("dandelion");
    TapOn(dandelion);
    Frames(2);
    // Compares pointers, so a fresh dandelion in place of the old one would fail too.
    EXPECT_EQ(ItemOfKind("dandelion"), dandelion);
    EXPECT_EQ(ItemOfKind("puff"), nullptr);
    EXPECT_TRUE(Played("sound_puff"));
}

}  // namespace
}  // namespace Game::Component
