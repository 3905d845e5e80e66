/*
 * Checks the lifetime of objects and components and the order in which a frame calls their hooks.
 * Test components append "label:hook" lines to a journal shared through the fixture, the Runner
 * advances frame by frame, and the tests compare the journal with the lines they expect. Work
 * injected into hooks creates or destroys objects in the middle of a pass, where the lists being
 * walked change underneath. Ref handles show when an object is really gone, since a raw pointer
 * cannot tell.
 */
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runner/Runner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

// Writes "label:hook" for every hook the world calls; tests inject work into OnTick.
class Probe : public Component {
public:
    // Used when a probe is made without arguments, by registered name or through a derived class.
    // The journal is then null until the test sets it, so OnCreate, which runs inside
    // AddComponent, leaves no line.
    Probe() = default;
    Probe(Lines* journal, std::string label) : journal(journal), label(std::move(label)) {}

    void OnCreate() override { Write("create"); }
    void OnStart() override { Write("start"); }
    void Tick() override {
        Write("tick");
        // Calling an empty std::function throws, and most probes have no injected work. The line
        // is written first, so it comes before anything the injected work adds.
        if (onTick) onTick();
    }
    void LateTick() override { Write("late"); }
    void FixedTick() override { Write("fixed"); }
    void OnFocusChanged(bool) override { Write("focus"); }
    void OnDestroyed() override {
        Write("destroyed");
        // Runs while the probe is being destroyed. Its members are still readable here, which the
        // nested destroy test depends on.
        if (onDestroyed) onDestroyed();
    }

    // Not owned. It points at the fixture's journal, and while it is null Write drops the line.
    Lines* journal = nullptr;
    std::string label;
    std::function<void()> onTick;
    std::function<void()> onDestroyed;

private:
    void Write(const std::string& hook) {
        if (journal) journal->push_back(label + ":" + hook);
    }
};

// Destroys itself at once from its first OnStart, the nastiest moment for a pass.
class SelfDestroyer : public Component {
public:
    explicit SelfDestroyer(Lines* journal) : journal(journal) {}
    // The component is gone once this returns, so nothing may touch its members afterwards.
    void OnStart() override { DestroyImmediate(this); }
    // This line would appear only if a pass went on to tick the component after its OnStart had
    // removed it.
    void Tick() override { journal->push_back("self:tick"); }

private:
    Lines* journal;
};

// Writes the hooks it has, a few of them each: the passes walk only the components with a hook of theirs.
class Journaled : public Component {
public:
    // Starting is not one of the frame hooks, so a component with nothing but this override must
    // still be started.
    void OnStart() override { Write("start"); }
    // Unlike the probe's version this has no null check, so the journal must be set before the
    // first frame. Setting it right after AddComponent is early enough, because OnStart waits for
    // a frame.
    void Write(const std::string& hook) const { journal->push_back(label + ":" + hook); }
    Lines* journal = nullptr;
    std::string label;
};

// Belongs to the late pass alone, yet is started during the tick pass like the others.
class LateOnly : public Journaled {
public:
    void LateTick() override { Write("late"); }
};

class FixedOnly : public Journaled {
public:
    void FixedTick() override { Write("fixed"); }
};

// Declares no hook itself. Detection has to see the overrides it inherits from Probe.
class TicksFromItsBase : public Probe {};

// Its override is private, and detection must count it all the same, or the component would
// silently miss its ticks.
class HiddenTick : public Component {
    void Tick() override {}
};

// These checks run at compile time, so wrong hook detection stops the build before any test can
// run. Overriding OnStart alone must set none of the three flags.
static_assert(!FrameHooksOf<Journaled>().tick && !FrameHooksOf<Journaled>().lateTick &&
              !FrameHooksOf<Journaled>().fixedTick);
static_assert(!FrameHooksOf<LateOnly>().tick && FrameHooksOf<LateOnly>().lateTick);
static_assert(FrameHooksOf<FixedOnly>().fixedTick && !FrameHooksOf<FixedOnly>().lateTick);
static_assert(FrameHooksOf<TicksFromItsBase>().tick && FrameHooksOf<TicksFromItsBase>().fixedTick);
static_assert(FrameHooksOf<HiddenTick>().tick && !FrameHooksOf<HiddenTick>().lateTick);

class WorldTest : public ::testing::Test {
protected:
    // Passing the journal to the constructor means it is already set when OnCreate runs, so the
    // "create" line is recorded.
    Probe* AddProbe(GameObject* object, const std::string& label) {
        return object->AddComponent<Probe>(&journal, label);
    }

    // Compares whole lines, so "p:tick" does not match a line of another label that merely
    // contains it.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }

    bool Has(const std::string& line) const { return Count(line) > 0; }

    // Declared before the runner because members are destroyed in reverse order: hooks that run
    // while the runner is torn down still have a live journal to write to.
    Lines journal;
    Runner runner;
};

TEST_F(WorldTest, DestroyedObjectStillAnswersUntilTheFrameEnds) {
    GameObject* object = GameObject::Create("doomed");
    Probe* probe = AddProbe(object, "p");
    Ref<GameObject> objectRef(object);
    Ref<Probe> probeRef(probe);

    // Marks the object and its components but frees nothing yet, so names and flags can still be
    // read through both the handles and the raw pointers. After the frame below only the handles
    // may be used.
    Destroy(object);

    ASSERT_TRUE(objectRef);
    ASSERT_TRUE(probeRef);
    EXPECT_EQ(objectRef->GetName(), "doomed");
    EXPECT_TRUE(object->IsMarkedForDestroy());
    EXPECT_TRUE(probe->IsMarkedForDestroy());

    runner.Frame(0.02f);

    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(objectRef.Get(), nullptr);
}

// Pins the point in the frame where handles flip. An object destroyed during Update is still
// reachable through Tasks, Late and Audio, and is gone by the time the Destroys hook runs, so
// Render does not see it. The recorded pairs also fix the order of the stages.
TEST_F(WorldTest, RefTurnsNullAtTheDestroyStepOfTheFrame) {
    GameObject* object = GameObject::Create("doomed");
    Ref<GameObject> objectRef(object);
    Ref<Probe> probeRef(AddProbe(object, "p"));
    std::vector<std::pair<FrameStage, bool>> seen;
    runner.AddStageHook(FrameStage::Update, [&] { Destroy(objectRef.Get()); });
    for (FrameStage stage : {FrameStage::Tasks, FrameStage::Late, FrameStage::Audio, FrameStage::Destroys,
                             FrameStage::Render, FrameStage::EndOfFrame}) {
        // The stage is captured by value because the loop variable changes, while the handles are
        // captured by reference so that each hook reads their state at that moment.
        runner.AddStageHook(stage, [&seen, &objectRef, &probeRef, stage] {
            EXPECT_EQ(bool(objectRef), bool(probeRef));
            seen.emplace_back(stage, bool(objectRef));
        });
    }

    runner.Frame(0.02f);

    const std::vector<std::pair<FrameStage, bool>> expected = {
        {FrameStage::Tasks, true},     {FrameStage::Late, true},    {FrameStage::Audio, true},
        {FrameStage::Destroys, false}, {FrameStage::Render, false}, {FrameStage::EndOfFrame, false},
    };
    EXPECT_EQ(seen, expected);
}

// A mark hides things from lookups at once, although the handle still answers until the destroy
// step.
TEST_F(WorldTest, MarkedObjectsAndComponentsAreSkippedAndHidden) {
    GameObject* doomedObject = GameObject::Create("doomed");
    AddProbe(doomedObject, "object");
    GameObject* keeper = GameObject::Create("keeper");
    Probe* doomedProbe = AddProbe(keeper, "component");
    Ref<Probe> doomedProbeRef(doomedProbe);

    Destroy(doomedObject);
    Destroy(doomedProbe);

    EXPECT_EQ(runner.GetWorld().Find("doomed"), nullptr);
    EXPECT_EQ(runner.GetWorld().Roots(), std::vector<GameObject*>{keeper});
    EXPECT_EQ(keeper->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(keeper->GetComponents<Probe>().empty());
    EXPECT_TRUE(doomedProbeRef);

    runner.Frame(0.02f);

    for (const char* label : {"object", "component"}) {
        EXPECT_FALSE(Has(std::string(label) + ":start")) << label;
        EXPECT_FALSE(Has(std::string(label) + ":tick")) << label;
        EXPECT_FALSE(Has(std::string(label) + ":late")) << label;
        // OnDestroyed arrives once even for a component that was marked before it ever started.
        EXPECT_EQ(Count(std::string(label) + ":destroyed"), 1) << label;
    }
    EXPECT_FALSE(doomedProbeRef);
    EXPECT_EQ(keeper->Components().size(), 1u);
}

TEST_F(WorldTest, DestroyingAParentTakesChildrenAndTheirComponents) {
    // Taken as a baseline, so the final count does not depend on what the world already held. Only
    // the bystander may remain on top of it.
    size_t before = runner.GetWorld().ObjectCount();
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    GameObject* grandchild = GameObject::Create("grandchild", child->GetTransform());
    GameObject* bystander = GameObject::Create("bystander");
    // Handles of the common base type let one list cover objects, probes and a transform.
    std::vector<Ref<Object>> doomed = {parent,
                                       child,
                                       grandchild,
                                       AddProbe(parent, "parent"),
                                       AddProbe(child, "child"),
                                       AddProbe(grandchild, "grandchild"),
                                       grandchild->GetTransform()};
    AddProbe(bystander, "bystander");

    Destroy(parent);
    runner.Frame(0.02f);

    for (size_t i = 0; i < doomed.size(); ++i) EXPECT_FALSE(doomed[i]) << i;
    for (const char* label : {"parent", "child", "grandchild"}) {
        EXPECT_EQ(Count(std::string(label) + ":destroyed"), 1) << label;
    }
    EXPECT_TRUE(Has("bystander:tick"));
    EXPECT_FALSE(Has("bystander:destroyed"));
    EXPECT_EQ(runner.GetWorld().ObjectCount(), before + 1);
}

TEST_F(WorldTest, DestroyingAChildLeavesItsParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* first = GameObject::Create("first", parent->GetTransform());
    GameObject* second = GameObject::Create("second", parent->GetTransform());

    Destroy(first);
    runner.Frame(0.02f);

    ASSERT_EQ(parent->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(parent->GetTransform()->GetChild(0), second->GetTransform());
    // The second child moves from index 1 to 0, so the gap left by the first must be closed.
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 0);
}

// Handles, the child and the object count must all be settled when the call returns, with no frame
// in between.
TEST_F(WorldTest, DestroyImmediateRemovesAtOnce) {
    size_t before = runner.GetWorld().ObjectCount();
    GameObject* object = GameObject::Create("object");
    GameObject* child = GameObject::Create("child", object->GetTransform());
    Ref<GameObject> objectRef(object);
    Ref<GameObject> childRef(child);
    AddProbe(child, "child");

    DestroyImmediate(object);

    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Count("child:destroyed"), 1);
    EXPECT_EQ(runner.GetWorld().ObjectCount(), before);

    // A frame afterwards shows that the destroy step does not process the removed objects a second
    // time.
    runner.Frame(0.02f);
    EXPECT_EQ(Count("child:destroyed"), 1);
}

TEST_F(WorldTest, DestroyImmediateOfAComponentDetachesIt) {
    GameObject* object = GameObject::Create("object");
    Ref<Probe> probeRef(AddProbe(object, "p"));

    DestroyImmediate(probeRef.Get());

    EXPECT_FALSE(probeRef);
    // One is also the count for an object that never had a probe, so nothing of it is left in the
    // list.
    EXPECT_EQ(object->Components().size(), 1u);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    runner.Frame(0.02f);
    EXPECT_FALSE(Has("p:tick"));
}

// Overlapping requests for the same probe must collapse into a single OnDestroyed. In "deferred
// then immediate" the mark is still pending when the object goes, and the frame's destroy step
// must not act on it again.
TEST_F(WorldTest, OnDestroyedRunsExactlyOnce) {
    struct OnceCase {
        const char* name;
        std::function<void(GameObject* parent, GameObject* object, Probe* probe)> destroy;
    };
    const std::vector<OnceCase> cases = {
        {"destroy twice",
         [](GameObject*, GameObject* o, Probe*) {
             Destroy(o);
             Destroy(o);
         }},
        {"component then object",
         [](GameObject*, GameObject* o, Probe* p) {
             Destroy(p);
             Destroy(o);
         }},
        {"object then component",
         [](GameObject*, GameObject* o, Probe* p) {
             Destroy(o);
             Destroy(p);
         }},
        {"child then parent",
         [](GameObject* parent, GameObject* o, Probe*) {
             Destroy(o);
             Destroy(parent);
         }},
        {"deferred then immediate",
         [](GameObject*, GameObject* o, Probe*) {
             Destroy(o);
             DestroyImmediate(o);
         }},
        {"immediate component", [](GameObject*, GameObject*, Probe* p) { DestroyImmediate(p); }},
    };
    for (const OnceCase& c : cases) {
        journal.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* object = GameObject::Create("object", parent->GetTransform());
        Probe* probe = AddProbe(object, "p");

        Ref<GameObject> parentRef(parent);

        c.destroy(parent, object, probe);
        // Several frames leave room for a late second call to show up in the count.
        runner.RunFrames(3, 0.02f);

        EXPECT_EQ(Count("p:destroyed"), 1) << c.name;
        // The case "child then parent" has already removed the parent, so the handle is asked
        // before the pointer is used.
        if (parentRef) DestroyImmediate(parentRef.Get());
    }
}

// The second object is marked while the destroy step is already running. The step has to pick up
// such new work before it ends, as only one frame is run.
TEST_F(WorldTest, DestroyFromOnDestroyedTakesEffectInTheSameStep) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    Ref<GameObject> secondRef(second);
    AddProbe(first, "first")->onDestroyed = [second] { Destroy(second); };
    AddProbe(second, "second");

    Destroy(first);
    runner.Frame(0.02f);

    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Count("second:destroyed"), 1);
}

TEST_F(WorldTest, DestroyImmediateFromOnDestroyedIsSafe) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    Ref<GameObject> secondRef(second);
    Probe* firstProbe = AddProbe(first, "first");
    // The probe stores a function that captures the probe's own raw pointer. Reading its label
    // after the inner destroy requires the probe to stay alive until its hook returns.
    firstProbe->onDestroyed = [this, firstProbe, second] {
        DestroyImmediate(second);
        journal.push_back(firstProbe->label + ":after");
    };
    AddProbe(second, "second");

    DestroyImmediate(first);

    EXPECT_FALSE(secondRef);
    // The inner destroy waits for the outer hook to finish, so "first:after" comes before
    // "second:destroyed". Both are complete before the outer call returns.
    EXPECT_EQ(journal, (Lines{"first:create", "second:create", "first:destroyed", "first:after", "second:destroyed"}));
}

// Passes follow creation order, so the killer ticks before its victim and the victim before the
// later one. Removing the middle entry must neither tick it nor make the pass skip its successor.
TEST_F(WorldTest, ComponentDestroyedMidPassByAnotherIsNotTicked) {
    struct KillCase {
        const char* name;
        std::function<void(Probe* victim)> kill;
    };
    const std::vector<KillCase> cases = {
        {"deferred component", [](Probe* victim) { Destroy(victim); }},
        {"deferred object", [](Probe* victim) { Destroy(victim->GetGameObject()); }},
        {"immediate component", [](Probe* victim) { DestroyImmediate(victim); }},
        {"immediate object", [](Probe* victim) { DestroyImmediate(victim->GetGameObject()); }},
    };
    for (const KillCase& c : cases) {
        GameObject* killerObject = GameObject::Create("killer");
        Probe* killer = AddProbe(killerObject, "killer");
        Ref<Probe> victim(AddProbe(GameObject::Create("victim"), "victim"));
        Probe* later = AddProbe(GameObject::Create("later"), "later");
        // Gets the starts out of the way, so the frame under test acts on components that are
        // already running.
        runner.Frame(0.02f);
        journal.clear();
        // The handle is copied into the function and checked first, since the victim may already
        // be gone when the killer ticks.
        killer->onTick = [&c, victim] {
            if (victim) c.kill(victim.Get());
        };

        runner.Frame(0.02f);

        EXPECT_TRUE(Has("killer:tick")) << c.name;
        EXPECT_FALSE(Has("victim:tick")) << c.name;
        EXPECT_FALSE(Has("victim:late")) << c.name;
        EXPECT_EQ(Count("victim:destroyed"), 1) << c.name;
        EXPECT_TRUE(Has("later:tick")) << c.name;
        EXPECT_FALSE(victim) << c.name;
        // The labels repeat in every case, so a surviving killer or later probe would write lines
        // that the next case could mistake for its own.
        DestroyImmediate(killerObject);
        DestroyImmediate(later->GetGameObject());
    }
}

TEST_F(WorldTest, ComponentDestroyingItselfInOnStartIsNotTicked) {
    GameObject* object = GameObject::Create("object");
    Ref<SelfDestroyer> self(object->AddComponent<SelfDestroyer>(&journal));
    AddProbe(GameObject::Create("after"), "after");

    runner.RunFrames(2, 0.02f);

    EXPECT_FALSE(self);
    EXPECT_FALSE(Has("self:tick"));
    // Two ticks in two frames prove that the removal did not cut the first frame's pass short for
    // the component behind it.
    EXPECT_EQ(Count("after:tick"), 2);
}

// Creation takes effect at once, but the passes of the running frame leave newcomers out,
// including its late pass. They start in the next frame.
TEST_F(WorldTest, ComponentsAddedDuringAPassFirstRunNextFrame) {
    GameObject* object = GameObject::Create("object");
    Probe* spawner = AddProbe(object, "spawner");
    bool spawned = false;
    spawner->onTick = [this, object, &spawned] {
        // Without the flag the spawner would add two more probes with the same labels in the
        // second frame, and the journal would no longer be clear.
        if (spawned) return;
        spawned = true;
        AddProbe(object, "sameObject");
        AddProbe(GameObject::Create("spawned"), "newObject");
    };

    runner.Frame(0.02f);

    for (const char* label : {"sameObject", "newObject"}) {
        std::string prefix(label);
        EXPECT_TRUE(Has(prefix + ":create")) << label;
        EXPECT_FALSE(Has(prefix + ":start")) << label;
        EXPECT_FALSE(Has(prefix + ":tick")) << label;
        EXPECT_FALSE(Has(prefix + ":late")) << label;
        EXPECT_FALSE(Has(prefix + ":fixed")) << label;
    }

    journal.clear();
    runner.Frame(0.02f);

    for (const char* label : {"sameObject", "newObject"}) {
        std::string prefix(label);
        Lines own;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(own),
                     [&prefix](const std::string& line) { return line.starts_with(prefix + ":"); });
        // No "fixed" line is expected, because the fixed pass comes before the tick pass in which
        // the newcomers get their start.
        EXPECT_EQ(own, (Lines{prefix + ":start", prefix + ":tick", prefix + ":late"})) << label;
    }
}

TEST_F(WorldTest, EachPassRunsTheComponentsWithItsHookInCreationOrderAndEveryOneStarts) {
    // Sets the journal after AddComponent has returned, so OnCreate has already passed unrecorded.
    // That is why "c:create" is the only create line expected below.
    const auto add = [this]<typename T>(T* component, const std::string& label) {
        component->journal = &journal;
        component->label = label;
    };
    add(GameObject::Create("a")->AddComponent<LateOnly>(), "a");
    add(GameObject::Create("b")->AddComponent<Journaled>(), "b");
    AddProbe(GameObject::Create("c"), "c");
    add(GameObject::Create("d")->AddComponent<FixedOnly>(), "d");
    GameObject* later = GameObject::Create("e");
    later->SetActive(false);
    add(later->AddComponent<Journaled>(), "e");
    add(GameObject::Create("f")->AddComponent<TicksFromItsBase>(), "f");

    runner.RunFrames(2, 0.02f);
    // Starting is part of the tick pass: each component starts at its own turn, so "c:tick" comes
    // before "d:start". Components without a Tick, such as a and b, are started there too. In the
    // second frame the fixed pass runs ahead of the ticks.
    EXPECT_EQ(journal, (Lines{"c:create", "a:start", "b:start", "c:start", "c:tick", "d:start", "f:start", "f:tick",
                              "a:late", "c:late", "f:late", "c:fixed", "d:fixed", "f:fixed", "c:tick", "f:tick",
                              "a:late", "c:late", "f:late"}));

    journal.clear();
    later->SetActive(true);
    runner.Frame(0.0f);
    // Once active, e starts at its place by creation, between c and f, not at the end. A frame of
    // zero length brings no fixed pass.
    EXPECT_EQ(journal, (Lines{"c:tick", "e:start", "f:tick", "a:late", "c:late", "f:late"}));
}

TEST_F(WorldTest, OnStartRunsOnceBeforeTheFirstTick) {
    AddProbe(GameObject::Create("object"), "p");

    // Zero-length frames keep "fixed" lines out, so the journal shows nothing but start, tick and
    // late.
    runner.RunFrames(3, 0.0f);

    EXPECT_EQ(journal, (Lines{"p:create", "p:start", "p:tick", "p:late", "p:tick", "p:late", "p:tick", "p:late"}));
}

// Being disabled postpones the start without losing it: creation is recorded at once, and the
// start comes directly before the first tick after enabling.
TEST_F(WorldTest, DisabledComponentStartsWhenFirstEnabled) {
    Probe* probe = AddProbe(GameObject::Create("object"), "p");
    probe->SetEnabled(false);

    runner.RunFrames(2, 0.0f);
    EXPECT_EQ(journal, Lines{"p:create"});

    probe->SetEnabled(true);
    runner.Frame(0.0f);
    EXPECT_EQ(journal, (Lines{"p:create", "p:start", "p:tick", "p:late"}));
}

TEST_F(WorldTest, InactiveObjectsAndDisabledComponentsAreSkipped) {
    struct SkipCase {
        const char* name;
        std::function<void(Probe* probe, bool on)> toggle;
    };
    const std::vector<SkipCase> cases = {
        {"component disabled", [](Probe* p, bool on) { p->SetEnabled(on); }},
        {"object inactive", [](Probe* p, bool on) { p->GetGameObject()->SetActive(on); }},
        {"parent inactive", [](Probe* p, bool on) { p->GetTransform()->GetParent()->GetGameObject()->SetActive(on); }},
    };
    for (const SkipCase& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        Probe* probe = AddProbe(GameObject::Create("object", parent->GetTransform()), "p");
        runner.Frame(0.02f);
        journal.clear();

        c.toggle(probe, false);
        runner.RunFrames(2, 0.02f);
        // Sent while the probe is switched off, so that the empty journal also covers
        // OnFocusChanged.
        runner.SetFocus(false);

        EXPECT_FALSE(probe->IsActiveAndEnabled()) << c.name;
        EXPECT_TRUE(journal.empty()) << c.name;

        c.toggle(probe, true);
        runner.Frame(0.02f);

        // No second "start" appears after the pause, and the two skipped frames are not made up
        // for: there is one line per hook.
        EXPECT_EQ(journal, (Lines{"p:fixed", "p:tick", "p:late"})) << c.name;
        // Restores the focus for the next case. Lines written by this or by the destroy are
        // cleared right after.
        runner.SetFocus(true);
        DestroyImmediate(parent);
        journal.clear();
    }
}

// Registration goes through static functions, not the fixture, and nothing here takes it back, so
// the name is one that belongs to this test.
TEST_F(WorldTest, AddComponentByRegisteredName) {
    ComponentRegistry::Register<Probe>("WorldTestProbe");
    GameObject* object = GameObject::Create("object");

    Component* added = object->AddComponent("WorldTestProbe");

    // The call returns the base type, and the cast proves that the registered class was really
    // built.
    auto* probe = dynamic_cast<Probe*>(added);
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(ComponentRegistry::IsRegistered("WorldTestProbe"));
    EXPECT_EQ(object->GetComponent<Probe>(), probe);
    EXPECT_EQ(probe->GetGameObject(), object);
    probe->journal = &journal;
    probe->label = "named";
    runner.Frame(0.0f);
    EXPECT_TRUE(Has("named:tick"));
}

// An unknown name leaves the object as it was, and the log has to contain the name that was asked
// for.
TEST_F(WorldTest, AddComponentByUnknownNameLogsAndReturnsNull) {
    GameObject* object = GameObject::Create("object");
    LogCapture log;

    Component* added = object->AddComponent("NoSuchComponent");

    EXPECT_EQ(added, nullptr);
    EXPECT_TRUE(log.Contains("NoSuchComponent"));
    EXPECT_FALSE(ComponentRegistry::IsRegistered("NoSuchComponent"));
    EXPECT_EQ(object->Components().size(), 1u);
}

// A bare name matches at any depth, but a path must begin at a root: "root/A/B" is found and "A/B"
// is not. An inactive object hides itself and everything below it, unlike Transform::Find, which
// walks through inactive children.
TEST_F(WorldTest, FindLooksUpActiveObjectsByNameOrPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("A", root->GetTransform());
    GameObject* b = GameObject::Create("B", a->GetTransform());
    GameObject* hidden = GameObject::Create("hidden", root->GetTransform());
    GameObject::Create("under", hidden->GetTransform());
    hidden->SetActive(false);

    struct FindCase {
        const char* query;
        GameObject* expected;
    };
    const std::vector<FindCase> cases = {
        {"root", root},
        {"B", b},
        {"root/A/B", b},
        {"A/B", nullptr},
        {"hidden", nullptr},
        {"under", nullptr},
        {"root/hidden/under", nullptr},
        {"missing", nullptr},
    };
    for (const FindCase& c : cases) EXPECT_EQ(runner.GetWorld().Find(c.query), c.expected) << c.query;
}

}  // namespace
}  // namespace Engine
