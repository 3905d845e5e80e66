/*
 * Checks where an item may be put: which point CheckPlatform picks on a collider, which platforms
 * accept an item, and how FindGround searches when nothing lies below. The base fixture builds map
 * 1 with a cup, a chair and a table, and most tests then query the cup against colliders they add.
 * Fixtures that vary a kind change it first and call the base SetUp afterwards, so the scene is
 * built from the changed kind. The scene has a floor of its own, which tests switch off when it
 * could answer in place of their collider.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/items/base/BaseItem.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace Game::Component {
namespace {

using Engine::BoxCollider2D;
using Engine::Vector2;
using Engine::PhysicsTest::MakeBox;

constexpr int GROUND = BaseItem::PHYSICS_LAYER_GROUND;
constexpr int SURFACE = BaseItem::PHYSICS_LAYER_PLATFORM_SURFACE;

class BaseItemPlacementTest : public TestSupport::SceneTestWorld {
protected:
    void SetUp() override {
        SetMap(1, {Placement("cup", 3, 1), Placement("chair", 5, 1), Placement("table", 10, 1)});
        StartGame();
        ASSERT_TRUE(BuildScene(1));
    }

    // A box collider of this width, 0.2 high, centred at (0, 5).
    static BoxCollider2D* Ledge(const std::string& name, float width, int layer = GROUND) {
        return MakeBox(name, {{0, 5, 0}}, {{width, 0.2f}}, layer);
    }
};

TEST_F(BaseItemPlacementTest, PlainGroundGivesTheFirstHitOfTheStraightDownRayUnshifted) {
    Ledge("Ground", 1.0f);
    // The ledge ends at x = 0.5, so a cup 0.8 wide overhangs it here, yet x stays at 0.45. The
    // height is the top face: 5 plus half of 0.2.
    const auto found = ItemOfKind("cup")->CheckPlatform({0.45f, 6}, GROUND, nullptr, false, true, 0, true);
    ASSERT_TRUE(found.result);
    EXPECT_FLOAT_EQ(found.position.x, 0.45f);
    EXPECT_NEAR(found.position.y, 5.1f, 1e-5f);
}

// The expected x is compared only when a place is found. The expected forceStand is the item's own
// flag, read after the call, so it is checked for refusals too.
struct EdgeCase {
    std::string kind;
    std::string ledgeName;
    float ledgeWidth;
    float pointX;
    float placeAngle;
    bool found;
    float expectedX;
    bool forceStand;
};

// A ledge name ending in _L keeps the item inside the left end, _R inside the right, _LR inside
// both. On a ledge from -1 to 1 the cup's half width of 0.4 moves -0.8 to -0.6. Turned by 90
// degrees, the cup needs half its height, 0.3, so on a ledge from -0.5 to 0.5 it goes to -0.2. The
// turned chair would need 1.2 on that ledge of 1, so it is stood upright instead: -0.5 + 0.4 =
// -0.1, with forceStand set.
class PlacePointEdges : public BaseItemPlacementTest, public ::testing::WithParamInterface<EdgeCase> {};

// The cup is 0.8 wide and 0.6 high, the chair 0.8 wide and 1.2 high.
INSTANTIATE_TEST_SUITE_P(Edges, PlacePointEdges,
                         ::testing::Values(EdgeCase{"cup", "Ledge_L", 2, -0.8f, 0, true, -0.6f, true},
                                           EdgeCase{"cup", "Ledge_L", 2, 0.8f, 0, true, 0.8f, true},
                                           EdgeCase{"cup", "Ledge_R", 2, 0.8f, 0, true, 0.6f, true},
                                           EdgeCase{"cup", "Ledge_R", 2, -0.8f, 0, true, -0.8f, true},
                                           EdgeCase{"cup", "Ledge_LR", 2, -0.8f, 0, true, -0.6f, true},
                                           EdgeCase{"cup", "Ledge_LR", 2, 0.8f, 0, true, 0.6f, true},
                                           EdgeCase{"cup", "Ledge", 2, 0.8f, 0, true, 0.8f, false},
                                           EdgeCase{"cup", "Ledge_LR", 0.7f, 0, 0, false, 0, false},
                                           EdgeCase{"cup", "Ledge_LR", 0.8f, 0.1f, 0, true, 0, true},
                                           EdgeCase{"cup", "Ledge_LR", 1, -0.3f, 90, true, -0.2f, false},
                                           EdgeCase{"chair", "Ledge_LR", 1, -0.3f, 90, true, -0.1f, true}));

TEST_P(PlacePointEdges, ShiftsOrRefusesOnTheLedge) {
    const EdgeCase& c = GetParam();
    // With the floor present, a refused ledge could still give a result from the collider below
    // it, and the refusal would not show.
    DisableFloor();
    Ledge(c.ledgeName, c.ledgeWidth);
    BaseItem* item = ItemOfKind(c.kind);
    const auto found = item->CheckPlatform({c.pointX, 6}, GROUND, nullptr, false, true, c.placeAngle, false);
    EXPECT_EQ(found.result, c.found);
    if (c.found) {
        EXPECT_NEAR(found.position.x, c.expectedX, 1e-5f);
    }
    EXPECT_EQ(item->forceStand, c.forceStand);
}

TEST_F(BaseItemPlacementTest, AnItemWiderThanTheLedgeGoesOnToTheNextCollider) {
    Ledge("Ledge_LR", 0.7f);
    const auto found = ItemOfKind("cup")->CheckPlatform({0.2f, 6}, GROUND, nullptr, true, true, 0, false);
    ASSERT_TRUE(found.result);
    EXPECT_FLOAT_EQ(found.position.x, 0.2f);
    EXPECT_NEAR(found.position.y, 0.1f, 1e-5f);
}

class ProbeDirections : public BaseItemPlacementTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(All, ProbeDirections, ::testing::Range(0, 16));

// One small surface of the touched area three units along one probe direction.
TEST_P(ProbeDirections, OnlyTheDownwardDirectionsFindASurfaceWhenCheckingDown) {
    const Vector2 direction = BaseItem::checkDirs[GetParam()];
    const Vector2 start{0, 20};
    // Dividing by the length puts the surface three units away whatever the length of the
    // direction vector.
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    Engine::GameObject* area = Engine::GameObject::Create("PlatformArea");
    area->GetTransform()->SetLocalPosition({start.x, start.y, 0});
    MakeBox("Surface", {{3 * direction.x / length, 3 * direction.y / length, 0}}, {{0.3f, 0.3f}}, SURFACE, area);
    BaseItem* cup = ItemOfKind("cup");

    // The fourth argument limits the search to directions with y below 0, so a horizontal one does
    // not count. Without it each of the sixteen finds its surface.
    EXPECT_EQ(cup->CheckPlatform(start, SURFACE, area->GetTransform(), true, false, 0, false).result, direction.y < 0);
    EXPECT_TRUE(cup->CheckPlatform(start, SURFACE, area->GetTransform(), false, false, 0, false).result);
}

TEST_F(BaseItemPlacementTest, SevenOfTheSixteenProbesPointDown) {
    int downward = 0;
    for (const Vector2& direction : BaseItem::checkDirs) downward += direction.y < 0 ? 1 : 0;
    EXPECT_EQ(downward, 7);
}

TEST_F(BaseItemPlacementTest, SurfacesOfAnotherAreaDoNotCount) {
    Engine::GameObject* area = Engine::GameObject::Create("PlatformArea");
    // This ledge lies right below the start point and on the right layer, but it is not a child of
    // the area, so it is not accepted.
    Ledge("Surface", 2, SURFACE);
    EXPECT_FALSE(ItemOfKind("cup")->CheckPlatform({0, 6}, SURFACE, area->GetTransform(), true, true, 0, false).result);
}

struct AmountCase {
    int placeAmount;
    int children;
    bool accepted;
};

class PlaceAmount : public BaseItemPlacementTest, public ::testing::WithParamInterface<AmountCase> {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which builds the table from this kind.
        Kind("table").placeAmount = GetParam().placeAmount;
        BaseItemPlacementTest::SetUp();
    }
};

// An amount of 0 or -1 sets no limit. With 2, one child leaves room for another, while two
// children fill the platform.
INSTANTIATE_TEST_SUITE_P(Limits, PlaceAmount,
                         ::testing::Values(AmountCase{0, 2, true}, AmountCase{-1, 2, true}, AmountCase{2, 1, true},
                                           AmountCase{2, 2, false}, AmountCase{1, 1, false}));

TEST_P(PlaceAmount, APlatformHoldsAtMostItsAmount) {
    const AmountCase& c = GetParam();
    BaseItem* table = ItemOfKind("table");
    BaseItem* chair = ItemOfKind("chair");
    // The same chair is added repeatedly, which is enough because the entries are counted, not the
    // distinct items.
    for (int i = 0; i < c.children; ++i) table->childItems.emplace_back(chair);
    EXPECT_EQ(ItemOfKind("cup")->CanPlaceOnItem(table), c.accepted);
}

struct RuleCase {
    int placeAttachType;
    int checkDirType;
    int placeSortType;
    int expectedAttachType;
    int expectedCheckDirType;
    DepthType expectedSortType;
    bool logged;
};

class PlatformRules : public BaseItemPlacementTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    void SetUp() override {
        Kind("table").placeAttachType = GetParam().placeAttachType;
        Kind("table").checkDirType = static_cast<std::uint8_t>(GetParam().checkDirType);
        Kind("table").placeSortType = GetParam().placeSortType;
        BaseItemPlacementTest::SetUp();
    }
};

// Attach types 0 to 2, check directions 0 and 1 and sort types 0 to 3 are kept. A value outside
// its range falls back to 0 alone: in {3, 1, 2} the attach type becomes 0, while the other two
// stand.
INSTANTIATE_TEST_SUITE_P(Ranges, PlatformRules,
                         ::testing::Values(RuleCase{0, 0, 0, 0, 0, DepthType::Front, false},
                                           RuleCase{2, 1, 3, 2, 1, DepthType::Back, false},
                                           RuleCase{3, 1, 2, 0, 1, DepthType::Behind, true},
                                           RuleCase{-1, 0, 1, 0, 0, DepthType::Ahead, true},
                                           RuleCase{1, 2, 0, 1, 0, DepthType::Front, true},
                                           RuleCase{0, 0, 4, 0, 0, DepthType::Front, true},
                                           RuleCase{0, 0, -1, 0, 0, DepthType::Front, true}));

TEST_P(PlatformRules, OutOfRangeValuesAreLoggedAndTakenAsZero) {
    const RuleCase& c = GetParam();
    BaseItem* table = ItemOfKind("table");
    // Starts after the scene is built, so just the messages of the three getters below are
    // captured. Valid values must log nothing.
    Engine::LogCapture log;
    EXPECT_EQ(table->GetPlaceAttachType(), c.expectedAttachType);
    EXPECT_EQ(table->GetCheckDirType(), c.expectedCheckDirType);
    EXPECT_EQ(table->GetPlaceSortType(), c.expectedSortType);
    EXPECT_EQ(log.Contains("item kind table: "), c.logged);
}

struct AcceptCase {
    std::vector<int> canPlaceTypes;
    int placeType;
    bool accepted;
};

class PlaceTypes : public BaseItemPlacementTest, public ::testing::WithParamInterface<AcceptCase> {
protected:
    void SetUp() override {
        Kind("table").canPlaceTypes = GetParam().canPlaceTypes;
        Kind("cup").placeType = GetParam().placeType;
        BaseItemPlacementTest::SetUp();
    }
};

// An entry 0 accepts type 3 but not type 0, while 6666 accepts type 0 as well. The entry 5 needs
// an equal type, 1024 alone does not admit type 3, and an empty list accepts nothing.
INSTANTIATE_TEST_SUITE_P(Entries, PlaceTypes,
                         ::testing::Values(AcceptCase{{0}, 3, true}, AcceptCase{{0}, 0, false},
                                           AcceptCase{{6666}, 0, true}, AcceptCase{{5}, 5, true},
                                           AcceptCase{{5}, 3, false}, AcceptCase{{1024}, 3, false},
                                           AcceptCase{{1024, 3}, 3, true}, AcceptCase{{}, 3, false}));

TEST_P(PlaceTypes, APlatformAcceptsByItsEntries) {
    EXPECT_EQ(ItemOfKind("table")->CanPlaceItem(ItemOfKind("cup")), GetParam().accepted);
}

TEST_F(BaseItemPlacementTest, NoItemGoesOnItsOwnDescendant) {
    BaseItem* cup = ItemOfKind("cup");
    BaseItem* table = ItemOfKind("table");
    // Links the table below the cup through this list alone; the cup is then refused on the table,
    // while the table may still go on the unrelated chair.
    cup->childItems.emplace_back(table);
    EXPECT_FALSE(cup->CanPlaceOnItem(table));
    EXPECT_TRUE(table->CanPlaceOnItem(ItemOfKind("chair")));
}

TEST_F(BaseItemPlacementTest, NoGroundLogsTheKindTheMapAndThePosition) {
    DisableFloor();
    BaseItem* cup = ItemOfKind("cup");
    cup->SetPosition(3, 1.5f, -0.5f);
    Engine::LogCapture log;
    EXPECT_FALSE(cup->FindGround().result);
    EXPECT_TRUE(log.Contains("物品未找到可以放置的地表cup 地图ID：1 位置：(3.00, 1.50, -0.50)"));
}

TEST_F(BaseItemPlacementTest, TheBoxCastsFindGroundNoRayReaches) {
    DisableFloor();
    // Beyond the rays' reach; the first box to overlap it is 38 wide.
    MakeBox("Ground", {{23, 6.5f, 0}}, {{2, 0.2f}}, GROUND);
    ItemOfKind("cup")->SetPosition(3, 1.5f, 0);
    Engine::LogCapture log;
    const auto found = ItemOfKind("cup")->FindGround();
    ASSERT_TRUE(found.result);
    // The cup stands at x = 3, so a box 38 wide reaches 3 + 19 = 22, the left edge of the ground.
    // The ground lies above the cup, so the point found is on its underside: 6.5 - 0.1 = 6.4.
    EXPECT_NEAR(found.position.x, 22, 1e-4f);
    EXPECT_NEAR(found.position.y, 6.4f, 1e-4f);
    EXPECT_FALSE(log.Contains("物品未找到可以放置的地表"));
}

}  // namespace
}  // namespace Game::Component
