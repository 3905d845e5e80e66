#include "engine/runner/Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

const char* StageName(FrameStage stage) {
    switch (stage) {
        case FrameStage::Clock:
            return "Clock";
        case FrameStage::FixedStep:
            return "FixedStep";
        case FrameStage::Contacts:
            return "Contacts";
        case FrameStage::Input:
            return "Input";
        case FrameStage::UiPointer:
            return "UiPointer";
        case FrameStage::Update:
            return "Update";
        case FrameStage::Tweens:
            return "Tweens";
        case FrameStage::Tasks:
            return "Tasks";
        case FrameStage::Late:
            return "Late";
        case FrameStage::Audio:
            return "Audio";
        case FrameStage::Destroys:
            return "Destroys";
        case FrameStage::Render:
            return "Render";
        case FrameStage::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

class Recorder : public Component {
public:
    explicit Recorder(Lines* journal) : journal(journal) {}

    void FixedTick() override { journal->push_back("FixedTick"); }
    void Tick() override { journal->push_back("Tick"); }
    void LateTick() override { journal->push_back("LateTick"); }
    void OnFocusChanged(bool focused) override { focusChanges.push_back(focused); }

    std::vector<bool> focusChanges;

private:
    Lines* journal;
};

Task RecordEveryNextFrame(Lines* journal) {
    while (true) {
        co_await NextFrame{};
        journal->push_back("task:NextFrame");
    }
}

Task RecordEveryEndOfFrame(Lines* journal) {
    while (true) {
        co_await EndOfFrame{};
        journal->push_back("task:EndOfFrame");
    }
}

class FrameOrderTest : public ::testing::Test {
protected:
    FrameOrderTest() {
        recorder = GameObject::Create("recorder")->AddComponent<Recorder>(&journal);
        // A zero frame starts the recorder without running a fixed step.
        runner.Frame(0.0f);
        journal.clear();
    }

    Lines journal;
    Runner runner;
    Recorder* recorder = nullptr;
};

TEST_F(FrameOrderTest, OneFrameRunsTheStagesInTheWrittenOrder) {
    for (int stage = 0; stage < FRAME_STAGE_COUNT; ++stage) {
        runner.AddStageHook(static_cast<FrameStage>(stage),
                            [this, stage] { journal.push_back(StageName(static_cast<FrameStage>(stage))); });
    }
    recorder->StartTask(RecordEveryNextFrame(&journal));
    recorder->StartTask(RecordEveryEndOfFrame(&journal));
    runner.Frame(0.0f);
    journal.clear();

    runner.Frame(Time::FIXED_DELTA_TIME);

    const Lines expected = {
        "Clock", "FixedTick", "FixedStep", "Contacts",       "Input",           "UiPointer",
        "Tick",  "Update",    "Tweens",    "task:NextFrame", "Tasks",           "LateTick",
        "Late",  "Audio",     "Destroys",  "Render",         "task:EndOfFrame", "EndOfFrame",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(FrameOrderTest, ClockAdvancesBeforeTheFrameRuns) {
    float timeSeen = -1;
    uint64_t frameSeen = 0;
    runner.AddStageHook(FrameStage::Clock, [&] {
        timeSeen = Time::GetTime();
        frameSeen = Time::GetFrameCount();
    });

    runner.Frame(0.25f, 0.5f);

    EXPECT_FLOAT_EQ(timeSeen, 0.25f);
    EXPECT_EQ(frameSeen, 2u);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::GetRealtimeSinceStartup(), 0.5f);
}

TEST(FixedStepTest, FixedStepsRunAsManyAsAreDue) {
    struct FixedCase {
        float frameDelta;
        std::vector<int> ticksPerFrame;
    };
    const std::vector<FixedCase> cases = {
        {0.02f, std::vector<int>(100, 1)}, {0.05f, {2, 3, 2, 3}}, {0.01f, {0, 1, 0, 1}},
        {1.0f / 60, {0, 1, 1, 1, 1, 1}},   {1.5f, {75, 75}},
    };
    for (const FixedCase& c : cases) {
        Runner runner;
        Lines journal;
        GameObject::Create("recorder")->AddComponent<Recorder>(&journal);
        int contactSteps = 0;
        runner.AddStageHook(FrameStage::Contacts, [&contactSteps] { ++contactSteps; });
        runner.Frame(0.0f);

        for (size_t frame = 0; frame < c.ticksPerFrame.size(); ++frame) {
            journal.clear();
            contactSteps = 0;
            runner.Frame(c.frameDelta);
            int ticks = static_cast<int>(std::count(journal.begin(), journal.end(), "FixedTick"));
            EXPECT_EQ(ticks, c.ticksPerFrame[frame]) << c.frameDelta << " s, frame " << frame;
            EXPECT_EQ(contactSteps, c.ticksPerFrame[frame]) << c.frameDelta << " s, frame " << frame;
        }
    }
}

TEST_F(FrameOrderTest, FocusChangeReachesComponents) {
    runner.SetFocus(false);
    EXPECT_FALSE(Application::IsFocused());
    runner.SetFocus(true);

    EXPECT_TRUE(Application::IsFocused());
    EXPECT_EQ(recorder->focusChanges, (std::vector<bool>{false, true}));
}

TEST_F(FrameOrderTest, RunForCoversAtLeastTheGivenTime) {
    runner.RunFor(0.1f, 0.03f);

    EXPECT_EQ(Time::GetFrameCount(), 5u);
    EXPECT_GE(Time::GetTime(), 0.1f - 1e-6f);
}

}  // namespace
}  // namespace Engine
