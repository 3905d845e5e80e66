/*
 * Checks contacts over many random steps by comparing what each box was told with what a direct
 * walk over all pairs finds. A log on each box keeps its present partners from the enters and
 * exits alone, so one lost or doubled call shows up as a wrong set after that step or a later one.
 * The list of boxes is the reference: a box is taken off it before it is destroyed, and from then
 * on it is neither checked nor expected as a partner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace Engine {
namespace {

using namespace PhysicsTest;
using IdSet = std::set<uint64_t>;

// The partners its object's collider is in contact with, as enters and exits tell them.
class PartnerLog : public Component {
public:
    void OnZoneEnter(BoxCollider2D* other) override {
        ASSERT_NE(other, nullptr) << "an enter always names a collider that exists";
        EXPECT_FALSE(Holds(other)) << "a second enter without an exit";
        partners.emplace_back(other);
        ++entersHeard;
    }

    void OnZoneExit(BoxCollider2D* other) override {
        // An exit for a collider that is gone names none; it ends one of the pairs with a lost partner.
        auto found = std::find_if(partners.begin(), partners.end(),
                                  [other](const Ref<BoxCollider2D>& partner) { return partner.Get() == other; });
        // Also returns before the erase, which must not be given the end iterator. If several
        // partners are gone they all compare equal to null, so it does not matter which one is
        // removed.
        ASSERT_NE(found, partners.end()) << "an exit without an enter";
        partners.erase(found);
    }

    IdSet PartnerIds() const {
        IdSet ids;
        // A partner that no longer exists goes in as 0, so an exit that never came is not hidden
        // from the comparison.
        for (const Ref<BoxCollider2D>& partner : partners) ids.insert(partner ? partner->GetInstanceId() : 0);
        return ids;
    }

    // Counts over all logs, including those destroyed along the way. Being static it outlives a
    // test, so SetUp resets it.
    static inline int entersHeard = 0;

private:
    bool Holds(const BoxCollider2D* collider) const {
        return std::any_of(partners.begin(), partners.end(),
                           [collider](const Ref<BoxCollider2D>& partner) { return partner.Get() == collider; });
    }

    // References rather than plain pointers, because a partner may be destroyed before its exit
    // arrives and must then read as null.
    std::vector<Ref<BoxCollider2D>> partners;
};

// Boxes under holders, half of them bodies, moved, switched, reparented, made and destroyed at
// random between steps; after every step each box's partners must be exactly those a walk over
// every pair finds.
class ContactWalkTest : public ::testing::Test {
protected:
    static constexpr int HOLDER_COUNT = 12;
    static constexpr int BOX_COUNT = 150;
    static constexpr float WORLD_HALF = 12;

    void SetUp() override {
        PartnerLog::entersHeard = 0;
        for (int i = 0; i < HOLDER_COUNT; ++i) {
            GameObject* holder = GameObject::Create("Holder" + std::to_string(i));
            // Even numbers get a body, so 6 of the 12 holders are bodies and the rest leave their
            // boxes static.
            if (i % 2 == 0) holder->AddComponent<Body2D>();
            holders.push_back(holder);
            MoveHolder(holder);
        }
        for (int i = 0; i < BOX_COUNT; ++i) AddBox();
    }

    Vector2 RandomPoint(float half) { return {random.RangeInclusive(-half, half), random.RangeInclusive(-half, half)}; }

    GameObject* RandomHolder() { return holders[random.RangeExclusive(0, HOLDER_COUNT)]; }

    BoxCollider2D* RandomBox() { return boxes[random.RangeExclusive(0, static_cast<int>(boxes.size()))]; }

    void MoveHolder(GameObject* holder) {
        // Half the range goes to the holder and half to the box under it: with an unturned holder,
        // 6 + 6 keeps box centres within 12 per axis.
        Vector2 at = RandomPoint(WORLD_HALF / 2);
        holder->GetTransform()->SetLocalPosition({at.x, at.y, 0});
        holder->GetTransform()->SetLocalRotationZ(random.RangeInclusive(0.0f, 360.0f));
    }

    void MoveBox(BoxCollider2D* box) {
        Vector2 at = RandomPoint(WORLD_HALF / 2);
        box->GetTransform()->SetLocalPosition({at.x, at.y, 0});
        box->GetTransform()->SetLocalRotationZ(random.RangeInclusive(0.0f, 90.0f));
    }

    void AddBox() {
        BoxCollider2D* box = MakeBox(
            "Box", {}, {{random.RangeInclusive(0.3f, 2.5f), random.RangeInclusive(0.3f, 2.5f)}}, 0, RandomHolder());
        // One of three equally wanted values makes a trigger, so most pairs of boxes have none and
        // must stay silent.
        box->SetTrigger(random.RangeInclusive(0, 2) == 0);
        box->GetGameObject()->AddComponent<PartnerLog>();
        MoveBox(box);
        boxes.push_back(box);
    }

    void RemoveBox(bool now) {
        size_t index = random.RangeExclusive(0, static_cast<int>(boxes.size()));
        GameObject* doomed = boxes[index]->GetGameObject();
        // Taken off the list in both cases: a box that is only marked still exists at the next
        // step but must no longer count as a partner.
        boxes.erase(boxes.begin() + index);
        now ? DestroyImmediate(doomed) : Destroy(doomed);
    }

    void ChangeSome() {
        for (int i = 0; i < 25; ++i) {
            BoxCollider2D* box = RandomBox();
            // Draws 0 to 8; 8 changes nothing.
            switch (random.RangeExclusive(0, 9)) {
                case 0:
                    MoveBox(box);
                    break;
                case 1:
                    MoveHolder(RandomHolder());
                    break;
                case 2:
                    box->SetEnabled(!box->IsEnabled());
                    break;
                case 3:
                    box->SetTrigger(!box->IsTrigger());
                    break;
                case 4:
                    box->GetGameObject()->SetActive(!box->GetGameObject()->IsActiveSelf());
                    break;
                case 5:
                    // Can move a box between bodies, or between a body and a static holder, which
                    // changes the pairs it may form.
                    box->GetTransform()->SetParent(RandomHolder()->GetTransform());
                    break;
                case 6:
                    // One out and one in keeps the list at 150, so the random picks never face an
                    // empty list.
                    RemoveBox(random.RangeInclusive(0, 1) == 1);
                    AddBox();
                    break;
                case 7: {
                    GameObject* holder = RandomHolder();
                    holder->SetActive(!holder->IsActiveSelf());
                    break;
                }
                default:
                    break;
            }
        }
    }

    static bool Counts(const BoxCollider2D& a, const BoxCollider2D& b) {
        if (!a.IsActiveAndEnabled() || !b.IsActiveAndEnabled() || !(a.IsTrigger() || b.IsTrigger())) return false;
        const Body2D* aBody = a.GetTransform()->GetParent()->GetGameObject()->GetComponent<Body2D>();
        const Body2D* bBody = b.GetTransform()->GetParent()->GetGameObject()->GetComponent<Body2D>();
        // Two static boxes both give null here, so this one comparison refuses static pairs as
        // well as pairs on the same body. Looking at the direct parent is enough because holders
        // are not nested.
        if (aBody == bBody) return false;
        // The box with the lower id always asks, so rounding at a near touch cannot give the two
        // boxes of a pair different answers.
        return a.GetInstanceId() < b.GetInstanceId() ? WorldBox(a).Overlaps(WorldBox(b))
                                                     : WorldBox(b).Overlaps(WorldBox(a));
    }

    IdSet ExpectedPartners(const BoxCollider2D& box) const {
        IdSet ids;
        for (const BoxCollider2D* other : boxes) {
            if (other != &box && Counts(box, *other)) ids.insert(other->GetInstanceId());
        }
        return ids;
    }

    Runner runner;
    Random random{11};
    std::vector<GameObject*> holders;
    std::vector<BoxCollider2D*> boxes;
};

TEST_F(ContactWalkTest, PartnersMatchAWalkOverEveryPair) {
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ChangeSome();
        runner.Frame(Time::FIXED_DELTA_TIME);
        for (const BoxCollider2D* box : boxes) {
            // Stops at the first mismatch, since the logs carry over from round to round and one
            // wrong entry would spoil later rounds too.
            ASSERT_EQ(box->GetGameObject()->GetComponent<PartnerLog>()->PartnerIds(), ExpectedPartners(*box));
        }
    }
    // A contact adds one for each box that hears it, so this needs far fewer than 500 separate
    // touches.
    EXPECT_GT(PartnerLog::entersHeard, 500) << "the random scene must actually touch";
}

}  // namespace
}  // namespace Engine
