/*
 * Checks how a Transform combines its local position, Z rotation and scale with those of its
 * parents, and how child lists behave when objects are reparented, reordered or destroyed. Four of
 * the placement tests loop over one shared table of parent and child placements, so a row added
 * there is exercised by reading, setting and reparenting alike. Every test gets its own Runner
 * from the fixture and works on raw pointers that it does not delete. World results are compared
 * through helpers that allow a small error and treat angles as points on a circle.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float TOLERANCE = 1e-4f;

// A miss on one axis does not stop the others from being reported, and the text in what tells
// which table row failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE) << what;
}

// Degrees compared on the circle, so 359.99 and 0 are neighbours.
void ExpectSameAngle(float actual, float expected, const std::string& what) {
    // The remainder drops whole turns, and the smaller of the two arcs is the real distance. For
    // 330 against -30 the difference is 360, which becomes 0. For 359.99 against 0 the arcs are
    // 359.99 and 0.01, so 0.01 is compared.
    float difference = std::fmod(std::fabs(actual - expected), 360.0f);
    EXPECT_LT(std::min(difference, 360.0f - difference), TOLERANCE) << what << ": " << actual << " vs " << expected;
}

// Rotation and scale default to no turn and unit size, so table rows can leave out the trailing
// parts they do not test.
struct Placement {
    Vector3 position;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
};

struct ChildCase {
    const char* name;
    Placement parent;
    Placement childLocal;
    Vector3 worldPosition;
    float worldRotation;
    Vector3 lossyScale;
};

// World position is the child's local position scaled by the parent, then rotated
// counterclockwise, then moved. In "moved, rotated and scaled", (1, 0) doubles to (2, 0), turns by
// 90 to (0, 2) and lands at (10, 2). Z skips scale and rotation: 2 + -3 = -1. Angles add up, 90 +
// 45 = 135, even under a mirrored parent, and scales multiply per axis. No parent scale is zero,
// which the tests that invert the parent rely on.
const std::vector<ChildCase> CHILD_CASES = {
    {"moved parent", {{10, 5, 1}}, {{2, 3, 0.5f}}, {12, 8, 1.5f}, 0, {1, 1, 1}},
    {"rotated 90", {{0, 0, 0}, 90}, {{1, 0, 0}, 30}, {0, 1, 0}, 120, {1, 1, 1}},
    {"rotations wrap", {{0, 0, 0}, 270}, {{0, 2, 0}, 180}, {2, 0, 0}, 90, {1, 1, 1}},
    {"scaled", {{0, 0, 0}, 0, {2, 3, 1}}, {{1, 1, 4}}, {2, 3, 4}, 0, {2, 3, 1}},
    {"mirrored", {{5, 0, 0}, 0, {-1, 1, 1}}, {{2, 1, 0}}, {3, 1, 0}, 0, {-1, 1, 1}},
    {"mirrored child of mirrored parent",
     {{5, 0, 0}, 0, {-1, 1, 1}},
     {{2, 1, 0}, 0, {-1, 1, 1}},
     {3, 1, 0},
     0,
     {1, 1, 1}},
    {"moved, rotated and scaled",
     {{10, 0, 2}, 90, {2, 2, 1}},
     {{1, 0, -3}, 45, {0.5f, 1, 1}},
     {10, 2, -1},
     135,
     {1, 2, 1}},
    {"mirrored and rotated", {{0, 0, 0}, 90, {-1, 1, 1}}, {{1, 0, 0}}, {0, -1, 0}, 90, {-1, 1, 1}},
};

class TransformTest : public ::testing::Test {
protected:
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }

    // Sets local values, so the outcome in the world depends on the parent the transform has at
    // the time of the call.
    static void Place(Transform* transform, const Placement& placement) {
        transform->SetLocalPosition(placement.position);
        transform->SetLocalRotationZ(placement.rotation);
        transform->SetLocalScale(placement.scale);
    }

    static std::vector<std::string> ChildNames(const Transform* parent) {
        std::vector<std::string> names;
        for (const Transform* child : parent->Children()) names.push_back(child->GetGameObject()->GetName());
        return names;
    }

    // Create is given no world, and the new objects land in the world of this runner. As a member
    // it is built before the test body runs and outlives it, so pointers from Make are not left
    // behind by the runner's own teardown.
    Runner runner;
};

TEST_F(TransformTest, ChildWorldPlacementFollowsItsParent) {
    for (const ChildCase& c : CHILD_CASES) {
        Transform* parent = Make("parent");
        Place(parent, c.parent);
        Transform* child = Make("child", parent);
        Place(child, c.childLocal);

        ExpectNear(child->GetPosition(), c.worldPosition, c.name);
        ExpectSameAngle(child->GetRotationZ(), c.worldRotation, c.name);
        ExpectNear(child->GetLossyScale(), c.lossyScale, c.name);
        // The child's own origin mapped to the world must be its position, which ties
        // TransformPoint to GetPosition.
        ExpectNear(child->TransformPoint({0, 0, 0}), c.worldPosition, c.name);
    }
}

// The root's Z scale of 5 must have no effect: the sum is 2 - 0.5 + 0.25 = 1.75, while scaling the
// lower levels would give 0.75.
TEST_F(TransformTest, WorldZIsTheSumOfLocalZUpTheChain) {
    Transform* root = Make("root");
    root->SetLocalPosition({0, 0, 2});
    root->SetLocalScale({3, 3, 5});
    Transform* middle = Make("middle", root);
    middle->SetLocalPosition({0, 0, -0.5f});
    Transform* leaf = Make("leaf", middle);
    leaf->SetLocalPosition({0, 0, 0.25f});

    EXPECT_FLOAT_EQ(leaf->GetPosition().z, 1.75f);
}

// Setting a world position has to invert the parent's placement. Under the "mirrored" parent at x
// = 5 the target x of 7 needs a local x of -2, since 5 - (-2) = 7.
TEST_F(TransformTest, SetPositionUnderAnyParentRoundTrips) {
    const Vector3 target{7, -4, 3};
    for (const ChildCase& c : CHILD_CASES) {
        Transform* parent = Make("parent");
        Place(parent, c.parent);
        Transform* child = Make("child", parent);
        Place(child, c.childLocal);

        child->SetPosition(target);

        ExpectNear(child->GetPosition(), target, c.name);
        // The local position that SetPosition stored must agree with the parent's own inverse
        // mapping, so the two cannot drift apart.
        ExpectNear(parent->InverseTransformPoint(target), child->GetLocalPosition(), c.name);
    }
}

TEST_F(TransformTest, SetRotationUnderAnyParentRoundTrips) {
    for (const ChildCase& c : CHILD_CASES) {
        Transform* parent = Make("parent");
        Place(parent, c.parent);
        Transform* child = Make("child", parent);

        // The parent's angle has to be taken out first: under a parent at 90 the local angle
        // becomes -120, which is 240 on the circle. The world angle of -30 is then expected as
        // 330.
        child->SetRotationZ(-30);

        ExpectSameAngle(child->GetRotationZ(), 330, c.name);
    }
}

// Reparenting with true must rewrite the local values so the world ones stay. Under the "scaled"
// parent of (2, 3, 1) the local scale becomes (0.5, 0.667, 1), which multiplies back to (1, 2, 1).
TEST_F(TransformTest, SetParentKeepingWorldKeepsWorldPlacement) {
    const Placement start{{3, 4, 1}, 30, {1, 2, 1}};
    for (const ChildCase& c : CHILD_CASES) {
        Transform* parent = Make("parent");
        Place(parent, c.parent);
        Transform* child = Make("child");
        Place(child, start);

        child->SetParent(parent, true);

        EXPECT_EQ(child->GetParent(), parent) << c.name;
        ExpectNear(child->GetPosition(), start.position, c.name);
        ExpectSameAngle(child->GetRotationZ(), start.rotation, c.name);
        ExpectNear(child->GetLossyScale(), start.scale, c.name);

        // Without a parent, local and world placement are the same, so the local values must
        // return to the start after the round trip.
        child->SetParent(nullptr, true);

        ExpectNear(child->GetLocalPosition(), start.position, c.name);
        ExpectSameAngle(child->GetLocalRotationZ(), start.rotation, c.name);
        ExpectNear(child->GetLocalScale(), start.scale, c.name);
    }
}

// With false the local values stay and the child jumps in the world: under "moved parent" the
// local (3, 4, 1) ends up at (13, 9, 2).
TEST_F(TransformTest, SetParentWithoutKeepingWorldKeepsLocalPlacement) {
    const Placement start{{3, 4, 1}, 30, {1, 2, 1}};
    for (const ChildCase& c : CHILD_CASES) {
        Transform* parent = Make("parent");
        Place(parent, c.parent);
        Transform* child = Make("child");
        Place(child, start);

        child->SetParent(parent, false);

        ExpectNear(child->GetLocalPosition(), start.position, c.name);
        ExpectSameAngle(child->GetLocalRotationZ(), start.rotation, c.name);
        ExpectNear(child->GetLocalScale(), start.scale, c.name);
        ExpectNear(child->GetPosition(), parent->TransformPoint(start.position), c.name);
    }
}

TEST_F(TransformTest, SetParentMovesTheChildBetweenChildLists) {
    Transform* first = Make("first");
    Transform* second = Make("second");
    Transform* child = Make("child", first);

    child->SetParent(second);

    EXPECT_EQ(first->GetChildCount(), 0);
    ASSERT_EQ(second->GetChildCount(), 1);
    EXPECT_EQ(second->GetChild(0), child);
}

// Accepting any of these parents would close a loop in the tree. The targets go from grandchild to
// child to the object itself, and the links below A must survive all three attempts.
TEST_F(TransformTest, SetParentOntoItselfOrADescendantIsRefused) {
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    Transform* c = Make("C", b);

    for (Transform* target : {c, b, a}) {
        // A new capture per attempt keeps the message of an earlier refusal from satisfying the
        // check for a later one.
        LogCapture log;
        a->SetParent(target);

        EXPECT_EQ(a->GetParent(), nullptr);
        EXPECT_TRUE(log.Contains("SetParent refused"));
    }
    EXPECT_EQ(c->GetParent(), b);
    EXPECT_EQ(b->GetParent(), a);
    EXPECT_EQ(ChildNames(a), std::vector<std::string>{"B"});
}

// Each path segment is matched against direct children, so "B" is not found from the root although
// "A/B" is. Doubled and trailing slashes are not skipped over. Of the two children named C the
// first one wins.
TEST_F(TransformTest, FindFollowsSlashPathsIncludingInactiveChildren) {
    Transform* root = Make("root");
    Transform* a = Make("A", root);
    Transform* b = Make("B", a);
    Transform* c = Make("C", b);
    Make("C", b);
    b->GetGameObject()->SetActive(false);

    struct FindCase {
        const char* path;
        Transform* expected;
    };
    const std::vector<FindCase> cases = {
        {"A", a},       {"A/B", b},        {"A/B/C", c},    {"X", nullptr}, {"A/X/C", nullptr}, {"A/B/C/D", nullptr},
        {"B", nullptr}, {"A//B", nullptr}, {"A/", nullptr}, {"", nullptr},
    };
    for (const FindCase& findCase : cases) {
        EXPECT_EQ(root->Find(findCase.path), findCase.expected) << '"' << findCase.path << '"';
    }
    EXPECT_EQ(a->Find("B/C"), c);
}

TEST_F(TransformTest, FindSkipsChildrenMarkedForDestroy) {
    Transform* root = Make("root");
    Transform* doomed = Make("A", root);
    Transform* survivor = Make("A", root);

    // No frame runs after this, so the doomed object still exists and sits first in the list. Find
    // has to pass over it because of its mark alone.
    Destroy(doomed->GetGameObject());

    EXPECT_EQ(root->Find("A"), survivor);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    struct SiblingCase {
        const char* name;
        // Position of the child to move in the starting order a, b, c.
        int mover;
        void (*move)(Transform*);
        std::vector<std::string> expected;
    };
    // The index counts places after the child has been taken out: moving a to 1 leaves b, c and
    // puts a between them. Out-of-range values clamp, so 9 means the last place and -4 the first.
    const std::vector<SiblingCase> cases = {
        {"index 1", 0, [](Transform* t) { t->SetSiblingIndex(1); }, {"b", "a", "c"}},
        {"index past the end clamps", 0, [](Transform* t) { t->SetSiblingIndex(9); }, {"b", "c", "a"}},
        {"negative index clamps", 2, [](Transform* t) { t->SetSiblingIndex(-4); }, {"c", "a", "b"}},
        {"first", 1, [](Transform* t) { t->SetAsFirstSibling(); }, {"b", "a", "c"}},
        {"last", 0, [](Transform* t) { t->SetAsLastSibling(); }, {"b", "c", "a"}},
        {"last when already last", 2, [](Transform* t) { t->SetAsLastSibling(); }, {"a", "b", "c"}},
    };
    for (const SiblingCase& c : cases) {
        Transform* parent = Make("parent");
        std::vector<Transform*> children = {Make("a", parent), Make("b", parent), Make("c", parent)};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(children[i]->GetSiblingIndex(), i) << c.name;

        c.move(children[c.mover]);

        EXPECT_EQ(ChildNames(parent), c.expected) << c.name;
        // The reported index must match the place in the list for the siblings that were shifted
        // as well as for the one that moved.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i) << c.name;
        }
    }
}

// Tests the nearest invalid index on either side: -1, and 1, which equals the child count.
TEST_F(TransformTest, GetChildOutsideTheRangeIsNull) {
    Transform* parent = Make("parent");
    Make("only", parent);

    EXPECT_EQ(parent->GetChild(-1), nullptr);
    EXPECT_EQ(parent->GetChild(1), nullptr);
}

TEST_F(TransformTest, LocalRotationReadsBackBetweenZeroAnd360) {
    struct AngleCase {
        float set;
        float expected;
    };
    // Values wrap into the range from 0 up to but not including 360: -450 leaves -90, which reads
    // as 270. The value -1e-6 is the delicate one, because adding 360 to it in float rounds to
    // exactly 360, which is outside the range, so 0 is expected.
    const std::vector<AngleCase> cases = {
        {0, 0},      {-90, 270},       {720, 0},    {360, 0},  {450, 90},
        {-450, 270}, {359.5f, 359.5f}, {-1e-6f, 0}, {-720, 0}, {1080.5f, 0.5f},
    };
    for (const AngleCase& c : cases) {
        Transform* transform = Make("t");
        transform->SetLocalRotationZ(c.set);

        float read = transform->GetLocalRotationZ();

        EXPECT_GE(read, 0.0f) << c.set;
        EXPECT_LT(read, 360.0f) << c.set;
        EXPECT_NEAR(read, c.expected, TOLERANCE) << c.set;
    }
}

}  // namespace
}  // namespace Engine
