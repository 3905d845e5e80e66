/*
 * Checks that a change to a collider, or to an object above it, reaches both point queries and
 * trigger events. Each case builds the same small scene, lets one step settle it, applies its
 * change and then reads all placements and flags. After that a query at the origin and a physics
 * step must both reflect the change. Both orders are tested, since whichever comes first could
 * refresh the shared state and hide a missed update from the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/engine/physics/ZoneRecorder.h"

namespace Engine {
namespace {

using namespace PhysicsTest;

// What a frame's drawing does between a change and the next query: read every placement and flag, so
// each cache is clean again and only a signal sent at the change can tell the colliders' tree.
void ReadEverything(const Transform& node) {
    node.GetPosition();
    node.GetGameObject()->IsActiveInHierarchy();
    for (const Transform* child : node.Children()) ReadEverything(*child);
}

// A static trigger zone at the origin and an item (a body under a place) whose model carries the
// collider; a cart is another body at the origin. The item starts inside the zone or 10 to the right.
struct Scene {
    // The pointers are borrowed from the fixture, so that a case's plain lambda can reach the
    // objects.
    BoxCollider2D* zone;
    GameObject* place;
    GameObject* item;
    BoxCollider2D* model;
    GameObject* cart;
};

struct ChangeCase {
    std::string name;
    bool startsInside;
    std::function<void(const Scene&)> change;
    // Whether a point query at the zone's centre then finds the model.
    bool modelAtZone;
    // The exact lines, in order, that the first step after the change must record; empty when
    // nothing may be heard.
    Lines heard;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ColliderChangeTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    ColliderChangeTest() {
        zone->SetTrigger(true);
        item->AddComponent<Body2D>();
        item->GetTransform()->SetLocalPosition({GetParam().startsInside ? 0.0f : 10.0f, 0, 0});
        cart->AddComponent<Body2D>();
        // All four recorders write to one journal, so the order between listeners is checked too.
        for (GameObject* listener : {zone->GetGameObject(), item, model->GetGameObject(), cart})
            listener->AddComponent<ZoneRecorder>(&journal);
        // An item that starts inside enters the zone in this step. Those lines are dropped,
        // leaving only the effects of the change.
        Step();
        journal.clear();
    }

    void Step() { runner.Frame(Time::FIXED_DELTA_TIME); }

    void ChangeAndReadEverything() {
        GetParam().change(scene);
        // Starts at the roots, so the objects outside the changed branch are read as well.
        for (const GameObject* root : runner.GetWorld().Roots()) ReadEverything(*root->GetTransform());
    }

    void ExpectQuerySeesIt() {
        bool found = false;
        for (const std::string& name : NamesAt({0, 0})) found = found || name == "Model";
        EXPECT_EQ(found, GetParam().modelAtZone);
    }

    void ExpectStepHearsIt() {
        Step();
        // The exchange empties the journal, so the second step shows whether an event is repeated.
        EXPECT_EQ(std::exchange(journal, {}), GetParam().heard);
        Step();
        EXPECT_TRUE(journal.empty()) << "heard once";
    }

    // Members are built in this order and destroyed in reverse: the journal outlives the recorders
    // that point to it, and the runner exists before the objects below are created.
    Lines journal;
    Runner runner;
    BoxCollider2D* zone = MakeBox("Zone", {}, {{2, 2}});
    GameObject* place = GameObject::Create("Place");
    GameObject* item = GameObject::Create("Item", place->GetTransform());
    BoxCollider2D* model = MakeBox("Model", {}, {}, 0, item);
    GameObject* cart = GameObject::Create("Cart");
    Scene scene{zone, place, item, model, cart};
};

TEST_P(ColliderChangeTest, TheNextQueryAndThenTheNextStepSeeIt) {
    ChangeAndReadEverything();
    ExpectQuerySeesIt();
    ExpectStepHearsIt();
}

TEST_P(ColliderChangeTest, TheNextStepAndThenTheNextQuerySeeIt) {
    ChangeAndReadEverything();
    ExpectStepHearsIt();
    ExpectQuerySeesIt();
}

// The zone hears it first, then the model that carries the collider, then the item whose body it
// belongs to.
const Lines ENTERS = {"Zone enter Model", "Model enter Zone", "Item enter Zone"};
const Lines EXITS = {"Zone exit Model", "Model exit Zone", "Item exit Zone"};

void MoveTo(GameObject* object, float x) { object->GetTransform()->SetLocalPosition({x, 0, 0}); }

// SetParent with false keeps the local placement. The model, at local 0, therefore jumps from 10
// to the cart at the origin, and the cart's body is then the one that hears the zone.
INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderChangeTest,
    ::testing::Values(
        ChangeCase{"parent_moved_in", false, [](const Scene& s) { MoveTo(s.item, 0); }, true, ENTERS},
        ChangeCase{"grandparent_moved_in", false, [](const Scene& s) { MoveTo(s.place, -10); }, true, ENTERS},
        ChangeCase{"grandparent_moved_and_turned_in", false,
                   [](const Scene& s) {
                       MoveTo(s.place, 10);
                       // The half turn flips the item's local 10 to -10, so it lands at 10 - 10 =
                       // 0.
                       s.place->GetTransform()->SetLocalRotationZ(180);
                   },
                   true, ENTERS},
        ChangeCase{"parent_moved_out", true, [](const Scene& s) { MoveTo(s.item, 10); }, false, EXITS},
        ChangeCase{"moved_out_read_and_moved_back",
                   true,
                   [](const Scene& s) {
                       MoveTo(s.item, 10);
                       // Cleans the caches between the two moves, so the second one has to signal
                       // again. No event follows, because no step ran while the item was outside.
                       ReadEverything(*s.place->GetTransform());
                       MoveTo(s.item, 0);
                   },
                   true,
                   {}},
        ChangeCase{"parent_deactivated", true, [](const Scene& s) { s.item->SetActive(false); }, false, EXITS},
        ChangeCase{"grandparent_deactivated", true, [](const Scene& s) { s.place->SetActive(false); }, false, EXITS},
        ChangeCase{"grandparent_reactivated",
                   true,
                   [](const Scene& s) {
                       s.place->SetActive(false);
                       // The same pattern with the active flag: off and on again between two steps
                       // counts as no change.
                       ReadEverything(*s.place->GetTransform());
                       s.place->SetActive(true);
                   },
                   true,
                   {}},
        ChangeCase{"size_grown_to_reach", false,
                   [](const Scene& s) {
                       // Centred at 10, a width of 21 reaches from -0.5 to 20.5 and so covers the
                       // origin.
                       s.model->SetSize({21, 1});
                   },
                   true, ENTERS},
        ChangeCase{"size_shrunk_to_nothing", true,
                   [](const Scene& s) {
                       s.model->SetSize({0, 0});
                   },
                   false, EXITS},
        ChangeCase{"offset_moved_in", false,
                   [](const Scene& s) {
                       // The object stays at 10; only the box shifts, to 10 - 10 = 0.
                       s.model->SetOffset({-10, 0});
                   },
                   true, ENTERS},
        ChangeCase{"zone_no_longer_a_trigger", true, [](const Scene& s) { s.zone->SetTrigger(false); }, true, EXITS},
        ChangeCase{"reparented_onto_the_cart",
                   false,
                   [](const Scene& s) { s.model->GetTransform()->SetParent(s.cart->GetTransform(), false); },
                   true,
                   {"Zone enter Model", "Model enter Zone", "Cart enter Zone"}},
        ChangeCase{"parent_reparented_away", true,
                   [](const Scene& s) {
                       // The cart moves first, so the item's unchanged local 0 puts it at 10,
                       // outside the zone.
                       MoveTo(s.cart, 10);
                       ReadEverything(*s.cart->GetTransform());
                       s.item->GetTransform()->SetParent(s.cart->GetTransform(), false);
                   },
                   false, EXITS}));

}  // namespace
}  // namespace Engine
