/*
 * Runs ray, point and box queries against box colliders and compares the hits with worked-out
 * positions, distances and name lists. The fixtures own a Runner, whose world is the current one
 * while the test runs; the scene helpers create colliders in that world and the static queries
 * read from it. Hits are expected nearest first, then by smaller world z, then in creation order,
 * so the order in which a test creates its boxes is part of what it checks. A query with a zero
 * direction is used as a point or overlap test, with its hits at distance 0.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace Engine {
namespace {

using namespace PhysicsTest;

using NameList = std::vector<std::string>;

// Absolute slack for coordinates and distances that pass through float rotation. Hits at the
// origin are compared with 0 exactly instead.
constexpr float TOLERANCE = 1e-4f;
// Half the diagonal of a 2 by 2 square, so that is how far its corners reach after a 45 degree
// turn. A square with this side has its corners exactly 1 from its centre.
const float ROOT2 = std::sqrt(2.0f);

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
}

// A collider under a parent; the point is inside the world shape or not.
struct ShapeCase {
    std::string name;
    Placement parent;
    Placement child;
    BoxShape shape;
    Vector2 point;
    // A point on the boundary counts as inside: a box of width 2 at x = 3 ends at x = 4, and the
    // point (4, 4) is expected to hit.
    bool inside;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase. Without it a failing case is printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class ColliderShapeTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    Runner runner;
};

TEST_P(ColliderShapeTest, PointQueryFollowsTheFullTransform) {
    const ShapeCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    Place(parent, c.parent);
    // The child's placement is local to the parent, so the shape goes through both transforms. In
    // mirrored_parent the offset 1 and position 1 add up to 2, which the parent mirrors and moves
    // to 5 - 2 = 3; the box spans 2.5 to 3.5 and holds 3.1.
    MakeBox("Box", c.child, c.shape, 0, parent);

    // With a zero direction the length of 15 has no effect: only a collider that holds the point
    // may answer.
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(c.point, {0, 0}, 15, -1);

    // Must stop the test on a mismatch, since hits[0] is read below.
    ASSERT_EQ(hits.size(), c.inside ? 1u : 0u);
    if (!c.inside) return;
    ExpectNear(hits[0].point, c.point, "a point query hits at the point");
    EXPECT_EQ(hits[0].distance, 0);
}

// For the 2 by 2 box turned by 45 degrees, a point is inside when |x| + |y| is at most 1.414, so
// (0.9, 0.9) with 1.8 misses. For the skewed box the test is |x| / 2.83 + |y| / 1.41 at most 1:
// (2.7, 0) gives 0.95 and hits, while (1.5, 0.8) gives about 1.10 and misses. The zero scale case
// asks at the box's own centre and still expects no hit.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeTest,
    ::testing::Values(
        ShapeCase{"centre", {}, {{3, 4, 0}}, {{2, 1}}, {3, 4}, true},
        ShapeCase{"right_edge", {}, {{3, 4, 0}}, {{2, 1}}, {4, 4}, true},
        ShapeCase{"top_left_corner", {}, {{3, 4, 0}}, {{2, 1}}, {2, 4.5f}, true},
        ShapeCase{"just_past_the_edge", {}, {{3, 4, 0}}, {{2, 1}}, {4.001f, 4}, false},
        ShapeCase{"offset", {}, {{3, 4, 0}}, {{2, 1}, {10, 0}}, {13.9f, 4}, true},
        ShapeCase{"offset_leaves_the_origin", {}, {{3, 4, 0}}, {{2, 1}, {10, 0}}, {3, 4}, false},
        ShapeCase{"rotated_45_reaches_its_corner", {}, {{0, 0, 0}, 45}, {{2, 2}}, {ROOT2 - 0.01f, 0}, true},
        ShapeCase{"rotated_45_loses_the_old_corner", {}, {{0, 0, 0}, 45}, {{2, 2}}, {0.9f, 0.9f}, false},
        ShapeCase{"rotated_45_corner_on_the_boundary", {}, {{0, 0, 0}, 45}, {{2, 2}}, {0, ROOT2}, true},
        ShapeCase{"rotated_90_turns_the_offset", {}, {{5, 0, 0}, 90}, {{1, 1}, {2, 0}}, {5, 2}, true},
        ShapeCase{"rotated_90_offset_not_along_x", {}, {{5, 0, 0}, 90}, {{1, 1}, {2, 0}}, {7, 0}, false},
        ShapeCase{"mirrored_offset_points_left", {}, {{5, 0, 0}, 0, {-1, 1, 1}}, {{1, 1}, {1, 0}}, {4, 0}, true},
        ShapeCase{"mirrored_offset_not_right", {}, {{5, 0, 0}, 0, {-1, 1, 1}}, {{1, 1}, {1, 0}}, {6, 0}, false},
        ShapeCase{"mirrored_parent", {{5, 0, 0}, 0, {-1, 1, 1}}, {{1, 0, 0}}, {{1, 1}, {1, 0}}, {3.1f, 0}, true},
        ShapeCase{"scaled", {}, {{0, 0, 0}, 0, {3, 0.5f, 1}}, {{2, 2}}, {2.9f, 0.49f}, true},
        ShapeCase{"scaled_y_shrinks", {}, {{0, 0, 0}, 0, {3, 0.5f, 1}}, {{2, 2}}, {0, 0.6f}, false},
        ShapeCase{"rotated_parent_moves_the_child", {{0, 0, 0}, 90}, {{2, 0, 0}}, {{1, 1}}, {0, 2}, true},
        // A rotated child of a stretched parent is a rhombus with corners (+-2.83, 0) and (0, +-1.41).
        ShapeCase{"skewed_tip", {{0, 0, 0}, 0, {2, 1, 1}}, {{0, 0, 0}, 45}, {{2, 2}}, {2.7f, 0}, true},
        ShapeCase{"skewed_not_a_rotated_rectangle",
                  {{0, 0, 0}, 0, {2, 1, 1}},
                  {{0, 0, 0}, 45},
                  {{2, 2}},
                  {1.5f, 0.8f},
                  false},
        ShapeCase{"zero_scale_has_no_area", {}, {{0, 0, 0}, 0, {0, 1, 1}}, {{2, 2}}, {0, 0}, false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

class Physics2DTest : public ::testing::Test {
protected:
    // As a base class member it is constructed before the members of derived fixtures, which
    // RayTest needs to create its boxes.
    Runner runner;
};

// Three boxes along +x: A around the origin, B at 4..5, C at 8..9.
class RayTest : public Physics2DTest {
protected:
    // Default boxes are 1 by 1 around their position, so this one spans -0.5 to 0.5. The three are
    // created in declaration order.
    BoxCollider2D* a = MakeBox("A", {{0, 0, 0}});
    BoxCollider2D* b = MakeBox("B", {{4.5f, 0, 0}});
    BoxCollider2D* c = MakeBox("C", {{8.5f, 0, 0}});
};

TEST_F(RayTest, RaycastAllSortsByDistanceWithEntryPoints) {
    // The origin lies inside A. B starts at x = 4 and C at x = 8, so the distances are 4 - 0.25 =
    // 3.75 and 8 - 0.25 = 7.75, and the entry points keep the ray's y of 0.1.
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0.25f, 0.1f}, {1, 0}, 15, -1);

    ASSERT_EQ(Names(hits), (NameList{"A", "B", "C"}));
    EXPECT_EQ(hits[0].distance, 0) << "a collider holding the origin is hit at 0";
    ExpectNear(hits[0].point, {0.25f, 0.1f}, "there, at the origin");
    EXPECT_NEAR(hits[1].distance, 3.75f, TOLERANCE);
    ExpectNear(hits[1].point, {4, 0.1f}, "B's near edge");
    EXPECT_NEAR(hits[2].distance, 7.75f, TOLERANCE);
    ExpectNear(hits[2].point, {8, 0.1f}, "C's near edge");
}

TEST_F(RayTest, RaysReachOnlyWhatTheyPoint) {
    // Ends and edges are inclusive: a length of 8 from the origin just reaches C, and a ray at y =
    // 0.5 touches the tops of the boxes. That grazing ray starts at x = 2, already past A. The
    // diagonal from (3, -1) is at y = 0 when it reaches B's side at x = 4, but at y = 4 by x = 8,
    // far above C.
    struct Case {
        const char* name;
        Vector2 origin;
        Vector2 direction;
        float distance;
        // Expected names in hit order, so a ray going backwards lists B before A.
        NameList hits;
    } cases[] = {
        {"a long direction is normalised", {0, 0}, {20, 0}, 15, {"A", "B", "C"}},
        {"length stops short of C", {0, 0}, {1, 0}, 7.9f, {"A", "B"}},
        {"length ending on C's edge", {0, 0}, {1, 0}, 8, {"A", "B", "C"}},
        {"backwards from B", {6, 0}, {-1, 0}, 15, {"B", "A"}},
        {"zero length is a point query", {4.5f, 0}, {1, 0}, 0, {"B"}},
        {"passing above", {0, 0.6f}, {1, 0}, 15, {}},
        {"grazing the top edges", {2, 0.5f}, {1, 0}, 15, {"B", "C"}},
        {"diagonal into B only", {3, -1}, {1, 1}, 15, {"B"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(Physics2D::RaycastAll(c.origin, c.direction, c.distance, -1)), c.hits) << c.name;
}

// The diamond's outline is |x - 5| + |y| = 1, so a ray at y = 0.5 enters at x = 4.5 rather than at
// the tip. Mirroring turns the offset 1 into -1, which puts the centre at 4 and the near side at
// 3.5; a further turn by 180 degrees brings the centre back to 6 and the near side to 5.5.
TEST_F(Physics2DTest, RayEntersRotatedAndMirroredBoxesWhereTheyReallyAre) {
    struct Case {
        const char* name;
        Placement placement;
        BoxShape shape;
        Vector2 origin;
        float distance;
    } cases[] = {
        // A diamond with corners at x = 4 and x = 6 on the axis and half height 1.
        {"diamond corner", {{5, 0, 0}, 45}, {{ROOT2, ROOT2}}, {0, 0}, 4},
        {"diamond side", {{5, 0, 0}, 45}, {{ROOT2, ROOT2}}, {0, 0.5f}, 4.5f},
        {"mirrored offset", {{5, 0, 0}, 0, {-1, 1, 1}}, {{1, 1}, {1, 0}}, {0, 0}, 3.5f},
        {"unmirrored offset", {{5, 0, 0}}, {{1, 1}, {1, 0}}, {0, 0}, 5.5f},
        {"mirrored and rotated 180", {{5, 0, 0}, 180, {-1, 1, 1}}, {{1, 1}, {1, 0}}, {0, 0}, 5.5f},
    };
    for (const Case& c : cases) {
        // Gives the case an empty world, so a box from an earlier case can't be the one that is
        // hit.
        Runner fresh;
        MakeBox("Box", c.placement, c.shape);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, {1, 0}, 15, -1);
        // A miss converts to false and ends the test before the hit's values are compared.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, TOLERANCE) << c.name;
        // The direction is the unit vector along x, so the entry point is the origin moved right
        // by the distance.
        ExpectNear(hit.point, {c.origin.x + c.distance, c.origin.y}, c.name);
    }
}

TEST_F(Physics2DTest, EqualDistancesGoBySmallerWorldZThenCreationOrder) {
    // Nearest has local z 1 like Back, but its parent at -2 gives it world z -1. It is also
    // created last, so neither local z nor creation order alone would put it first.
    GameObject* front = GameObject::Create("Front");
    front->GetTransform()->SetLocalPosition({0, 0, -2});
    MakeBox("Back", {{0, 0, 1}});
    MakeBox("First", {{0, 0, 0}});
    MakeBox("Second", {{0, 0, 0}});
    MakeBox("Nearest", {{0, 0, 1}}, {}, 0, front);

    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Nearest", "First", "Second", "Back"}))
        << "world z adds the parent's z; equal z keeps creation order";
    EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 15, -1)), (NameList{"Nearest", "First", "Second", "Back"}));
    // Overlaps found by a still box all have distance 0 as well, so the same tie rules decide
    // their order.
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {0, 0}, 15, -1)),
              (NameList{"Nearest", "First", "Second", "Back"}));

    // This box spans x from 0.5 to 1.5 and has the smallest z. The ray from -5 meets the others
    // after 4.5 and this one after 5.5, so it must still come last.
    MakeBox("Farther", {{1, 0, -9}});
    EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 15, -1)).back(), "Farther") << "distance comes before z";
    // The other boxes end at x = 0.5, so only Farther holds this point.
    EXPECT_EQ(Physics2D::Raycast({0.6f, 0}, {0, 0}, 15, -1).collider->GetGameObject()->GetName(), "Farther")
        << "a single ray cast answers the first hit";
}

TEST_F(Physics2DTest, LayerMaskSelectsByTheObjectsLayer) {
    // The boxes share position and z, so the expected lists follow creation order and not layer
    // number.
    MakeBox("Item", {}, {}, 9);
    MakeBox("Area", {}, {}, 13);
    MakeBox("Default", {}, {}, 0);
    MakeBox("Top", {}, {}, 31);
    struct Case {
        // Bit n selects layer n: 512 is 1 << 9 and picks Item, 0x2000 is 1 << 13 and picks Area.
        // Layer 31 needs the sign bit, hence the unsigned shift and the cast, and -1 has every bit
        // set.
        int mask;
        NameList hits;
    } cases[] = {
        {512, {"Item"}},
        {0x2000, {"Area"}},
        {512 | 0x2000, {"Item", "Area"}},
        {1, {"Default"}},
        {static_cast<int>(1u << 31), {"Top"}},
        {0x4000, {}},
        {0, {}},
        {-1, {"Item", "Area", "Default", "Top"}},
    };
    for (const Case& c : cases) EXPECT_EQ(NamesAt({0, 0}, c.mask), c.hits) << "mask " << c.mask;
}

TEST_F(Physics2DTest, QueriesSkipDisabledCollidersAndInactiveObjectsButTakeTriggers) {
    GameObject* item = GameObject::Create("Item");
    BoxCollider2D* model = MakeBox("Model", {}, {}, 0, item);
    BoxCollider2D* zone = MakeBox("Zone", {}, {}, 0, item);
    zone->SetTrigger(true);
    BoxCollider2D* loose = MakeBox("Loose", {});
    ASSERT_EQ(NamesAt({0, 0}), (NameList{"Model", "Zone", "Loose"})) << "triggers are included";

    // Two different ways out of the queries: here the component is disabled while its object stays
    // active, below the whole object is made inactive.
    model->SetEnabled(false);
    loose->GetGameObject()->SetActive(false);
    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Zone"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({-3, 0}, {1, 0}, 15, -1)), (NameList{"Zone"}));
    // The overlap query must apply the same filter as rays do.
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {4, 4}, 0, {0, 0}, 15, -1)), (NameList{"Zone"}));

    item->SetActive(false);
    EXPECT_TRUE(NamesAt({0, 0}).empty()) << "an inactive parent takes its children along";

    item->SetActive(true);
    model->SetEnabled(true);
    loose->GetGameObject()->SetActive(true);
    // Coming back must not move a collider to the end of the order: Model is still first.
    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Model", "Zone", "Loose"})) << "back once enabled and active";
}

TEST_F(Physics2DTest, QueriesSeeTransformsAndShapesAsTheyAreAtTheCall) {
    GameObject* item = GameObject::Create("Item");
    BoxCollider2D* box = MakeBox("Box", {}, {}, 0, item);
    // This query runs before the moves, so the later ones would show it if shapes were remembered
    // from here.
    ASSERT_EQ(NamesAt({0, 0}), (NameList{"Box"}));

    // The box now spans -0.45 to 0.55. The point -0.47 was inside before the move and 0.54 was
    // not, so both checks fail if the old position is used.
    box->GetTransform()->SetLocalPosition({0.05f, 0, 0});
    EXPECT_TRUE(NamesAt({-0.47f, 0}).empty()) << "a move within the tree's margin still counts exactly";
    EXPECT_EQ(NamesAt({0.54f, 0}), (NameList{"Box"}));

    // Only the parent is moved; the child keeps its local 0.05, which puts the box's centre at
    // (40.05, 10).
    item->GetTransform()->SetLocalPosition({40, 10, 0});
    EXPECT_TRUE(NamesAt({0, 0}).empty()) << "moving the parent moves the collider";
    EXPECT_EQ(NamesAt({40.05f, 10}), (NameList{"Box"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({30, 10}, {1, 0}, 15, -1)), (NameList{"Box"}));

    // The turn takes the child's local (0.05, 0) to (0, 0.05) and lays the width of 4 along y. The
    // box then covers y from 8.05 to 12.05, so 11.9 is inside; unturned it would end at 10.5.
    item->GetTransform()->SetLocalRotationZ(90);
    box->SetSize({4, 1});
    EXPECT_EQ(NamesAt({40, 11.9f}), (NameList{"Box"})) << "a resized collider under a turned parent";
    // A quarter turn takes the offset (0, 10) to (-10, 0), so the centre lands at (30, 10.05).
    box->SetOffset({0, 10});
    EXPECT_EQ(NamesAt({30, 10}), (NameList{"Box"})) << "a new offset, turned with the parent";

    // Zero x and y scale collapses the box onto the parent's position, (40, 10), which is exactly
    // where the next query looks.
    item->GetTransform()->SetLocalScale({0, 0, 1});
    EXPECT_TRUE(NamesAt({40, 10}).empty()) << "shrunk to nothing";
}

TEST_F(Physics2DTest, DestroyedCollidersAreGone) {
    BoxCollider2D* kept = MakeBox("Kept", {});
    BoxCollider2D* component = MakeBox("Component", {});
    BoxCollider2D* deferred = MakeBox("Deferred", {});
    GameObject* parent = GameObject::Create("Parent");
    MakeBox("Child", {}, {}, 0, parent);
    MakeBox("Immediate", {});
    ASSERT_EQ(NamesAt({0, 0}).size(), 5u);

    // Three ways to lose a collider: its component, its own object, or an ancestor is destroyed.
    // No frame runs before the next query, so being marked must be enough.
    Destroy(component);
    Destroy(deferred->GetGameObject());
    Destroy(parent);
    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Kept", "Immediate"})) << "gone as soon as they are marked";
    DestroyImmediate(World::Current().Find("Immediate"));
    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Kept"}));

    // The answers must stay the same once a frame has run after the destruction, and the remaining
    // hit must still be the original pointer.
    runner.Frame(1.0f / 60);
    EXPECT_EQ(Physics2D::RaycastAll({-3, 0}, {1, 0}, 15, -1).size(), 1u);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}, 15, -1).collider, kept);
}

TEST_F(Physics2DTest, CopiedCollidersAreQueriedOnTheirOwn) {
    BoxCollider2D* original = MakeBox("Item", {});
    GameObject* copy = Instantiate(*original->GetGameObject());
    // The copy starts where the original is, so it is moved 10 away to let a point query tell the
    // two apart.
    copy->GetTransform()->SetLocalPosition({10, 0, 0});

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}, 15, -1).collider, original);
    // Compares component pointers, since the names could not show that the hit belongs to the
    // copy.
    EXPECT_EQ(Physics2D::Raycast({10, 0}, {0, 0}, 15, -1).collider, copy->GetComponent<BoxCollider2D>());
    Destroy(copy);
    runner.Frame(1.0f / 60);
    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Item"}));
}

TEST_F(Physics2DTest, BoxCastFindsOverlapsAtTheirPointNearestTheCentre) {
    MakeBox("Inside", {{0, 0, 0}}, {{4, 4}});
    MakeBox("Right", {{3, 0, 0}});
    MakeBox("Diamond", {{0, 3, 0}, 45}, {{ROOT2, ROOT2}});
    MakeBox("Away", {{9, 9, 0}});
    // The cast box is centred on the origin. Right begins at x = 2.5 and the diamond's lowest
    // corner is at y = 2, so a width of 5 just touches Right and a height of 4.2, reaching 2.1,
    // meets the diamond. Turned by 90 degrees, the 1 by 6 box reaches 3 along x and only 0.5 along
    // y, so it finds Right and not Diamond. A direction is accepted as long as the distance is 0.
    struct Case {
        const char* name;
        Vector2 size;
        float angle;
        Vector2 direction;
        float distance;
        NameList hits;
    } cases[] = {
        {"still box", {1, 1}, 0, {0, 0}, 15, {"Inside"}},
        {"reaching the right box", {6, 1}, 0, {0, 0}, 15, {"Inside", "Right"}},
        {"touching the right box's edge", {5, 0.1f}, 0, {0, 0}, 15, {"Inside", "Right"}},
        {"reaching the diamond's corner", {1, 4.2f}, 0, {0, 0}, 15, {"Inside", "Diamond"}},
        {"turned to reach the right box instead", {1, 6}, 90, {0, 0}, 15, {"Inside", "Right"}},
        {"zero distance with a direction", {6, 1}, 0, {1, 0}, 0, {"Inside", "Right"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, c.size, c.angle, c.direction, c.distance, -1)), c.hits) << c.name;

    // The centre is off the origin so that the nearest points differ from the colliders' centres.
    // Away stays out of reach: the 6 by 6 box extends at most about 4.24 from its centre at any
    // angle.
    std::vector<RaycastHit2D> hits = Physics2D::BoxCastAll({0.5f, 0.2f}, {6, 6}, 30, {0, 0}, 15, -1);
    ASSERT_EQ(Names(hits), (NameList{"Inside", "Right", "Diamond"}));
    ExpectNear(hits[0].point, {0.5f, 0.2f}, "the centre itself inside the collider");
    ExpectNear(hits[1].point, {2.5f, 0.2f}, "the right box's left side");
    ExpectNear(hits[2].point, {0, 2}, "the diamond's lowest corner");
    for (const RaycastHit2D& hit : hits) EXPECT_EQ(hit.distance, 0);
}

TEST_F(Physics2DTest, BadQueriesAreLoggedAndHitNothing) {
    MakeBox("Box", {});
    const float nan = std::nanf("");
    const float infinity = std::numeric_limits<float>::infinity();
    // Collects the messages of the bad queries below, which are checked together after the last of
    // them.
    LogCapture log;

    EXPECT_TRUE(Physics2D::RaycastAll({nan, 0}, {0, 0}, 15, -1).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, nan}, 15, -1).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, infinity, -1).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, -1, -1).empty());
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 0}, {nan, 1}, 0, {0, 0}, 15, -1).empty());
    // Direction and distance are both non-zero, so this box would have to move, which is refused
    // with its own message.
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 15, -1).empty());
    EXPECT_TRUE(log.Contains("Ray cast ignored"));
    EXPECT_TRUE(log.Contains("only a box cast that does not move is supported"));

    GameObject* box = World::Current().Find("Box");
    // The NaN goes in through the transform this time, not through the query. The collider has to
    // drop out of the results and be found again after a valid position is set.
    box->GetTransform()->SetLocalPosition({nan, 0, 0});
    EXPECT_TRUE(NamesAt({0, 0}).empty()) << "a broken transform is hit by nothing";
    box->GetTransform()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Box"})) << "and comes back once mended";
}

TEST_F(Physics2DTest, EachWorldQueriesOnlyItsOwnColliders) {
    MakeBox("Outer", {});
    {
        // A second Runner makes its own world current until the end of this block. Destroying it
        // must bring the outer world back with its collider still in place.
        Runner inner;
        EXPECT_TRUE(NamesAt({0, 0}).empty());
        MakeBox("Inner", {});
        EXPECT_EQ(NamesAt({0, 0}), (NameList{"Inner"}));
    }
    EXPECT_EQ(NamesAt({0, 0}), (NameList{"Outer"}));
}

}  // namespace
}  // namespace Engine
