/*
 * Checks that Trace writes to the engine log only while the showLog switch is on, and with the
 * right level and context name.
 */
#include "game/core/Trace.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"

namespace {

class TraceTest : public TestSupport::GameTest {
protected:
    // The switch is static, so it is turned off after each test, even a failed one, for the next
    // to start silent.
    ~TraceTest() override { BasicScript::ClientConfig::showLog = false; }
};

TEST_F(TraceTest, PrintsNothingWhileTheLogSwitchIsOff) {
    Engine::LogCapture log;
    Trace::Log("hidden");
    Trace::LogWarning(42);
    Trace::LogError("hidden too");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TraceTest, WritesEachLevelWithItsContextWhenSwitchedOn) {
    BasicScript::ClientConfig::showLog = true;
    Engine::LogCapture log;
    Engine::GameObject* context = Engine::GameObject::Create("Lamp");
    Trace::Log("shown");
    Trace::LogWarning(42, context);
    Trace::LogError("broken");
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[1].level, Engine::LogLevel::Warning);
    // The context object's name follows the message in parentheses.
    EXPECT_EQ(log.Entries()[1].message, "42 (Lamp)");
    EXPECT_EQ(log.Entries()[2].level, Engine::LogLevel::Error);
}

}  // namespace
