/*
 * Checks what attaching does to a BaseItem: the rest angle it calculates, the water state it takes
 * over from its parent, and the saved parent it forgets. Kinds are set up first through their
 * ItemData, then the scene is built from placements, and only then are items fetched by kind and
 * attached with AttachItem. The angle tests run from a table in which one row differs from the
 * next by attach type, parent data or forced standing.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/base/BaseItem.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;
using Json = nlohmann::ordered_json;
using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;

class BaseItemAttachTest : public TestSupport::SceneTouchWorld {
protected:
    BaseItemAttachTest() {
        ItemData& cup = Kind("cup");
        // Each angle of the cup differs from the others and from the table's childAngle, so the
        // result alone tells which field it came from.
        cup.normalAngle = 10;
        cup.holdAngle = 45;
        cup.putHeadAngle = 20;
        cup.putFaceAngle = 25;
        cup.putHandAngle = 35;
        // Two lists read side by side: type 5 goes with angle 50, 7 with 70 and 3 with 30. They
        // must keep the same length and order.
        cup.parentAngleTyes = std::vector<int>{5, 7, 3};
        cup.parentAngles = std::vector<int>{50, 70, 30};
        // Has no effect until clrChildAngle is set as well; rows without that flag get the cup's
        // own angles in spite of this 90.
        Kind("table").childAngle = 90;
        AddKind("keepsake", 0, "keepsake", 0.3f).dontPutOtherScene = true;
        // The dragging case depends on this: it expects a press to pick the keepsake up.
        Kind("keepsake").canDrag = true;
    }

    void Build() {
        BuildTouchScene({Placement("table", 10, FLOOR_TOP), Placement("cup", 3, FLOOR_TOP),
                         Placement("keepsake", 5, FLOOR_TOP), Placement("character1", 7, FLOOR_TOP)});
    }
};

struct AngleCase {
    std::string name;
    // Without a value the cup isn't attached and stays on its layer.
    std::optional<AttachType> attachType;
    std::optional<std::vector<int>> parentTypes;
    bool clrChildAngle;
    bool forceStand;
    int expected;
};

class AttachAngleTest : public BaseItemAttachTest, public testing::WithParamInterface<AngleCase> {
protected:
    void SetUp() override {
        // The table's data is filled in before Build, so the items are created with the settings
        // of this case.
        Kind("table").canPlaceTypes = GetParam().parentTypes;
        Kind("table").clrChildAngle = GetParam().clrChildAngle;
        Build();
    }
};

TEST_P(AttachAngleTest, TheRestAngleFollowsHowTheItemHangsOnItsParent) {
    const AngleCase& c = GetParam();
    BaseItem* cup = ItemOfKind("cup");
    if (c.attachType) {
        ASSERT_TRUE(ItemOfKind("table")->AttachItem(cup, DepthType::Front, *c.attachType, false));
    }
    // Set after attaching and right before the calculation, so the attach itself can't change it.
    cup->forceStand = c.forceStand;
    EXPECT_EQ(cup->CalculateAngle(), c.expected);
}

// The rows also fix the precedence. Forced standing gives 0 even though the table sets its
// children's angle; that setting gives 90 even in a hand, where 45 would apply. On the body, the
// cup's own order 5, 7, 3 decides: a parent taking {3, 7} refuses 5 and accepts 7, so the angle is
// 70, not 30. With no match, the normal angle 10 remains.
INSTANTIATE_TEST_SUITE_P(
    Ways, AttachAngleTest,
    testing::Values(
        AngleCase{"OnALayer", std::nullopt, std::nullopt, false, false, 10},
        AngleCase{"ForcedToStand", AttachType::RightHandTake, std::nullopt, true, true, 0},
        AngleCase{"TheParentSetsItsChildrensAngle", AttachType::RightHandTake, std::nullopt, true, false, 90},
        AngleCase{"HeldInTheRightHand", AttachType::RightHandTake, std::nullopt, false, false, 45},
        AngleCase{"HeldInTheLeftHand", AttachType::LeftHandTake, std::nullopt, false, false, 45},
        AngleCase{"OnTheHead", AttachType::PutHead, std::nullopt, false, false, 20},
        AngleCase{"OnTheFace", AttachType::PutFace, std::nullopt, false, false, 25},
        AngleCase{"PutInAHand", AttachType::PutLeftHand, std::nullopt, false, false, 35},
        AngleCase{"OnTheBodyByTheFirstOwnTypeTheParentTakes", AttachType::PutBody, std::vector<int>{3, 7}, false, false,
                  70},
        AngleCase{"OnTheBodyOfAParentTakingNoneOfItsTypes", AttachType::PutBody, std::vector<int>{9}, false, false, 10},
        AngleCase{"PlacedOnAParentThatTakesNothing", AttachType::Place, std::nullopt, false, false, 10},
        AngleCase{"PlacedOnAParentTakingItsLastType", AttachType::Place, std::vector<int>{3}, false, false, 30}),
    [](const testing::TestParamInfo<AngleCase>& info) { return info.param.name; });

// Each way of coming to the rest angle: its own, by the parent's type and set by the parent.
TEST_F(BaseItemAttachTest, TheLargestAngleARowHoldsIsTheRestAngleAsItIs) {
    // A float can't hold 2147483647 exactly, so an angle that passed through one on its way would
    // no longer compare equal.
    constexpr int LARGEST = std::numeric_limits<int>::max();
    AddKind("tilted", 0, "tilted", 0.3f).normalAngle = LARGEST;
    ItemData& leaning = AddKind("leaning", 0, "leaning", 0.3f);
    leaning.parentAngleTyes = std::vector<int>{5};
    leaning.parentAngles = std::vector<int>{LARGEST};
    ItemData& tray = AddKind("tray", 0, "tray", 0.2f);
    tray.clrChildAngle = true;
    tray.childAngle = LARGEST;
    // Lets the table take type 5, the only type of "leaning", so its angle comes from the
    // parentAngles entry.
    Kind("table").canPlaceTypes = std::vector<int>{5};
    BuildTouchScene({Placement("table", 10, FLOOR_TOP), Placement("tray", 14, FLOOR_TOP),
                     Placement("tilted", 3, FLOOR_TOP), Placement("leaning", 5, FLOOR_TOP),
                     Placement("cup", 7, FLOOR_TOP)});
    struct Case {
        const char* item;
        const char* parent;
    };
    // No parent means the item's own normalAngle is used. The cup has a normalAngle of 10, so
    // LARGEST can reach it only through the tray's childAngle.
    for (const Case& c : {Case{"tilted", nullptr}, Case{"leaning", "table"}, Case{"cup", "tray"}}) {
        SCOPED_TRACE(c.item);
        BaseItem* item = ItemOfKind(c.item);
        if (c.parent) {
            ASSERT_TRUE(ItemOfKind(c.parent)->AttachItem(item, DepthType::Front, AttachType::Place, false));
        }
        EXPECT_EQ(item->CalculateAngle(), LARGEST);
    }
}

TEST_F(BaseItemAttachTest, AChildOfAnItemInWaterIsInWaterAtItsHeightWithoutFloatingOrAWaterLine) {
    Build();
    BaseItem* table = ItemOfKind("table");
    BaseItem* cup = ItemOfKind("cup");
    // The table enters the water before the cup is attached, so the cup can get its state only
    // from the attach itself.
    table->InWater(true, 2.5f, false);
    ASSERT_TRUE(table->AttachItem(cup, DepthType::Front, AttachType::Place, false));
    EXPECT_TRUE(cup->inWater);
    EXPECT_FLOAT_EQ(cup->waterHeight, 2.5f);
    EXPECT_FALSE(cup->waterLine);
    EXPECT_FLOAT_EQ(cup->floatRange, 0);
}

enum class Move { Attached, Dragged };

class AttachPutParentTest : public BaseItemAttachTest, public testing::WithParamInterface<Move> {};

// Saved as given back by a character, the keepsake is put somewhere else: it must not go back to the character.
TEST_P(AttachPutParentTest, AnItemAttachedOrDraggedAgainForgetsTheCharacterItWasTakenFrom) {
    Build();
    BaseItem* character = ItemOfKind("character1");
    BaseItem* keepsake = ItemOfKind("keepsake");
    // The saved parent is written directly into the archive data, so no character has to hand the
    // item over first.
    keepsake->archiveData->putParentItemIndex = character->GetIndex();
    keepsake->archiveData->putParentItemAttachType = static_cast<int>(AttachType::RightHandTake);

    if (GetParam() == Move::Attached) {
        ASSERT_TRUE(ItemOfKind("table")->AttachItem(keepsake, DepthType::Front, AttachType::Place, false));
    } else {
        // The screen point is worked out after the move, so the press lands on the keepsake where
        // it now is. The drag check makes sure that the press really picked it up.
        keepsake->SetPosition(5, FLOOR_TOP);
        Press(0, ScreenOf(keepsake));
        ASSERT_TRUE(keepsake->isDrag);
    }
    EXPECT_EQ(keepsake->archiveData->putParentItemIndex, 0u);
    EXPECT_EQ(keepsake->archiveData->putParentItemAttachType, 0);
    Json record = Json::object();
    keepsake->PackData(record);
    // The key must be missing altogether: writing it with a value of 0 would fail as well.
    EXPECT_FALSE(record.contains("69"));
}

INSTANTIATE_TEST_SUITE_P(Moves, AttachPutParentTest, testing::Values(Move::Attached, Move::Dragged),
                         [](const testing::TestParamInfo<Move>& info) {
                             return info.param == Move::Attached ? "Attached" : "Dragged";
                         });

}  // namespace
}  // namespace Game::Component
