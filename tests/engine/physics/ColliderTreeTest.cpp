/*
 * Compares box collider queries with a brute-force walk: a seeded random scene is changed round by
 * round, and point, ray and box queries must return the same names in the same order as testing
 * each live box directly. The changes and the queries draw from one random source, so adding or
 * reordering a draw changes every scene after it. The list of boxes holds plain pointers and must
 * lose an entry whenever its object is destroyed. Two further tests ask the tree itself about
 * stale bounds and about a world whose last collider is gone.
 */
#include "engine/physics/ColliderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace Engine {
namespace {

using namespace PhysicsTest;

// Many boxes moved, turned, resized, switched and destroyed at random between queries; the tree
// must answer exactly as a walk over every collider does.
class ColliderTreeTest : public ::testing::Test {
protected:
    static constexpr int BOX_COUNT = 300;
    static constexpr float WORLD_HALF = 30;

    void SetUp() override {
        for (int i = 0; i < BOX_COUNT; ++i) {
            GameObject* holder = GameObject::Create("Holder" + std::to_string(i));
            boxes.push_back(MakeBox("Box" + std::to_string(i), {}, {}, random.RangeExclusive(0, 3), holder));
            Shuffle(boxes.back());
        }
    }

    Vector2 RandomPoint() {
        // A braced list is evaluated left to right, so x is drawn before y whatever the compiler.
        return {random.RangeInclusive(-WORLD_HALF, WORLD_HALF), random.RangeInclusive(-WORLD_HALF, WORLD_HALF)};
    }

    void Shuffle(BoxCollider2D* box) {
        Transform* holder = box->GetTransform()->GetParent();
        Vector2 at = RandomPoint();
        holder->SetLocalPosition({at.x, at.y, random.RangeInclusive(-1.0f, 1.0f)});
        holder->SetLocalRotationZ(random.RangeInclusive(0.0f, 360.0f));
        // The x scale may be negative, which mirrors the box, and the uneven scale acts on a box
        // that has a turn of its own.
        holder->SetLocalScale({random.RangeInclusive(-2.0f, 2.0f), random.RangeInclusive(0.5f, 2.0f), 1});
        box->GetTransform()->SetLocalRotationZ(random.RangeInclusive(0.0f, 90.0f));
        box->SetSize({random.RangeInclusive(0.2f, 4.0f), random.RangeInclusive(0.2f, 4.0f)});
        box->SetOffset({random.RangeInclusive(-1.0f, 1.0f), random.RangeInclusive(-1.0f, 1.0f)});
    }

    void Nudge(BoxCollider2D* box) {
        // Moves the box under its holder by at most 0.05 per axis before the holder's scale, so
        // tiny moves are tried beside the long jumps of Shuffle.
        Vector3 at = box->GetTransform()->GetLocalPosition();
        box->GetTransform()->SetLocalPosition(
            {at.x + random.RangeInclusive(-0.05f, 0.05f), at.y + random.RangeInclusive(-0.05f, 0.05f), at.z});
    }

    void ChangeSome() {
        for (int i = 0; i < 20; ++i) {
            // The same box may be drawn twice in a round, so two switches can cancel out.
            BoxCollider2D* box = boxes[random.RangeExclusive(0, static_cast<int>(boxes.size()))];
            switch (random.RangeExclusive(0, 5)) {
                case 0:
                    Shuffle(box);
                    break;
                case 1:
                    Nudge(box);
                    break;
                case 2:
                    box->SetEnabled(!box->IsEnabled());
                    break;
                case 3:
                    box->GetGameObject()->SetActive(!box->GetGameObject()->IsActiveSelf());
                    break;
                default:
                    box->GetGameObject()->SetLayer(random.RangeExclusive(0, 3));
                    break;
            }
        }
        // One box goes per round, so 60 rounds take 300 down to 240 and the draw above never meets
        // an empty list.
        size_t doomed = random.RangeExclusive(0, static_cast<int>(boxes.size()));
        DestroyImmediate(boxes[doomed]->GetGameObject());
        boxes.erase(boxes.begin() + doomed);
    }

    // Every collider tested, in the documented order.
    template <typename Test>
    std::vector<std::string> Expected(int layerMask, Test test) const {
        // Tuples sort by distance, then z, then id. Point and overlap tests report 0 for each hit,
        // so z and id alone order those.
        std::vector<std::tuple<float, float, uint64_t, std::string>> found;
        for (BoxCollider2D* box : boxes) {
            // The shift binds tighter than the &, so mask 5 (binary 101) lets layers 0 and 2
            // through and skips layer 1.
            if (!box->IsActiveAndEnabled() || !(layerMask >> box->GetGameObject()->GetLayer() & 1)) continue;
            if (std::optional<float> distance = test(WorldBox(*box)))
                found.emplace_back(*distance, box->GetTransform()->GetPosition().z, box->GetInstanceId(),
                                   box->GetGameObject()->GetName());
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> names;
        for (const auto& entry : found) names.push_back(std::get<3>(entry));
        return names;
    }

    Runner runner;
    Random random{7};
    std::vector<BoxCollider2D*> boxes;
};

TEST_F(ColliderTreeTest, QueriesMatchAWalkOverEveryCollider) {
    size_t hitsSeen = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ChangeSome();
        // Boxes use layers 0 to 2, so 1 to 7 covers each choice of at least one layer.
        int mask = random.RangeInclusive(1, 7);

        Vector2 point = RandomPoint();
        std::vector<std::string> under = Expected(
            mask, [&](const OrientedBox& box) { return box.Contains(point) ? std::optional(0.0f) : std::nullopt; });
        EXPECT_EQ(NamesAt(point, mask), under);

        Vector2 origin = RandomPoint();
        Vector2 direction = RandomPoint();
        // The walk gets a unit direction while RaycastAll gets the raw one, so 20 must mean
        // distance and not a multiple of the direction: {3, 4} has length 5 and becomes {0.6,
        // 0.8}.
        float unit = 1 / direction.Length();
        std::vector<std::string> along =
            Expected(mask, [&](const OrientedBox& box) { return box.RayEntry(origin, direction * unit, 20); });
        EXPECT_EQ(Names(Physics2D::RaycastAll(origin, direction, 20, mask)), along);

        Vector2 center = RandomPoint();
        float angle = random.RangeInclusive(0.0f, 180.0f);
        OrientedBox cast = OrientedBox::FromCenter(center, {6, 3}, angle);
        std::vector<std::string> overlapping = Expected(
            mask, [&](const OrientedBox& box) { return box.Overlaps(cast) ? std::optional(0.0f) : std::nullopt; });
        // A cast with no direction and no distance stays where it starts, so it must find plain
        // overlaps.
        EXPECT_EQ(Names(Physics2D::BoxCastAll(center, {6, 3}, angle, {0, 0}, 0, mask)), overlapping);
        hitsSeen += under.size() + along.size() + overlapping.size();
    }
    // Without this the comparisons could all pass on empty lists.
    EXPECT_GT(hitsSeen, 100u) << "the random scene must actually be hit";
}

// Every box was made at the origin and then put in its place: the jump must not leave the tree's bounds of
// the box stretched out beyond that place, where every query would walk it.
TEST_F(ColliderTreeTest, ABoxPutInPlaceAfterItWasMadeIsNotVisitedFarBeyondIt) {
    ColliderTree* tree = ColliderTree::Of(runner.GetWorld());
    ASSERT_NE(tree, nullptr);
    tree->Sync();
    for (Vector2 corner : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{-1, -1}}) {
        int visited = 0;
        const Vector2 far = corner * (WORLD_HALF * 2);
        // Holders lie within 30 per axis and a box reaches at most about 8.5 further (offset 1
        // plus half size 2 per axis, scaled by 2), so areas starting at 60 are clear.
        tree->QueryArea(far, far + Vector2{1, 1}, [&visited](const ColliderTree::Proxy&) { ++visited; });
        EXPECT_EQ(visited, 0) << far.x << "," << far.y;
    }
}

TEST_F(ColliderTreeTest, AWorldWithoutCollidersKeepsNoTree) {
    const World& world = runner.GetWorld();
    ASSERT_NE(ColliderTree::Of(world), nullptr);
    // The holders stay, so the world still has objects and lacks only colliders.
    for (BoxCollider2D* box : boxes) DestroyImmediate(box->GetGameObject());
    boxes.clear();
    EXPECT_EQ(ColliderTree::Of(world), nullptr);
    EXPECT_TRUE(NamesAt({0, 0}).empty());
}

}  // namespace
}  // namespace Engine
