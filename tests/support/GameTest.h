#pragma once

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
    Engine::Runner& Runner() { return *runner; }
    void Frames(int count, float frameDelta = 1.0f / 60) { runner->RunFrames(count, frameDelta); }

    TempFolder writable;
    TempFolder readOnly;

private:
    std::unique_ptr<Engine::Runner> runner;
};

}  // namespace TestSupport
