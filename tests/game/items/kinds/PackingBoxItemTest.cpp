/*
 * Packs items into a box and checks that they are hidden there, come out unchanged when the box is
 * tapped, and stay packed across a visit elsewhere. The constructor registers the kinds before
 * SetUp places two boxes: one that can turn into a ball and one that cannot. What a tap does
 * depends on the contents: a filled box drops its items and disappears, an empty one becomes its
 * other item or, if it has none, just sounds.
 */
#include "game/items/base/kinds/PackingBoxItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/items/kinds/CreatorWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;

constexpr float BOX_X = 15;

class PackingBoxItemTest : public TestSupport::CreatorWorld {
protected:
    PackingBoxItemTest() {
        for (const Look& look : LOOKS) {
            ItemData& kind = AddKind(look.kind, 0, look.kind, 0.3f);
            kind.canDrag = kind.canDestroy = true;
            kind.placeType = 1;
            kind.scale = look.scale;
            kind.dirX = look.dirX;
        }
        ItemData& ball = AddKind("ball", 0, "ball", 0.4f);
        ball.canDrag = ball.canDestroy = true;
        ball.placeType = 1;
        // Gives the box an item to turn into when it is tapped empty. The plain box below gets no
        // changeIds and so stays as it is.
        Kind("box").changeIds = std::vector<std::string>{"ball"};
        ItemData& plainBox = AddKind("plainbox", 32, "plainbox", 0.5f);
        plainBox.canDrag = plainBox.canDestroy = true;
        plainBox.placeType = 1;
        plainBox.quicklyClickSound = std::vector<std::string>{"sound_paper"};
    }

    void SetUp() override { Build({Placement("box", BOX_X, FLOOR_TOP), Placement("plainbox", BOX_X + 2, FLOOR_TOP)}); }

    PackingBoxItem* Box() const { return dynamic_cast<PackingBoxItem*>(ItemOfKind("box")); }

    // Each of the kinds, packed into the box.
    std::vector<BaseItem*> PackEveryLook() {
        std::vector<BaseItem*> packed;
        for (const Look& look : LOOKS) {
            BaseItem* item = AddItemAs<BaseItem>(look.kind, BOX_X, FLOOR_TOP, 0.3f);
            // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(Box()->AttachItem(item, DepthType::Back, AttachType::Pack, false));
            packed.push_back(item);
        }
        return packed;
    }

    // A kind's size and facing.
    struct Look {
        // The scale and the facing differ from look to look, so an item that came out with another
        // one's values, or with the box's, would be noticed.
        const char* kind;
        float scale;
        int dirX;
    };
    static constexpr Look LOOKS[] = {{"plain", 1, 1}, {"small", 0.8f, -1}, {"big", 1.4f, 1}};
};

TEST_F(PackingBoxItemTest, PackedItemsAreHiddenInsideTheBoxAndShownWhenTakenOut) {
    const std::vector<BaseItem*> packed = PackEveryLook();
    for (const BaseItem* item : packed) {
        EXPECT_TRUE(IsHidden(item));
        // Packed items hang under the box's model, so they move, turn and grow with it. That is
        // why opening the box has to restore their own values.
        EXPECT_EQ(item->GetTransform()->GetParent(), Box()->model.Get());
    }
    Box()->ReleaseAttachItem(packed.front());
    EXPECT_FALSE(IsHidden(packed.front()));
    EXPECT_TRUE(IsHidden(packed.back()));
}

// Turned and zoomed with the box while inside it, they still come out at their own size and facing.
TEST_F(PackingBoxItemTest, OpeningTheBoxDropsEveryItemFromItsPlaceAtItsOwnSizeAndFacingAndRemovesTheBox) {
    const std::vector<BaseItem*> packed = PackEveryLook();
    Box()->SetPosition(BOX_X + 1, FLOOR_TOP + 0.5f);
    Box()->FlipHorizontal(false);
    // If the box's scale stuck to its contents, the big item would come out at 1.4 times 1.12,
    // which is 1.568, instead of 1.4.
    Box()->SetLocalScale(1.12f, 1.12f);
    // The tap removes the box, so its index is noted first to ask the scene about it afterwards.
    const std::uint32_t box = Box()->GetIndex();
    ForgetSounds();
    Tap(Box());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        SCOPED_TRACE(LOOKS[i].kind);
        const BaseItem* item = packed[i];
        EXPECT_FALSE(IsHidden(item));
        EXPECT_EQ(item->parentItem.Get(), nullptr);
        // The items come out where the box stands now, one unit from where they were packed.
        EXPECT_NEAR(item->GetPosition().x, BOX_X + 1, 1e-4f);
        const Engine::Vector3 scale = item->GetTransform()->GetLocalScale();
        // The facing is the sign of the x scale: the small item must read -0.8 across and 0.8 up.
        EXPECT_FLOAT_EQ(scale.x, LOOKS[i].scale * static_cast<float>(LOOKS[i].dirX));
        EXPECT_FLOAT_EQ(scale.y, LOOKS[i].scale);
    }
    EXPECT_EQ(GetScene()->GetItem(box), nullptr);
    EXPECT_TRUE(Played("sound_paper"));
    EXPECT_TRUE(Played("sound_explode"));
    Settle();
    for (const BaseItem* item : packed) EXPECT_NEAR(item->GetPosition().y, FLOOR_TOP, 1e-4f);
}

TEST_F(PackingBoxItemTest, AnEmptyBoxTurnsIntoItsOtherItemWhereItIsAndThatDrops) {
    // Lifted by one unit so that the ball has some way to fall; on the floor, the last check would
    // pass without a drop.
    Box()->SetPosition(BOX_X, FLOOR_TOP + 1);
    const std::uint32_t index = Box()->GetIndex();
    ForgetSounds();
    Tap(Box());
    // The ball takes over the box's index, so a lookup by that index finds it, while a lookup by
    // the kind box finds nothing.
    BaseItem* ball = GetScene()->GetItem(index);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->itemData().id, "ball");
    EXPECT_EQ(Box(), nullptr);
    EXPECT_NEAR(ball->GetPosition().x, BOX_X, 1e-4f);
    EXPECT_TRUE(Played("sound_explode"));
    Settle();
    EXPECT_NEAR(ball->GetPosition().y, FLOOR_TOP, 1e-4f);
}

TEST_F(PackingBoxItemTest, AnEmptyBoxWithoutAnOtherItemOnlySoundsItsTap) {
    BaseItem* box = ItemOfKind("plainbox");
    ForgetSounds();
    Tap(box);
    EXPECT_EQ(GetScene()->GetItem(box->GetIndex()), box);
    EXPECT_EQ(box->itemData().id, "plainbox");
    EXPECT_TRUE(Played("sound_paper"));
    // Turning into another item is heard as sound_explode, so its absence confirms that nothing
    // changed.
    EXPECT_FALSE(Played("sound_explode"));
}

TEST_F(PackingBoxItemTest, APackedItemStaysHiddenInItsBoxAcrossAVisitElsewhere) {
    const std::vector<BaseItem*> packed = PackEveryLook();
    std::vector<std::uint32_t> indexes;
    // The pointers in packed end with the scene that is left, so the items are found again by
    // index.
    for (const BaseItem* item : packed) indexes.push_back(item->GetIndex());
    ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack());
    for (std::uint32_t index : indexes) {
        const BaseItem* item = GetScene()->GetItem(index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parentItem.Get(), Box());
        EXPECT_EQ(item->attachType, AttachType::Pack);
        // The rebuilt scene has to hide the items again; being attached to the box is checked
        // apart from being out of sight.
        EXPECT_TRUE(IsHidden(item));
    }
}

}  // namespace
}  // namespace Game::Component
