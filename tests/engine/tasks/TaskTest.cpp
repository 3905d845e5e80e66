/*
 * Checks how coroutine tasks start, wait, resume and end under a Runner that the tests step frame
 * by frame. The small coroutines at the top each wait on one kind of awaitable and then report
 * through pointers the test passed in: a journal of strings, a frame number or a destruction
 * counter. A test starts them on a host component, runs frames of a chosen length and compares
 * those records with the count of tasks the world still holds. Frame numbers matter throughout: a
 * fresh runner's first frame is 1, so a recorded 0 means either not resumed yet or run before any
 * frame.
 */
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

// Counts its own destruction, so a test can see a task's locals go.
struct Sentinel {
    int* destructions;
    ~Sentinel() { ++*destructions; }
};

// Completion is a plain flag, so a test picks the exact frame and stage in which the awaited
// operation turns done.
class ManualOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done; }
    bool done = false;
};

Task WaitNextFrame(Lines* journal) {
    journal->push_back("before");
    co_await NextFrame{};
    journal->push_back("after");
}

Task RecordFrameAfterNextFrame(uint64_t* resumedFrame) {
    co_await NextFrame{};
    *resumedFrame = Time::GetFrameCount();
}

Task RecordFrameAfterSeconds(float seconds, uint64_t* resumedFrame) {
    co_await Seconds{seconds};
    *resumedFrame = Time::GetFrameCount();
}

Task RecordFrameAfterEndOfFrame(uint64_t* resumedFrame, Lines* journal) {
    co_await EndOfFrame{};
    *resumedFrame = Time::GetFrameCount();
    journal->push_back("resumed");
}

Task WaitUntil(const bool* flag, uint64_t* resumedFrame) {
    // The condition reads through the pointer each time it is evaluated, so the test can raise the
    // flag from outside between frames. The flag must outlive the task's wait.
    Until raised{[flag] { return *flag; }};
    co_await raised;
    *resumedFrame = Time::GetFrameCount();
}

// A condition that holds a weak handle, awaited again and again, as views wait for their state.
Task CountRaises(std::weak_ptr<bool> weak, int* raises) {
    while (true) {
        // Counts a vanished flag as true. Otherwise the task would wait for ever once the owner
        // drops the bool, as an expired handle can never be raised.
        Until raisedOrGone{[weak] {
            std::shared_ptr<bool> flag = weak.lock();
            return !flag || *flag;
        }};
        co_await raisedOrGone;
        // Locked again because the condition's own strong reference ended with its call. This one
        // is gone by the end of the pass and is not held across the wait, so the test's reset
        // really frees the bool.
        std::shared_ptr<bool> flag = weak.lock();
        if (!flag) co_return;
        *flag = false;
        ++*raises;
    }
}

Task WaitOperation(const ManualOperation* operation, uint64_t* resumedFrame) {
    co_await *operation;
    *resumedFrame = Time::GetFrameCount();
}

// The name is taken by value because the coroutine keeps its parameters in its frame. A reference
// to the temporary string made at the call would dangle after the first wait.
Task RecordEveryFrame(std::string name, Lines* journal) {
    // The loop has no exit, so such a task ends only when it is destroyed from outside, for
    // example with its host.
    while (true) {
        co_await NextFrame{};
        journal->push_back(name);
    }
}

Task RecordEveryEndOfFrame(std::string name, Lines* journal) {
    while (true) {
        co_await EndOfFrame{};
        journal->push_back(name);
    }
}

Task HoldSentinel(int* destructions, Lines* journal) {
    // Lives in the coroutine frame across the wait, so its destructor runs both when the body
    // finishes and when a suspended task is thrown away.
    Sentinel sentinel{destructions};
    co_await NextFrame{};
    journal->push_back("resumed");
}

Task ThrowAfterAFrame(Lines* journal) {
    co_await NextFrame{};
    journal->push_back("throwing");
    throw std::runtime_error("boom");
}

Task ThrowAtOnce() {
    throw std::runtime_error("at once");
    // Never reached, but it makes the function a coroutine. Without it the throw would leave the
    // plain call in the test before StartTask was entered.
    co_return;
}

class TaskTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the runner exists before the host is created in
    // its world. The journal comes first and is destroyed last, which keeps it valid for tasks
    // still waiting when the runner goes.
    TaskTest() : host(GameObject::Create("host")->AddComponent<Component>()) {}

    Lines journal;
    Runner runner;
    Component* host;
};

TEST_F(TaskTest, RunsSynchronouslyUpToItsFirstWait) {
    host->StartTask(WaitNextFrame(&journal));

    // StartTask has already run the body to its first co_await by the time it returns, so "before"
    // is there without a frame.
    EXPECT_EQ(journal, Lines{"before"});
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 1u);

    runner.Frame(0.02f);

    EXPECT_EQ(journal, (Lines{"before", "after"}));
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 0u);
}

TEST_F(TaskTest, TaskThatNeverWaitsIsNotKept) {
    host->StartTask([](Lines* lines) -> Task {
        lines->push_back("done");
        co_return;
    }(&journal));

    EXPECT_EQ(journal, Lines{"done"});
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 0u);
}

TEST_F(TaskTest, NextFrameResumesInTheNextFramesTaskStage) {
    uint64_t resumedFrame = 0;
    // The task starts in the Update of frame 2, ahead of that frame's Tasks stage, yet must not
    // resume there. The Tasks hook runs after the stage's own work, so it still sees 0 in frame 2
    // and sees 3 in frame 3.
    runner.AddStageHook(FrameStage::Update, [&] {
        if (Time::GetFrameCount() == 2) host->StartTask(RecordFrameAfterNextFrame(&resumedFrame));
    });
    Lines stagesAtResume;
    runner.AddStageHook(FrameStage::Tasks, [&] { stagesAtResume.push_back(std::to_string(resumedFrame)); });

    runner.RunFrames(4, 0.02f);

    EXPECT_EQ(resumedFrame, 3u);
    EXPECT_EQ(stagesAtResume, (Lines{"0", "0", "3", "3"}));
}

TEST(SecondsTest, ResumeOnTheFirstFrameWhoseTimePassesTheMark) {
    struct SecondsCase {
        float frameDelta;
        float seconds;
        uint64_t expectedFrame;
    };
    // The wait ends on the first frame whose summed time reaches the mark: 0.03 s frames give
    // 0.03, then 0.06, so 0.04 s ends on frame 2. Zero seconds still waits for frame 1.
    const std::vector<SecondsCase> cases = {
        {0.02f, 0.04f, 2}, {0.01f, 0.04f, 4}, {0.03f, 0.04f, 2}, {0.1f, 0.04f, 1},
        {1.5f, 0.04f, 1},  {0.5f, 1.2f, 3},   {0.02f, 0.0f, 1},  {2.0f, 3.0f, 2},
    };
    for (const SecondsCase& c : cases) {
        Runner runner;
        Component* host = GameObject::Create("host")->AddComponent<Component>();
        uint64_t resumedFrame = 0;
        host->StartTask(RecordFrameAfterSeconds(c.seconds, &resumedFrame));

        // Two frames beyond the expected one let a late resume show its real number instead of 0.
        runner.RunFrames(static_cast<int>(c.expectedFrame) + 2, c.frameDelta);

        EXPECT_EQ(resumedFrame, c.expectedFrame) << c.seconds << " s in frames of " << c.frameDelta;
    }
}

TEST_F(TaskTest, SecondsCountFromTheFrameTheWaitBegan) {
    runner.RunFrames(5, 0.02f);
    uint64_t resumedFrame = 0;
    // The wait begins at 0.10 s, so its mark is 0.15 s. Frames 6 and 7 reach 0.12 and 0.14, and
    // frame 8 passes it with 0.16.
    host->StartTask(RecordFrameAfterSeconds(0.05f, &resumedFrame));

    runner.RunFrames(2, 0.02f);
    EXPECT_EQ(resumedFrame, 0u);

    runner.Frame(0.02f);
    EXPECT_EQ(resumedFrame, 8u);
}

TEST_F(TaskTest, UntilResumesOnceItsConditionHolds) {
    bool flag = false;
    uint64_t resumedFrame = 0;
    host->StartTask(WaitUntil(&flag, &resumedFrame));

    runner.RunFrames(3, 0.02f);
    EXPECT_EQ(resumedFrame, 0u);

    flag = true;
    runner.Frame(0.02f);
    EXPECT_EQ(resumedFrame, 4u);
}

TEST_F(TaskTest, UntilAlreadyTrueDoesNotWait) {
    bool flag = true;
    // Starts at 99 so that the 0 written before any frame has run proves the task went straight
    // through.
    uint64_t resumedFrame = 99;
    host->StartTask(WaitUntil(&flag, &resumedFrame));

    EXPECT_EQ(resumedFrame, 0u);
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 0u);
}

TEST_F(TaskTest, UntilWithACapturingConditionCanBeAwaitedInALoop) {
    auto flag = std::make_shared<bool>(false);
    int raises = 0;
    host->StartTask(CountRaises(flag, &raises));
    // The flag is raised on passes 0, 2 and 4 and the task lowers it each time, which gives three
    // raises.
    for (int frame = 0; frame < 6; ++frame) {
        *flag = frame % 2 == 0;
        runner.RunFrames(1, 1.0f / 60);
    }
    EXPECT_EQ(raises, 3);
    flag.reset();
    runner.RunFrames(2, 1.0f / 60);
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 0u);
}

TEST_F(TaskTest, AwaitingAnOperationResumesInTheFrameItCompletes) {
    ManualOperation operation;
    uint64_t resumedFrame = 0;
    host->StartTask(WaitOperation(&operation, &resumedFrame));
    runner.AddStageHook(FrameStage::Update, [&] {
        // Update comes before Tasks, so an operation finished here is noticed in the same frame 3.
        if (Time::GetFrameCount() == 3) operation.done = true;
    });

    runner.RunFrames(2, 0.02f);
    EXPECT_EQ(resumedFrame, 0u);

    runner.RunFrames(2, 0.02f);
    EXPECT_EQ(resumedFrame, 3u);
}

TEST_F(TaskTest, EndOfFrameResumesAtTheEndOfTheSameFrame) {
    uint64_t resumedFrame = 0;
    runner.AddStageHook(FrameStage::Update, [&] {
        if (Time::GetFrameCount() == 2) host->StartTask(RecordFrameAfterEndOfFrame(&resumedFrame, &journal));
    });
    runner.AddStageHook(FrameStage::Render, [&] { journal.push_back("render"); });

    runner.RunFrames(3, 0.02f);

    EXPECT_EQ(resumedFrame, 2u);
    // In frame 2 "render" comes before "resumed", which places the end-of-frame resume after the
    // Render stage.
    EXPECT_EQ(journal, (Lines{"render", "render", "resumed", "render"}));
}

TEST_F(TaskTest, TasksResumeInTheOrderTheyBeganToWait) {
    for (const char* name : {"A", "B", "C"}) host->StartTask(RecordEveryFrame(name, &journal));
    Component* otherHost = GameObject::Create("other")->AddComponent<Component>();
    otherHost->StartTask(RecordEveryFrame("D", &journal));

    runner.RunFrames(2, 0.02f);

    // Order follows the start of the wait, not the host: D has another host and still comes last
    // in both frames.
    EXPECT_EQ(journal, (Lines{"A", "B", "C", "D", "A", "B", "C", "D"}));
}

TEST_F(TaskTest, HostDestroyedAtOnceByAnotherTaskMidStepStillResumesEachTaskOnce) {
    Component* victimHost = GameObject::Create("victim")->AddComponent<Component>();
    host->StartTask(RecordEveryEndOfFrame("A", &journal));
    // The lambda takes its data as parameters, not captures. Captures would live in the closure, a
    // temporary that is gone before the task resumes, while parameters are kept in the coroutine
    // frame.
    host->StartTask([](Component* victim, Lines* lines) -> Task {
        co_await EndOfFrame{};
        lines->push_back("B");
        DestroyImmediate(victim->GetGameObject());
        while (true) co_await EndOfFrame{};
    }(victimHost, &journal));
    victimHost->StartTask(RecordEveryEndOfFrame("C", &journal));

    runner.RunFrames(2, 0.02f);

    // B destroys C's host while the end-of-frame step is under way. C, next in line, must not run,
    // and A must not run twice in frame 1. In frame 2 only A writes, since B now loops silently.
    EXPECT_EQ(journal, (Lines{"A", "B", "A"}));
}

TEST_F(TaskTest, TaskEndsSilentlyWhenItsHostGoes) {
    struct HostCase {
        const char* name;
        std::function<void(Component* host)> destroy;
    };
    const std::vector<HostCase> cases = {
        {"component", [](Component* h) { Destroy(h); }},
        {"object", [](Component* h) { Destroy(h->GetGameObject()); }},
        {"parent object", [](Component* h) { Destroy(h->GetTransform()->GetParent()->GetGameObject()); }},
        {"component at once", [](Component* h) { DestroyImmediate(h); }},
        {"object at once", [](Component* h) { DestroyImmediate(h->GetGameObject()); }},
    };
    for (const HostCase& c : cases) {
        journal.clear();
        Ref<GameObject> parent(GameObject::Create("parent"));
        Component* doomedHost = GameObject::Create("host", parent->GetTransform())->AddComponent<Component>();
        int destructions = 0;
        doomedHost->StartTask(HoldSentinel(&destructions, &journal));
        // Hooks stay on the shared runner for later cases, so each one tests its Ref, which is
        // empty once its host is gone. Input comes before Tasks, so even a deferred destroy must
        // stop the resume due in this same frame.
        runner.AddStageHook(FrameStage::Input, [&c, doomed = Ref<Component>(doomedHost)] {
            if (doomed) c.destroy(doomed.Get());
        });

        runner.Frame(0.02f);

        EXPECT_TRUE(journal.empty()) << c.name;
        EXPECT_EQ(destructions, 1) << c.name;
        EXPECT_EQ(runner.GetWorld().Tasks().Count(), 0u) << c.name;
        // The parent is already gone in the case that destroys it, and survives in the others.
        if (parent) DestroyImmediate(parent.Get());
    }
}

TEST_F(TaskTest, ExceptionEndsOnlyThatTask) {
    LogCapture log;
    host->StartTask(ThrowAfterAFrame(&journal));
    host->StartTask(RecordEveryFrame("other", &journal));

    runner.RunFrames(2, 0.02f);

    // The task that throws resumes first, so "other" in the same frame shows that the step carried
    // on past the exception.
    EXPECT_EQ(journal, (Lines{"throwing", "other", "other"}));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 1u);
}

TEST_F(TaskTest, ExceptionBeforeTheFirstWaitIsLoggedToo) {
    LogCapture log;

    // The exception must not escape from StartTask or from the frame, as either would fail the
    // test.
    host->StartTask(ThrowAtOnce());
    runner.Frame(0.02f);

    EXPECT_TRUE(log.Contains("at once"));
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 0u);
}

Task InnerSteps(Lines* journal) {
    journal->push_back("inner start");
    co_await NextFrame{};
    journal->push_back("inner after frame");
    co_await EndOfFrame{};
    journal->push_back("inner end");
}

Task OuterAwaitingInner(Lines* journal, int* destructions) {
    Sentinel sentinel{destructions};
    journal->push_back("outer start");
    // The inner task runs at once up to its own first wait, and the outer one continues in the
    // very step in which the inner one ends.
    co_await InnerSteps(journal);
    journal->push_back("outer resumed");
    co_await InnerSteps(journal);
    journal->push_back("outer end");
}

TEST_F(TaskTest, AwaitingATaskRunsItToItsEndFirst) {
    int destructions = 0;
    host->StartTask(OuterAwaitingInner(&journal, &destructions));
    EXPECT_EQ(journal, (Lines{"outer start", "inner start"}));

    runner.Frame(0.02f);
    // One frame covers both inner waits: NextFrame ends in the Tasks stage and EndOfFrame later in
    // the same frame. The outer task then goes on and starts the second inner run, whose first
    // wait ends in the next frame.
    EXPECT_EQ(journal,
              (Lines{"outer start", "inner start", "inner after frame", "inner end", "outer resumed", "inner start"}));

    runner.Frame(0.02f);
    EXPECT_EQ(journal.back(), "outer end");
    EXPECT_EQ(destructions, 1);
    EXPECT_EQ(runner.GetWorld().Tasks().Count(), 0u);
}

TEST_F(TaskTest, AwaitedTaskEndsWithItsHost) {
    int destructions = 0;
    host->StartTask(OuterAwaitingInner(&journal, &destructions));
    Destroy(host->GetGameObject());
    runner.RunFrames(3, 0.02f);
    EXPECT_EQ(journal, (Lines{"outer start", "inner start"}));
    // The outer task was suspended on the inner one, and its locals are still destroyed exactly
    // once.
    EXPECT_EQ(destructions, 1);
}

}  // namespace
}  // namespace Engine
