/*
 * Checks scale and jump tweens on a transform: their path, the moment they complete, and what ends
 * them early. Tests start tweens through the static Tweens functions, step the runner by chosen
 * frame lengths, then read the transform, the completion counters and the number of live tweens. A
 * callback runs only on a natural end; replacing or killing a tween, or destroying its target,
 * drops it without the call. Several tests change the set of tweens from inside a callback, while
 * the step that called it is still going through them.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

constexpr Vector3 BIN_SCALE{0.2f, 0.2f, 1};
constexpr Vector3 BIN_POINT{3, -1, -0.001f};

// Allows for float rounding partway along a path. End values are compared exactly elsewhere, since
// a finished tween must land on its target itself.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Runs work handed in by a test from its update pass, and journals each tick.
class UpdateProbe : public Component {
public:
    explicit UpdateProbe(Lines* journal) : journal(journal) {}
    void Tick() override {
        journal->push_back("Tick");
        // Empties onTick before the call, so the work runs in one tick only. The callable is moved
        // out first, so it could set onTick again without destroying itself while running.
        if (onTick) std::exchange(onTick, {})();
    }

    std::function<void()> onTick;

private:
    Lines* journal;
};

Task JournalNextFrame(Lines* journal) {
    co_await NextFrame{};
    journal->push_back("task");
}

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        target = GameObject::Create("target")->GetTransform();
        target->SetPosition({-2, 1, 0});
        // A frame of zero length takes the world through one full pass before the test begins,
        // without moving time.
        runner.Frame(0.0f);
    }

    std::function<void()> CountCompletion() {
        // Captures the fixture, so several tweens can share one counter. Tests that must tell
        // tweens apart use a local counter for one of them.
        return [this] { ++completions; };
    }

    Runner runner;
    Transform* target = nullptr;
    int completions = 0;
};

// The bin drop: a scale and a jump started together, whatever the frame length.
class TweenEndTest : public TweenTest, public ::testing::WithParamInterface<float> {};

TEST_P(TweenEndTest, EndsExactlyAtItsTargetAndCompletesOnce) {
    int scaleCompletions = 0;
    Tweens::ScaleTo(target, BIN_SCALE, 0.35f, [&scaleCompletions] { ++scaleCompletions; });
    Tweens::JumpTo(target, BIN_POINT, 0.6f, 1, 0.35f, CountCompletion());

    runner.RunFor(0.35f, GetParam());
    // Further frames would reveal a second completion or a value that moves on after the end.
    runner.RunFrames(3, GetParam());

    EXPECT_EQ(target->GetLocalScale(), BIN_SCALE);
    EXPECT_EQ(target->GetPosition(), BIN_POINT);
    EXPECT_EQ(scaleCompletions, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

// The lengths cover many small steps, one step of exactly 0.35 s, and one of 5 s that overshoots
// the end by far.
INSTANTIATE_TEST_SUITE_P(FrameLengths, TweenEndTest, ::testing::Values(1.0f / 60, 1.0f / 30, 0.35f, 5.0f));

TEST_F(TweenTest, CompletesInTheFrameThatReachesTheEndNotBefore) {
    Tweens::ScaleTo(target, BIN_SCALE, 0.35f, CountCompletion());

    // 34 frames of 0.01 s make 0.34 s, just short of the end at 0.35 s, which the next frame
    // reaches.
    runner.RunFrames(34, 1.0f / 100);
    EXPECT_EQ(completions, 0);
    EXPECT_NE(target->GetLocalScale(), BIN_SCALE);

    runner.Frame(1.0f / 100);
    EXPECT_EQ(completions, 1);
}

struct EaseCase {
    float elapsed;
    float progress;
};

// Out-quad over a 1 s tween: progress = t (2 - t).
class TweenEaseTest : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenEaseTest, ScaleFollowsTheStandardEase) {
    target->SetLocalScale({1, 1, 1});
    Tweens::ScaleTo(target, {3, -1, 2}, 1.0f);

    runner.Frame(GetParam().elapsed);

    float p = GetParam().progress;
    // The scale runs from 1 to 3, 1 to -1 and 1 to 2, so each axis has its own span. At 0.5 s
    // progress is 0.5 x 1.5 = 0.75, which gives 2.5, -0.5 and 1.75.
    ExpectNear(target->GetLocalScale(), {1 + 2 * p, 1 - 2 * p, 1 + p});
}

TEST_P(TweenEaseTest, JumpPathFollowsTheStandardEase) {
    // A jump height of 0 leaves the eased path alone. It starts at the fixture's (-2, 1, 0), so at
    // progress 0.75 the target stands at (4, 1, -3).
    Tweens::JumpTo(target, {6, 1, -4}, 0.0f, 1, 1.0f);

    runner.Frame(GetParam().elapsed);

    float p = GetParam().progress;
    ExpectNear(target->GetPosition(), {-2 + 8 * p, 1, -4 * p});
}

INSTANTIATE_TEST_SUITE_P(Times, TweenEaseTest,
                         ::testing::Values(EaseCase{0.25f, 0.4375f}, EaseCase{0.5f, 0.75f}, EaseCase{0.75f, 0.9375f},
                                           EaseCase{0.1f, 0.19f}));

// heightShare is the part of the jump height added at that progress. Each hop is a parabola 4u(1 -
// u), with u the progress within the hop: one jump at 0.75 gives 4 x 0.75 x 0.25 = 0.75, and two
// jumps at 0.125 give u = 0.25 and again 0.75. Zero jumps are expected to act as one.
struct HopCase {
    int jumps;
    float elapsed;
    float progress;
    float heightShare;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter, so it has to stay in the same namespace as HopCase.
void PrintTo(const HopCase& row, std::ostream* out) { *out << row.jumps << " jumps at " << row.elapsed << " s"; }

class TweenHopTest : public TweenTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(TweenHopTest, HopsRiseTheJumpHeightAboveTheEasedPath) {
    const HopCase& row = GetParam();
    Tweens::JumpTo(target, {6, 3, 0}, 0.6f, row.jumps, 1.0f);

    runner.Frame(row.elapsed);

    float p = row.progress;
    // For two jumps at progress 0.25 the first hop is at its top: x is 0, and y is 1 + 0.5 + 0.6 =
    // 2.1.
    ExpectNear(target->GetPosition(), {-2 + 8 * p, 1 + 2 * p + 0.6f * row.heightShare, 0});
}

// Elapsed times are where out-quad reaches the progress: t = 1 - sqrt(1 - p).
INSTANTIATE_TEST_SUITE_P(Hops, TweenHopTest,
                         ::testing::Values(HopCase{1, 0.2928932f, 0.5f, 1}, HopCase{1, 0.5f, 0.75f, 0.75f},
                                           HopCase{2, 0.1339746f, 0.25f, 1}, HopCase{2, 0.2928932f, 0.5f, 0},
                                           HopCase{2, 0.5f, 0.75f, 1}, HopCase{2, 0.0645856f, 0.125f, 0.75f},
                                           HopCase{0, 0.2928932f, 0.5f, 1}));

struct DestroyCase {
    const char* name;
    std::function<void(GameObject* target, GameObject* parent)> destroy;
};

void PrintTo(const DestroyCase& row, std::ostream* out) { *out << row.name; }

class TweenDestroyTest : public TweenTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TweenDestroyTest, DestroyingTheTargetEndsItsTweensSilently) {
    GameObject* parent = GameObject::Create("parent");
    // Puts the target below the parent, so destroying the parent reaches the tweens only through
    // the hierarchy.
    target->SetParent(parent->GetTransform());
    Tweens::ScaleTo(target, BIN_SCALE, 0.35f, CountCompletion());
    Tweens::JumpTo(target, BIN_POINT, 0.6f, 1, 0.35f, CountCompletion());
    runner.Frame(0.1f);

    // A long frame would complete both; a deferred destroy is still pending during it.
    GetParam().destroy(target->GetGameObject(), parent);
    runner.Frame(1.0f);
    runner.Frame(1.0f);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TweenDestroyTest,
    ::testing::Values(DestroyCase{"deferred", [](GameObject* target, GameObject*) { Destroy(target); }},
                      DestroyCase{"immediate", [](GameObject* target, GameObject*) { DestroyImmediate(target); }},
                      DestroyCase{"parent", [](GameObject*, GameObject* parent) { Destroy(parent); }}));

class TweenCallbackDestroyTest : public TweenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TweenCallbackDestroyTest, CallbackDestroyingItsTargetSilencesTheTargetsOtherTweens) {
    bool immediate = GetParam();
    // Ref does not keep the object alive: it turns false on destruction, which the check at the
    // end relies on.
    Ref<GameObject> object(target->GetGameObject());
    // The jump is started first so that it steps first. Both tweens are due in the same long
    // frame, so its callback destroys the target just before the scale would complete, and the
    // scale must notice that in the same step.
    Tweens::JumpTo(target, BIN_POINT, 0.6f, 1, 0.35f, [this, object, immediate] {
        ++completions;
        immediate ? DestroyImmediate(object.Get()) : Destroy(object.Get());
    });
    int scaleCompletions = 0;
    Tweens::ScaleTo(target, BIN_SCALE, 0.35f, [&scaleCompletions] { ++scaleCompletions; });

    runner.Frame(1.0f);
    runner.Frame(1.0f);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scaleCompletions, 0);
    EXPECT_FALSE(object);
    EXPECT_EQ(Tweens::Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(DeferredOrImmediate, TweenCallbackDestroyTest, ::testing::Bool());

TEST_F(TweenTest, CallbackMayStartTheNextTweenWhichWaitsForTheNextFrame) {
    target->SetLocalScale({1, 1, 1});
    Tweens::ScaleTo(target, {2, 2, 1}, 0.5f, [this] {
        ++completions;
        Tweens::ScaleTo(target, {1, 1, 1}, 0.5f, CountCompletion());
    });

    runner.Frame(0.5f);
    EXPECT_EQ(completions, 1);
    // The new tween must not take a step in the frame that started it, or the scale would already
    // have left (2, 2, 1).
    EXPECT_EQ(target->GetLocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(Tweens::Count(), 1u);

    runner.Frame(0.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(target->GetLocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, CallbackStartingManyTweensLeavesTheRestOfTheStepIntact) {
    std::vector<Transform*> others;
    for (int i = 0; i < 3; ++i) others.push_back(GameObject::Create("other")->GetTransform());
    Tweens::ScaleTo(target, BIN_SCALE, 0.1f, [&others] {
        // A new jump replaces the running one on the same transform, so 64 starts spread over
        // three transforms leave three live tweens.
        for (int i = 0; i < 64; ++i) Tweens::JumpTo(others[i % 3], BIN_POINT, 1, 1, 0.1f);
    });
    for (Transform* other : others) Tweens::ScaleTo(other, {2, 2, 1}, 0.1f, CountCompletion());

    runner.Frame(0.1f);
    // The three scale tweens come after the one whose callback added the jumps, and must still
    // complete in this same step.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Tweens::Count(), 3u);

    runner.Frame(0.1f);
    for (Transform* other : others) EXPECT_EQ(other->GetPosition(), BIN_POINT);
}

TEST_F(TweenTest, NewTweenEndsTheRunningOneOfTheSameKindOnly) {
    int firstScale = 0;
    Tweens::ScaleTo(target, {5, 5, 1}, 1.0f, [&firstScale] { ++firstScale; });
    Tweens::JumpTo(target, BIN_POINT, 0.6f, 1, 1.0f, CountCompletion());
    runner.Frame(0.5f);
    // Replaces the first scale halfway. The old callback stays silent, so the two completions are
    // the jump, at 1.5 s of its 1 s, and this new scale.
    Tweens::ScaleTo(target, BIN_SCALE, 1.0f, CountCompletion());

    runner.Frame(1.0f);

    EXPECT_EQ(firstScale, 0);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(target->GetLocalScale(), BIN_SCALE);
    EXPECT_EQ(target->GetPosition(), BIN_POINT);
}

TEST_F(TweenTest, KillEndsEveryTweenOfTheTargetWhereItStands) {
    Transform* other = GameObject::Create("other")->GetTransform();
    Tweens::ScaleTo(target, BIN_SCALE, 1.0f, CountCompletion());
    Tweens::JumpTo(target, BIN_POINT, 0.6f, 1, 1.0f, CountCompletion());
    Tweens::ScaleTo(other, BIN_SCALE, 1.0f, CountCompletion());
    runner.Frame(0.5f);
    Vector3 scale = target->GetLocalScale();
    Vector3 position = target->GetPosition();

    // The values read just before must still hold after a frame long enough to end the tweens, and
    // the one completion counted belongs to the other transform.
    Tweens::Kill(target);
    runner.Frame(1.0f);

    EXPECT_EQ(target->GetLocalScale(), scale);
    EXPECT_EQ(target->GetPosition(), position);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other->GetLocalScale(), BIN_SCALE);
}

TEST_F(TweenTest, TweenStartedInAnUpdateStepsAfterItInTheSameFrameBeforeTasks) {
    Lines journal;
    auto* probe = GameObject::Create("probe")->AddComponent<UpdateProbe>(&journal);
    runner.Frame(0.0f);
    runner.AddStageHook(FrameStage::Update, [&journal] { journal.push_back("Update"); });
    runner.AddStageHook(FrameStage::Tweens, [&journal] { journal.push_back("Tweens"); });
    runner.AddStageHook(FrameStage::Tasks, [&journal] { journal.push_back("Tasks"); });
    probe->StartTask(JournalNextFrame(&journal));
    probe->onTick = [this, &journal] {
        Tweens::ScaleTo(target, BIN_SCALE, 0.02f, [&journal] { journal.push_back("tween"); });
    };
    // Drops the "Tick" written by the zero-length frame above.
    journal.clear();

    runner.Frame(0.02f);

    // Each hook's entry follows its stage's own work. The 0.02 s tween, started in this frame's
    // tick, gets the whole 0.02 s frame and completes at once, before the waiting task resumes.
    const Lines expected = {"Tick", "Update", "tween", "Tweens", "task", "Tasks"};
    EXPECT_EQ(journal, expected);
}

TEST_F(TweenTest, StepsByGameTimeNotRealTime) {
    target->SetLocalScale({1, 1, 1});
    Tweens::ScaleTo(target, {3, 3, 1}, 1.0f, CountCompletion());

    runner.Frame(0.5f, 2.0f);

    // 2.5 is 1 + 2 x 0.75, the ease at 0.5 s, so only the first argument moved the tween. A step
    // of 2 s would have finished it.
    ExpectNear(target->GetLocalScale(), {2.5f, 2.5f, 1});
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Engine
