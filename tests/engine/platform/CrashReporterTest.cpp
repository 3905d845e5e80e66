#include "engine/platform/CrashReporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

volatile bool keepRecursing = true;

// Each frame keeps a buffer alive across the call, so the compiler can neither loop nor drop the frames.
int RecurseForever(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (!keepRecursing) return depth;
    return RecurseForever(depth + 1) + frame[0];
}

TEST(CrashReporterTest, StackOverflowInAChildProcessStillWritesTheCrashLog) {
    TestSupport::TempFolder folder;
    const std::string path = folder.File(CrashReporter::FILE_NAME);

    EXPECT_EXIT(
        {
            CrashReporter::Start("overflow-test", folder.Path().string() + "/");
            RecurseForever(0);
        },
        ::testing::KilledBySignal(SIGSEGV), "");

    const std::optional<std::string> log = FileSystem::ReadText(path);
    ASSERT_TRUE(log);
    const std::string header = "crash of application overflow-test: signal " + std::to_string(SIGSEGV) + "\n";
    EXPECT_EQ(log->rfind(header, 0), 0u) << *log;
    // The backtrace follows, one frame a line.
    EXPECT_NE(log->find("[0x", header.size()), std::string::npos) << *log;
}

}  // namespace
}  // namespace Engine
