/*
 * Drops cups on four platform kinds, a desk with a surface and a hook, a peg and a rail with one
 * place point, and checks what holds each cup and at what height. The shared fixture fills the
 * kinds' rows in its constructor and builds the scene in SetUp; fixtures that vary a row change it
 * first and build afterwards. DropOn hands a cup its contact and runs the cup's collision check,
 * while the drop-down test passes a position to DropDown instead. WhereIs turns the outcome into a
 * word that the case tables can list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/base/BaseItem.h"
#include "tests/game/items/base/DropWorld.h"

namespace Game::Component {
namespace {

using Json = nlohmann::ordered_json;
using Main::View::Scene;
using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;
// The cups are 0.8 wide and 0.6 high.
constexpr float CUP_HEIGHT = 0.6f;

class BaseItemPlatformTest : public TestSupport::DropWorld {
protected:
    BaseItemPlatformTest() {
        modelChildren["desk"] = Json::array({PlatformArea(0.5f, 3)});
        AddKind("desk", 0, "desk", 1).canPlaceTypes = std::vector<int>{6666};
        for (const char* id : {"hook", "peg", "rail"}) {
            modelChildren[id] = Json::array({PlatformArea(0.3f, 1, true)});
            AddKind(id, 0, id, 1).canPlaceTypes = std::vector<int>{6666};
        }
        Kind("hook").type = 3;
        Kind("hook").placeAttachType = 1;
        Kind("peg").placeAttachType = 1;
        Kind("rail").placeAttachType = 2;
    }

    // The desk's surface runs from 0.95 to 1.05 above its origin; the place points are 3.8 high.
    void SetUp() override { Build(FLOOR_TOP); }

    // The platforms stand 4 apart from x = 4 to x = 16, so x = 20 in the drop-down cases lies one
    // step past the last one.
    void Build(float deskY) {
        BuildDropScene(
            {Placement("desk", 4, deskY), Placement("hook", 8, 3), Placement("peg", 12, 3), Placement("rail", 16, 3)});
    }

    BaseItem* Cup(float x, float y) { return AddItemAs<BaseItem>("cup", x, y, CUP_HEIGHT); }

    // The item let go while touching the platform's area.
    void DropOn(BaseItem* item, const std::string& platform) {
        // The contact is added by hand, so no physics step has to find the overlap first. It must
        // be in the list before CheckColls runs, and Settle lets the placing or the fall finish
        // before a test looks.
        item->platformColls.push_back(AreaContact(ItemOfKind(platform)));
        item->CheckColls();
        Settle();
    }

    // The platform's id, or "floor" for an item resting on the floor.
    std::string WhereIs(const BaseItem* item) const {
        // The parent is asked first, so a held item counts as placed at whatever height it is.
        // Without a parent the origin must lie within 0.0001 of the floor's top; anything else is
        // "air".
        if (const BaseItem* parent = item->parentItem.Get()) return parent->itemData().id;
        return std::abs(item->GetPosition().y - FLOOR_TOP) < 1e-4f ? "floor" : "air";
    }
};

struct PointCase {
    std::string platform;
    BaseItem::AttachType attachType;
    // How far the cup's origin ends below the place point at 3.8: 3.12 on the hook, 3.8 on the peg
    // and 3.2 on the rail. The origin is the cup's bottom, so on the rail its top edge meets the
    // point.
    float below;
};

class PlatformPointTest : public BaseItemPlatformTest, public testing::WithParamInterface<PointCase> {};

TEST_P(PlatformPointTest, APointTakesOneItemBelowItAndASecondGoesOn) {
    const PointCase& c = GetParam();
    BaseItem* platform = ItemOfKind(c.platform);
    const float x = platform->GetPosition().x;
    BaseItem* first = Cup(x, 4.5f);
    BaseItem* second = Cup(x + 0.2f, 4.5f);
    DropOn(first, c.platform);
    // The second cup is let go only after the first has settled, so it finds the point taken. It
    // lies 0.2 to the side and has to end on the floor, not hang in the air.
    DropOn(second, c.platform);

    EXPECT_EQ(WhereIs(first), c.platform);
    EXPECT_EQ(first->attachType, c.attachType);
    // In the transform tree the cup hangs under the place point's node, while parentItem names the
    // platform itself.
    EXPECT_EQ(first->GetTransform()->GetParent(), platform->GetPlacePoint());
    EXPECT_NEAR(first->GetPosition().x, x, 1e-4f);
    EXPECT_NEAR(first->GetPosition().y, 3.8f - c.below, 1e-4f);
    EXPECT_EQ(WhereIs(second), "floor");
}

INSTANTIATE_TEST_SUITE_P(Points, PlatformPointTest,
                         testing::Values(PointCase{"hook", BaseItem::AttachType::PlacePoint, 0.68f},
                                         PointCase{"peg", BaseItem::AttachType::PlacePoint, 0},
                                         PointCase{"rail", BaseItem::AttachType::PlaceUpperPoint, CUP_HEIGHT}),
                         [](const testing::TestParamInfo<PointCase>& info) { return info.param.platform; });

struct SurfaceCase {
    std::string name;
    // With 0 the surface takes items from above only; with 1 it also takes them from below, as the
    // drop from 0.7 shows.
    int checkDirType;
    // Measured against the desk's origin, not its surface: with the origin at 2, a drop from 1.5
    // is refused, but one from 2.5 is taken although the surface starts at 2.95.
    bool onlyAboveCanPlace;
    float deskY;
    float dropY;
    std::string expected;
    // An item taken from below rests on the surface's lower edge: the cup let go at 0.7 is lifted
    // to 1.05, while one from above rests at 1.15.
    float restY;
};

class PlatformSurfaceTest : public BaseItemPlatformTest, public testing::WithParamInterface<SurfaceCase> {
protected:
    void SetUp() override {
        // The row is changed before Build, so the desk is made from the changed row. Build is
        // called directly because the base SetUp would put the desk at floor height.
        Kind("desk").checkDirType = static_cast<std::uint8_t>(GetParam().checkDirType);
        Kind("desk").onlyAboveCanPlace = GetParam().onlyAboveCanPlace;
        Build(GetParam().deskY);
    }
};

// Rays reach a surface at their entry point: its top from above, its bottom from below.
TEST_P(PlatformSurfaceTest, ASurfaceTakesItemsFromTheDirectionsItLooksAndTheHeightsItAllows) {
    const SurfaceCase& c = GetParam();
    BaseItem* cup = Cup(4, c.dropY);
    DropOn(cup, "desk");
    EXPECT_EQ(WhereIs(cup), c.expected);
    EXPECT_NEAR(cup->GetPosition().y, c.restY, 1e-4f);
}

// On the floor the desk's surface runs from 1.05 to 1.15; raised to 2, from 2.95 to 3.05.
INSTANTIATE_TEST_SUITE_P(Surfaces, PlatformSurfaceTest,
                         testing::Values(SurfaceCase{"DownFromAbove", 0, false, FLOOR_TOP, 2, "desk", 1.15f},
                                         SurfaceCase{"DownFromBelow", 0, false, FLOOR_TOP, 0.7f, "floor", FLOOR_TOP},
                                         SurfaceCase{"AllFromBelow", 1, false, FLOOR_TOP, 0.7f, "desk", 1.05f},
                                         SurfaceCase{"OnlyAboveBelowTheOrigin", 1, true, 2, 1.5f, "floor", FLOOR_TOP},
                                         SurfaceCase{"OnlyAboveAboveTheOrigin", 1, true, 2, 2.5f, "desk", 2.95f},
                                         SurfaceCase{"OnlyAboveAboveTheSurface", 1, true, 2, 4, "desk", 3.05f}),
                         [](const testing::TestParamInfo<SurfaceCase>& info) { return info.param.name; });

struct AmountCase {
    // Zero means no limit: all three cups stay on the desk.
    int placeAmount;
    std::vector<std::string> expected;
};

class PlatformAmountTest : public BaseItemPlatformTest, public testing::WithParamInterface<AmountCase> {
protected:
    void SetUp() override {
        Kind("desk").placeAmount = GetParam().placeAmount;
        BaseItemPlatformTest::SetUp();
    }
};

TEST_P(PlatformAmountTest, ASurfaceHoldsAtMostItsAmount) {
    std::vector<std::string> places;
    // The cups are 1 apart and 0.8 wide, which leaves gaps of 0.2, so the third is turned away by
    // the count and not by an overlap.
    for (float x : {3.0f, 4.0f, 5.0f}) {
        BaseItem* cup = Cup(x, 2);
        DropOn(cup, "desk");
        places.push_back(WhereIs(cup));
    }
    EXPECT_EQ(places, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Amounts, PlatformAmountTest,
                         testing::Values(AmountCase{2, {"desk", "desk", "floor"}},
                                         AmountCase{0, {"desk", "desk", "desk"}}));

struct PegCase {
    // For a point the values read differently than for a surface: 0 checks no direction, so a cup
    // from 3, below the point at 3.8, is taken; 1 takes only the drop from 4.5.
    int checkDirType;
    float dropY;
    std::string expected;
};

class PlatformPegTest : public BaseItemPlatformTest, public testing::WithParamInterface<PegCase> {
protected:
    void SetUp() override {
        Kind("peg").checkDirType = static_cast<std::uint8_t>(GetParam().checkDirType);
        BaseItemPlatformTest::SetUp();
    }
};

TEST_P(PlatformPegTest, APointThatChecksItsDirectionTakesOnlyItemsFromAbove) {
    BaseItem* cup = Cup(12, GetParam().dropY);
    DropOn(cup, "peg");
    EXPECT_EQ(WhereIs(cup), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Heights, PlatformPegTest,
                         testing::Values(PegCase{1, 4.5f, "peg"}, PegCase{1, 3, "floor"}, PegCase{0, 3, "peg"}));

struct SortCase {
    // 0 and 7 both end in the Front group, 2 in Behind.
    int placeSortType;
    DepthType expected;
};

class PlatformSortTest : public BaseItemPlatformTest, public testing::WithParamInterface<SortCase> {
protected:
    void SetUp() override {
        Kind("desk").placeSortType = GetParam().placeSortType;
        BaseItemPlatformTest::SetUp();
    }
};

// The cup is drawn on one side of the desk and its depth counted on that same side, whatever the row says.
TEST_P(PlatformSortTest, APlacedItemJoinsTheDepthGroupOfThePlatformsRow) {
    BaseItem* desk = ItemOfKind("desk");
    BaseItem* cup = Cup(4, 2);
    DropOn(cup, "desk");
    ASSERT_EQ(WhereIs(cup), "desk");
    // Sorted by hand, so that the z positions and thicknesses read below belong to the tree with
    // the cup in it.
    cup->depthSystem->SortBaseNode();
    const DepthType type = GetParam().expected;
    EXPECT_EQ(cup->depthSystem->depthType, type);
    const bool behind = type == DepthType::Behind || type == DepthType::Back;
    // A larger z is further back.
    EXPECT_EQ(cup->GetPosition().z > desk->GetPosition().z, behind);
    const DepthSystem& deskNode = *desk->depthSystem;
    // The whole thickness of the cup is added to the side it was placed on; the other side must
    // stay 0, or the cup would be counted twice.
    EXPECT_FLOAT_EQ(behind ? deskNode.backThickness : deskNode.frontThickness, cup->depthSystem->GetThickness());
    EXPECT_FLOAT_EQ(behind ? deskNode.frontThickness : deskNode.backThickness, 0);
}

INSTANTIATE_TEST_SUITE_P(Groups, PlatformSortTest,
                         testing::Values(SortCase{0, DepthType::Front}, SortCase{2, DepthType::Behind},
                                         SortCase{7, DepthType::Front}));

struct DropDownCase {
    std::string name;
    bool needCheckPlatform;
    float x;
    bool ground;
    std::string expected;
    // The layer after the drop. Landing moves the cup to LAYER_SCENE; with nothing to land on it
    // keeps LAYER_DIST and its height of 1.3.
    int layer;
    float restY;
};

class PlatformDropDownTest : public BaseItemPlatformTest, public testing::WithParamInterface<DropDownCase> {};

TEST_P(PlatformDropDownTest, ADropDownTriesThePlatformsUnderThePointThenTheGround) {
    const DropDownCase& c = GetParam();
    if (!c.ground) DisableFloor();
    // Inside the desk's area, which reaches 0.45 above its surface.
    BaseItem* cup = Cup(c.x, 1.3f);
    // Starting in another layer than the one a landing gives makes the change visible in the
    // record.
    GetScene()->AttachItemToLayer(cup, Scene::LAYER_DIST);
    cup->DropDown(cup->GetPosition(), c.needCheckPlatform);
    Settle();
    EXPECT_EQ(WhereIs(cup), c.expected);
    EXPECT_EQ(cup->archiveData->layer, c.layer);
    EXPECT_NEAR(cup->GetPosition().y, c.restY, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PlatformDropDownTest,
    testing::Values(DropDownCase{"OnThePlatformUnderIt", true, 4, true, "desk", Scene::LAYER_SCENE, 1.15f},
                    DropDownCase{"PastThePlatformWhenNotAsked", false, 4, true, "floor", Scene::LAYER_SCENE, FLOOR_TOP},
                    DropDownCase{"ToTheGroundWithoutAPlatform", true, 20, true, "floor", Scene::LAYER_SCENE, FLOOR_TOP},
                    DropDownCase{"NowhereWithoutGround", false, 4, false, "air", Scene::LAYER_DIST, 1.3f}),
    [](const testing::TestParamInfo<DropDownCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Game::Component
