/*
 * Tests how contacts between colliders are found in a fixed step and told to the objects on both
 * sides as enters and exits. Boxes and bodies carry recorders that write into one shared journal;
 * a test runs a step, empties the journal and compares it line by line, so the order of delivery
 * is checked along with its content. Tables of cases cover which pairs count, what ends a contact,
 * what leaves it alone and what callbacks may do to the scene during delivery. Creation order
 * matters throughout, because the expected lines follow it.
 */
#include "engine/physics/ContactStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/ColliderTree.h"
#include "engine/runner/Runner.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/engine/physics/ZoneRecorder.h"

namespace Engine {
namespace {

using namespace PhysicsTest;

class ContactTest : public ::testing::Test {
protected:
    // The frame lasts exactly one fixed step, so each call runs the contact step once.
    void Step() { runner.Frame(Time::FIXED_DELTA_TIME); }

    // What the recorders heard since the last call.
    Lines Heard() { return std::exchange(journal, {}); }

    // The position is local to the parent if there is one. The recorder sits on the collider's own
    // object, so it hears for that object and not for the body above it.
    BoxCollider2D* Collider(const std::string& name, Vector2 at, bool trigger, GameObject* parent = nullptr,
                            Vector2 size = {1, 1}) {
        BoxCollider2D* collider = MakeBox(name, {{at.x, at.y, 0}}, {size}, 0, parent);
        collider->SetTrigger(trigger);
        collider->GetGameObject()->AddComponent<ZoneRecorder>(&journal);
        return collider;
    }

    // The body has no collider of its own; its recorder hears only through colliders placed under
    // it, which gives the third line in many of the lists below.
    GameObject* Body(const std::string& name, Vector2 at) {
        GameObject* body = GameObject::Create(name);
        body->GetTransform()->SetLocalPosition({at.x, at.y, 0});
        body->AddComponent<Body2D>();
        body->AddComponent<ZoneRecorder>(&journal);
        return body;
    }

    static ZoneRecorder* RecorderOf(const BoxCollider2D* collider) {
        return collider->GetGameObject()->GetComponent<ZoneRecorder>();
    }

    // Declared before runner and so destroyed after it, because the recorders keep this address.
    Lines journal;
    Runner runner;
};

// Two colliders, each on its own object under body 1 or 2 (0: static); only the colliders' objects
// listen. The pair counts or does not after one step.
struct PairSide {
    Vector2 at;
    bool trigger;
    // Body numbers start at 1, with 0 for none, so body 2 is bodies[1].
    int body;
    float rotation = 0;
};

struct PairCase {
    std::string name;
    PairSide a;
    PairSide b;
    bool counts;
};

// GoogleTest finds this by the argument's type and prints the case name on failure in place of the
// raw bytes.
void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class ContactRuleTest : public ContactTest, public ::testing::WithParamInterface<PairCase> {
protected:
    BoxCollider2D* Side(const std::string& name, const PairSide& side) {
        GameObject* parent = side.body == 0 ? nullptr : bodies[side.body - 1];
        BoxCollider2D* collider = Collider(name, side.at, side.trigger, parent);
        collider->GetTransform()->SetLocalRotationZ(side.rotation);
        return collider;
    }

    // The base class is built first, so the runner already exists when these initialisers create
    // objects. Both bodies stay at the origin, which makes a side's local position its world
    // position.
    GameObject* bodies[2] = {MakeBody("Body1"), MakeBody("Body2")};

private:
    static GameObject* MakeBody(const std::string& name) {
        GameObject* body = GameObject::Create(name);
        body->AddComponent<Body2D>();
        return body;
    }
};

TEST_P(ContactRuleTest, APairCountsByTheRules) {
    const PairCase& c = GetParam();
    Side("A", c.a);
    // B is made after A, which is why A's line comes first in both lists.
    BoxCollider2D* b = Side("B", c.b);

    Step();
    EXPECT_EQ(Heard(), c.counts ? (Lines{"A enter B", "B enter A"}) : Lines{});

    // Moving B far off must end a pair that counted, and must stay silent for one that never did:
    // no exit comes without an enter.
    b->GetTransform()->SetLocalPosition({50, 0, 0});
    Step();
    EXPECT_EQ(Heard(), c.counts ? (Lines{"A exit B", "B exit A"}) : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactRuleTest,
    ::testing::Values(PairCase{"static_trigger_and_body", {{0, 0}, true, 0}, {{0.5f, 0}, false, 1}, true},
                      PairCase{"body_trigger_and_static", {{0, 0}, true, 1}, {{0.5f, 0}, false, 0}, true},
                      PairCase{"two_bodies_one_trigger", {{0, 0}, false, 1}, {{0.5f, 0}, true, 2}, true},
                      PairCase{"two_bodies_two_triggers", {{0, 0}, true, 1}, {{0.5f, 0}, true, 2}, true},
                      PairCase{"no_trigger", {{0, 0}, false, 1}, {{0.5f, 0}, false, 2}, false},
                      PairCase{"static_static_triggers", {{0, 0}, true, 0}, {{0.5f, 0}, true, 0}, false},
                      PairCase{"same_body", {{0, 0}, true, 1}, {{0.5f, 0}, true, 1}, false},
                      PairCase{"edges_touching", {{0, 0}, true, 0}, {{1, 0}, false, 1}, true},
                      PairCase{"just_apart", {{0, 0}, true, 0}, {{1.001f, 0}, false, 1}, false},
                      PairCase{"turned_corner_reaches", {{0, 0}, true, 0, 45}, {{1.2f, 0}, false, 1}, true},
                      PairCase{"turned_corner_falls_short", {{0, 0}, true, 0, 45}, {{1.22f, 0}, false, 1}, false}));

// A static trigger zone and an item: a body whose model carries the collider.
class ItemInZoneTest : public ContactTest {
protected:
    // Members are initialised in the order they are declared. The zone is made first and so is
    // told first, and the item must exist before the model can be placed under it.
    BoxCollider2D* zone = Collider("Zone", {0, 0}, true, nullptr, {2, 2});
    GameObject* item = Body("Item", {0, 0});
    BoxCollider2D* model = Collider("Model", {0, 0}, false, item);
};

// Three lines for one pair: each collider's object hears the other collider, and the item hears
// for its model as the body that owns it. The zone has no body, so nobody else hears for its side.
const Lines ENTERS = {"Zone enter Model", "Model enter Zone", "Item enter Zone"};
const Lines EXITS = {"Zone exit Model", "Model exit Zone", "Item exit Zone"};

// The functions in the case tables are written outside the fixture, so they receive its objects
// through this struct.
struct Scene {
    BoxCollider2D* zone;
    GameObject* item;
    BoxCollider2D* model;
};

// Something that makes the pair stop counting, the exits it brings, and how to make it count again.
struct StopCase {
    std::string name;
    std::function<void(const Scene&)> stop;
    // The lines differ between cases because an object that is destroyed or marked for it no
    // longer hears, and a destroyed collider can no longer be named.
    Lines exits;
    // Empty where the stop destroys something for good; the test then ends after the silent step.
    std::function<void(const Scene&)> restart;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class ContactStopTest : public ItemInZoneTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ContactStopTest, ExitsOnceThenEntersAgain) {
    const StopCase& c = GetParam();
    Scene scene{zone, item, model};
    Step();
    // Stops the test if there was no contact to begin with, and empties the journal so that the
    // next comparison sees only the exits.
    ASSERT_EQ(Heard(), ENTERS);

    c.stop(scene);
    Step();
    EXPECT_EQ(Heard(), c.exits);
    Step();
    EXPECT_EQ(Heard(), Lines{}) << "an exit is delivered once";

    if (!c.restart) return;
    c.restart(scene);
    Step();
    EXPECT_EQ(Heard(), ENTERS);
}

// Destroy alone leaves the object in the world with a mark on it; the flush removes it before the
// next step. The difference can be heard: a zone that is only marked is still named in the exits,
// while a flushed one is reported as gone.
void DestroyAtFrameEnd(Object* object) {
    Destroy(object);
    World::Current().FlushDestroys();
}

// Switching a collider or its object off still lets both sides hear their exits. Removing the body
// leaves two static colliders, and moving the zone under the item gives both the same body;
// neither kind of pair counts. When only the model's collider component is destroyed, its object
// remains and still hears the exit, whereas destroying the item takes the model's object with it
// and leaves just the zone to hear.
INSTANTIATE_TEST_SUITE_P(
    Stops, ContactStopTest,
    ::testing::Values(
        StopCase{"moved_apart",
                 [](const Scene& s) {
                     // The zone reaches 1 and the model 0.5 from their centres, so they meet up to
                     // a distance of 1.5; 5 is well outside.
                     s.item->GetTransform()->SetLocalPosition({5, 0, 0});
                 },
                 EXITS,
                 [](const Scene& s) {
                     // 1.4 is under the limit of 1.5, so the pair counts again without the item
                     // returning to where it began.
                     s.item->GetTransform()->SetLocalPosition({1.4f, 0, 0});
                 }},
        StopCase{"model_disabled", [](const Scene& s) { s.model->SetEnabled(false); }, EXITS,
                 [](const Scene& s) { s.model->SetEnabled(true); }},
        StopCase{"zone_disabled", [](const Scene& s) { s.zone->SetEnabled(false); }, EXITS,
                 [](const Scene& s) { s.zone->SetEnabled(true); }},
        StopCase{"zone_no_longer_a_trigger", [](const Scene& s) { s.zone->SetTrigger(false); }, EXITS,
                 [](const Scene& s) { s.zone->SetTrigger(true); }},
        StopCase{"item_deactivated", [](const Scene& s) { s.item->SetActive(false); }, EXITS,
                 [](const Scene& s) { s.item->SetActive(true); }},
        StopCase{"model_deactivated", [](const Scene& s) { s.model->GetGameObject()->SetActive(false); }, EXITS,
                 [](const Scene& s) { s.model->GetGameObject()->SetActive(true); }},
        StopCase{"zone_deactivated", [](const Scene& s) { s.zone->GetGameObject()->SetActive(false); }, EXITS,
                 [](const Scene& s) { s.zone->GetGameObject()->SetActive(true); }},
        StopCase{"body_removed", [](const Scene& s) { DestroyAtFrameEnd(s.item->GetComponent<Body2D>()); }, EXITS,
                 [](const Scene& s) { s.item->AddComponent<Body2D>(); }},
        StopCase{"body_marked_for_destroy", [](const Scene& s) { Destroy(s.item->GetComponent<Body2D>()); }, EXITS,
                 [](const Scene& s) {
                     // The old body is still there, only marked, so it has to be flushed before
                     // the item gets a new one.
                     World::Current().FlushDestroys();
                     s.item->AddComponent<Body2D>();
                 }},
        StopCase{"zone_joins_the_body",
                 [](const Scene& s) { s.zone->GetTransform()->SetParent(s.item->GetTransform()); }, EXITS,
                 [](const Scene& s) { s.zone->GetTransform()->SetParent(nullptr); }},
        StopCase{"zone_marked_for_destroy",
                 [](const Scene& s) { Destroy(s.zone->GetGameObject()); },
                 {"Model exit Zone", "Item exit Zone"},
                 nullptr},
        StopCase{"zone_destroyed_at_frame_end",
                 [](const Scene& s) { DestroyAtFrameEnd(s.zone->GetGameObject()); },
                 {"Model exit (gone)", "Item exit (gone)"},
                 nullptr},
        StopCase{"model_collider_destroyed",
                 [](const Scene& s) { DestroyAtFrameEnd(s.model); },
                 {"Zone exit (gone)", "Model exit Zone", "Item exit Zone"},
                 nullptr},
        StopCase{
            "item_destroyed_now", [](const Scene& s) { DestroyImmediate(s.item); }, {"Zone exit (gone)"}, nullptr}));

// Changes between two steps that leave the pair counting when the step looks.
struct KeepCase {
    std::string name;
    std::function<void(const Scene&)> change;
};

void PrintTo(const KeepCase& c, std::ostream* out) { *out << c.name; }

class ContactKeepTest : public ItemInZoneTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(ContactKeepTest, NothingIsHeard) {
    Step();
    ASSERT_EQ(Heard(), ENTERS);

    // The change runs between two steps without one of its own, so whatever it does and undoes in
    // between must leave no trace in the journal.
    GetParam().change({zone, item, model});
    Step();

    EXPECT_EQ(Heard(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Keeps, ContactKeepTest,
                         ::testing::Values(KeepCase{"moved_inside",
                                                    [](const Scene& s) {
                                                        s.item->GetTransform()->SetLocalPosition({0.4f, -0.3f, 0});
                                                    }},
                                           KeepCase{"moved_out_and_back",
                                                    [](const Scene& s) {
                                                        // The query makes physics look at the scene while
                                                        // the item is outside, so the move back cannot
                                                        // simply cancel an unseen move out. Its result does
                                                        // not matter; only steps may produce exits. The mask
                                                        // -1 has every bit set and so takes all layers.
                                                        s.item->GetTransform()->SetLocalPosition({5, 0, 0});
                                                        Physics2D::RaycastAll({5, 0}, {0, 0}, 1, -1);
                                                        s.item->GetTransform()->SetLocalPosition({0, 0, 0});
                                                    }},
                                           KeepCase{"disabled_and_enabled",
                                                    [](const Scene& s) {
                                                        // The zone is off for a moment, but no step falls
                                                        // into that moment.
                                                        s.zone->SetEnabled(false);
                                                        s.zone->SetEnabled(true);
                                                    }},
                                           KeepCase{"model_made_a_trigger_too",
                                                    [](const Scene& s) { s.model->SetTrigger(true); }},
                                           KeepCase{"turned_and_scaled", [](const Scene& s) {
                                                        // The model sits at the item's origin, so turning,
                                                        // stretching and mirroring the item leave it centred
                                                        // in the zone.
                                                        s.item->GetTransform()->SetLocalRotationZ(30);
                                                        s.item->GetTransform()->SetLocalScale({-2, 1, 1});
                                                    }}));

TEST_F(ContactTest, DeliversExitsFirstThenByCreationOrderOwnObjectBeforeBody) {
    BoxCollider2D* nearZone = Collider("Near", {0, 0}, true, nullptr, {3, 3});
    GameObject* item = Body("Item", {0, 0});
    // The hand's collider is made before the item's own, though the item object came first.
    Collider("Hand", {0.5f, 0}, false, item);
    // This collider sits on the same object as the body, so that object is told once for the pair,
    // not once as collider and once as body.
    auto* itemCollider = item->AddComponent<BoxCollider2D>();
    Collider("Far", {10, 0}, true, nullptr, {3, 3});
    // The expected order rests on ids growing with creation, so this is checked before any line is
    // compared.
    ASSERT_LT(nearZone->GetInstanceId(), itemCollider->GetInstanceId());

    Step();
    // Hand's pair comes before the item's own because Hand's collider is older. Within a pair the
    // older collider's side goes first, and on each side the collider's object comes before its
    // body.
    EXPECT_EQ(Heard(), (Lines{"Near enter Hand", "Hand enter Near", "Item enter Near",  //
                              "Near enter Item", "Item enter Near"}));

    item->GetTransform()->SetLocalPosition({10, 0, 0});
    Step();
    // One move ends both pairs with Near and starts two with Far, and no enter may come before the
    // last exit. Far is the youngest collider, so here the item's side is told first, the reverse
    // of the pairs with Near.
    EXPECT_EQ(Heard(), (Lines{"Near exit Hand", "Hand exit Near", "Item exit Near",  //
                              "Near exit Item", "Item exit Near",                    //
                              "Hand enter Far", "Item enter Far", "Far enter Hand",  //
                              "Item enter Far", "Far enter Item"}));
}

TEST_F(ContactTest, ACollidersNearestBodyOwnsIt) {
    GameObject* outer = Body("Outer", {0, 0});
    GameObject* inner = Body("Inner", {0, 0});
    // Both bodies are now above InnerModel. If the outer one owned it, zone and model would share
    // a body and the pair would not count; the inner one owning it makes them two bodies, and
    // Outer hears only for its own zone.
    inner->GetTransform()->SetParent(outer->GetTransform());
    Collider("OuterZone", {0, 0}, true, outer);
    Collider("InnerModel", {0, 0}, false, inner);

    Step();

    EXPECT_EQ(Heard(), (Lines{"OuterZone enter InnerModel", "Outer enter InnerModel",  //
                              "InnerModel enter OuterZone", "Inner enter OuterZone"}));
}

TEST_F(ContactTest, ACopiedItemIsABodyOfItsOwn) {
    Collider("Zone", {0, 0}, true, nullptr, {4, 4});
    GameObject* item = Body("Item", {-1, 0});
    Collider("Model", {0, 0}, false, item);
    Step();
    // Drops the first item's enters, so that only what the copy causes is compared.
    Heard();

    GameObject* copy = Instantiate(*item);
    copy->SetName("Copy");
    copy->AddComponent<ZoneRecorder>(&journal);
    // The zone reaches 2 from its centre, so the original at -1 and the copy at 1 both lie inside.
    // The original must be neither entered again nor exited.
    copy->GetTransform()->SetLocalPosition({1, 0, 0});
    Step();

    EXPECT_EQ(Heard(), (Lines{"Zone enter Model", "Copy enter Zone"})) << "the copy's model has no recorder";
}

TEST_F(ContactTest, StepsOnlyInFixedStepsAfterFixedTick) {
    BoxCollider2D* zone = Collider("Zone", {0, 0}, true);
    GameObject* item = Body("Item", {5, 0});
    Collider("Model", {0, 0}, false, item);
    // Brings the item from 5 onto the zone during the fixed tick. If contacts were worked out
    // before that tick, the item would still be outside and the first fixed step would be silent.
    struct MoveInFixedTick : Component {
        void FixedTick() override { GetTransform()->SetLocalPosition({0, 0, 0}); }
    };
    item->AddComponent<MoveInFixedTick>();
    ASSERT_NE(zone, nullptr);

    runner.Frame(Time::FIXED_DELTA_TIME / 2);
    EXPECT_EQ(Heard(), Lines{}) << "no fixed step is due yet";
    // The two halves add up to one fixed step, so the tick and the contact step both run in this
    // frame.
    runner.Frame(Time::FIXED_DELTA_TIME / 2);
    EXPECT_EQ(Heard(), (Lines{"Zone enter Model", "Model enter Zone", "Item enter Zone"}));
}

// Two items in one zone; the recorders' reactions change the scene while the step delivers.
struct TwoItems {
    BoxCollider2D* zone;
    GameObject* item1;
    BoxCollider2D* model1;
    GameObject* item2;
    BoxCollider2D* model2;
};

struct ReactionCase {
    std::string name;
    // Puts hooks on recorders before the first step; they run in the middle of that step's
    // delivery.
    std::function<void(const TwoItems&)> arm;
    Lines firstStep;
    Lines secondStep;
};

void PrintTo(const ReactionCase& c, std::ostream* out) { *out << c.name; }

class ContactReactionTest : public ContactTest, public ::testing::WithParamInterface<ReactionCase> {
protected:
    TwoItems MakeScene() {
        // The zone reaches 2 and the models sit at -1 and 1, so both pairs start in the same step.
        // The zone is the oldest collider, so it hears each pair first, and its hook runs before
        // model 1 or item 1 has heard anything.
        BoxCollider2D* zone = Collider("Zone", {0, 0}, true, nullptr, {4, 4});
        GameObject* item1 = Body("Item1", {-1, 0});
        BoxCollider2D* model1 = Collider("Model1", {0, 0}, false, item1);
        GameObject* item2 = Body("Item2", {1, 0});
        BoxCollider2D* model2 = Collider("Model2", {0, 0}, false, item2);
        return {zone, item1, model1, item2, model2};
    }
};

TEST_P(ContactReactionTest, DeliveryOutlivesWhatCallbacksDo) {
    const ReactionCase& c = GetParam();
    TwoItems scene = MakeScene();
    c.arm(scene);

    Step();
    EXPECT_EQ(Heard(), c.firstStep);
    Step();
    EXPECT_EQ(Heard(), c.secondStep);
    // By now the effects of the reaction are used up, so a repeated or late line would show here.
    Step();
    EXPECT_EQ(Heard(), Lines{});
}

// The zone reacts to its first enter, with model 1.
void OnFirstZoneEnter(const TwoItems& s, std::function<void(BoxCollider2D* other)> reaction) {
    // The reaction is meant for one enter only: the zone also enters model 2, often in the same
    // step, and must not react to that.
    ZoneRecorder* recorder = s.zone->GetGameObject()->GetComponent<ZoneRecorder>();
    recorder->onEnter = [reaction, recorder](BoxCollider2D* other) {
        recorder->onEnter = nullptr;
        reaction(other);
    };
}

const Lines SECOND_ITEM_ENTERS = {"Zone enter Model2", "Model2 enter Zone", "Item2 enter Zone"};

// A step's pairs are settled before delivery starts. Moving or disabling a collider in a callback
// does not take back enters still waiting; the exits follow in the next step. Destroying does:
// lines that involve a destroyed collider are dropped, and a receiver that is only marked is
// skipped. Whoever heard an enter and still exists hears the matching exit, and whoever missed the
// enter hears no exit.
INSTANTIATE_TEST_SUITE_P(
    Reactions, ContactReactionTest,
    ::testing::Values(
        ReactionCase{"zone_destroys_the_model_now",
                     [](const TwoItems& s) {
                         // The model is gone before its side is told, so item 1 misses the enter
                         // too and later hears no exit; only the zone does.
                         OnFirstZoneEnter(s, [](BoxCollider2D* other) { DestroyImmediate(other->GetGameObject()); });
                     },
                     {"Zone enter Model1", "Zone enter Model2", "Model2 enter Zone", "Item2 enter Zone"},
                     {"Zone exit (gone)"}},
        ReactionCase{
            "zone_destroys_the_item_later",
            [](const TwoItems& s) { OnFirstZoneEnter(s, [item = s.item1](BoxCollider2D*) { Destroy(item); }); },
            {"Zone enter Model1", "Zone enter Model2", "Model2 enter Zone", "Item2 enter Zone"},
            {"Zone exit (gone)"}},
        ReactionCase{
            "zone_destroys_the_model_later",
            [](const TwoItems& s) {
                // Here the model is only marked. It is skipped itself, but its body is not marked
                // and still hears the enter, and therefore the exit as well. Marking the whole
                // item, as in the case above, silences both.
                OnFirstZoneEnter(s, [](BoxCollider2D* other) { Destroy(other->GetGameObject()); });
            },
            {"Zone enter Model1", "Item1 enter Zone", "Zone enter Model2", "Model2 enter Zone", "Item2 enter Zone"},
            {"Zone exit (gone)", "Item1 exit Zone"}},
        ReactionCase{"model_destroys_the_zone_now",
                     [](const TwoItems& s) {
                         // With the zone gone, the rest of this pair and the whole pair with model
                         // 2 are dropped. Item 1 had not been told yet, so model 1 alone hears an
                         // exit.
                         s.model1->GetGameObject()->GetComponent<ZoneRecorder>()->onEnter = [](BoxCollider2D* other) {
                             DestroyImmediate(other->GetGameObject());
                         };
                     },
                     {"Zone enter Model1", "Model1 enter Zone"},
                     {"Model1 exit (gone)"}},
        ReactionCase{
            "model_destroys_its_own_item_now",
            [](const TwoItems& s) {
                // The recorder running this hook goes away with its own item, and delivery must
                // still carry on to model 2.
                s.model1->GetGameObject()->GetComponent<ZoneRecorder>()->onEnter = [item = s.item1](BoxCollider2D*) {
                    DestroyImmediate(item);
                };
            },
            {"Zone enter Model1", "Model1 enter Zone", "Zone enter Model2", "Model2 enter Zone", "Item2 enter Zone"},
            {"Zone exit (gone)"}},
        ReactionCase{"zone_destroys_every_collider_now",
                     [](const TwoItems& s) {
                         // Nobody is left to hear anything, so the zone's first line is also the
                         // last one of the whole test.
                         OnFirstZoneEnter(s, [s](BoxCollider2D*) {
                             DestroyImmediate(s.item1);
                             DestroyImmediate(s.item2);
                             DestroyImmediate(s.zone->GetGameObject());
                         });
                     },
                     {"Zone enter Model1"},
                     {}},
        ReactionCase{"zone_pushes_the_model_out",
                     [](const TwoItems& s) {
                         // At -10 the model is far outside the zone's reach of 2, yet model 1 and
                         // item 1 still get their enters first.
                         OnFirstZoneEnter(s, [item = s.item1](BoxCollider2D*) {
                             item->GetTransform()->SetLocalPosition({-10, 0, 0});
                         });
                     },
                     {"Zone enter Model1", "Model1 enter Zone", "Item1 enter Zone", "Zone enter Model2",
                      "Model2 enter Zone", "Item2 enter Zone"},
                     {"Zone exit Model1", "Model1 exit Zone", "Item1 exit Zone"}},
        ReactionCase{"zone_disables_the_other_model",
                     [](const TwoItems& s) {
                         // Model 2 is disabled before its own pair has been delivered, and still
                         // gets a full enter now and a full exit in the next step.
                         OnFirstZoneEnter(s, [model = s.model2](BoxCollider2D*) { model->SetEnabled(false); });
                     },
                     {"Zone enter Model1", "Model1 enter Zone", "Item1 enter Zone", "Zone enter Model2",
                      "Model2 enter Zone", "Item2 enter Zone"},
                     {"Zone exit Model2", "Model2 exit Zone", "Item2 exit Zone"}}));

TEST_F(ContactTest, ALastCollidersTreeGoesAndComesBack) {
    BoxCollider2D* zone = Collider("Zone", {0, 0}, true);
    GameObject* item = Body("Item", {0, 0});
    Collider("Model", {0, 0}, false, item);
    Step();
    Heard();

    DestroyImmediate(zone->GetGameObject());
    // Child 0 is the model. Destroying it removes the last collider while the item, its body and
    // its recorder stay.
    DestroyImmediate(item->GetTransform()->GetChild(0)->GetGameObject());
    ASSERT_EQ(ColliderTree::Of(runner.GetWorld()), nullptr);
    // Gives the world a collider again, so the step has something to work on. It meets nobody, so
    // the only line due is the exit left over from the contact that began before the tree went
    // away.
    Collider("NewZone", {0, 0}, true);
    Step();

    EXPECT_EQ(Heard(), Lines{"Item exit (gone)"}) << "the body's object hears its model's last exit";
}

}  // namespace
}  // namespace Engine
