#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/runner/Runner.h"
#include "tests/support/TempFolder.h"

namespace TestSupport {

// A headless runner with its own data folders; every singleton and setting
// is dropped afterwards so each test starts fresh.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    void NewRunner(const Engine::RunnerOptions& options = {});
    // Ends the run as quitting the game does: the world, every singleton and the preferences
    // in memory go; the data folders and the settings stay for the next run.
    void EndRun();
    Engine::Runner& Runner() { return *runner; }
    void Frames(int count, float frameDelta = 1.0f / 60) { runner->RunFrames(count, frameDelta); }
    // Frames until the condition holds; false when it still does not after maxFrames.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 300, float frameDelta = 1.0f / 60);
    // Frames with a little real time before each, so a server on another thread can answer.
    void NetworkFrames(int count, std::chrono::milliseconds pause = std::chrono::milliseconds(5));
    bool NetworkFramesUntil(const std::function<bool()>& condition, int maxFrames = 1000,
                            std::chrono::milliseconds pause = std::chrono::milliseconds(5));

    TempFolder writable;
    TempFolder readOnly;

private:
    std::unique_ptr<Engine::Runner> runner;
};

}  // namespace TestSupport
