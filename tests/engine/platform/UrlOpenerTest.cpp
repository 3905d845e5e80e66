/*
 * Checks that web addresses are handed to the external program named by the "urlOpener" setting,
 * that other addresses are refused, and that finished child processes are collected. A recording
 * program takes the place of the real one. It runs on its own, so the tests wait for its record
 * before they compare it.
 */
#include "engine/platform/UrlOpener.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// Child processes of this one in any state, zombies included, read from /proc.
int ChildProcesses() {
    int children = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Not every entry in /proc is a process, and a process can end during the loop. A file
        // that cannot be read gives empty text, which the check for ')' skips.
        std::ifstream file(entry.path() / "stat");
        std::stringstream text;
        text << file.rdbuf();
        const std::string stat = text.str();
        // The program name stands in parentheses and may itself contain spaces or ')', so the
        // fields are read after the last one: "12 (a) b) S 7" gives state S and parent 7.
        const size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos) continue;
        std::istringstream fields(stat.substr(nameEnd + 1));
        char state = 0;
        pid_t parent = 0;
        fields >> state >> parent;
        if (parent == getpid()) ++children;
    }
    return children;
}

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        Settings::Clear();
        Settings::Set("urlOpener", opener.Path());
    }
    ~UrlOpenerTest() override { Settings::Clear(); }

    TestSupport::RecordingOpener opener;
    TestSupport::TempFolder folder;
};

TEST_F(UrlOpenerTest, AddressReachesTheOpenerUnchanged) {
    const std::string marker = folder.File("shell-ran");
    // The second address is full of shell syntax. If a shell ever interpreted it, touch would
    // create the marker file, whose absence is checked at the end.
    const std::vector<std::string> urls = {"https://example.com/app?id=1&ref=promo",
                                           "http://example.com/$(touch " + marker + ");'q' \"r\" `id` |x",
                                           "HTTPS://EXAMPLE.COM/Path with spaces"};
    for (size_t i = 0; i < urls.size(); ++i) {
        ASSERT_TRUE(UrlOpener::Open(urls[i])) << urls[i];
        // One at a time, so the lines keep the order of the calls.
        ASSERT_TRUE(opener.WaitForOpened(i + 1)) << urls[i];
    }
    EXPECT_EQ(opener.Opened(), urls);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerTest, AddressOutsideTheWebIsRefusedWithALine) {
    // The last three come close to a web address: a leading space, a leading dash, and a scheme
    // that merely begins with "http".
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.com/app",
                            " https://example.com", "-https://example.com", "httpx://example.com"}) {
        LogCapture log;
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
        EXPECT_TRUE(log.Contains("refused")) << url;
    }
    EXPECT_TRUE(UrlOpener::Open("https://example.com/after"));
    ASSERT_TRUE(opener.WaitForOpened(1));
    // The whole record is compared, so it must hold this address alone.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/after"});
}

TEST_F(UrlOpenerTest, MissingOpenerIsLoggedAsAFailure) {
    Settings::Set("urlOpener", folder.File("no-such-opener"));
    LogCapture log;
    // Open returns false here, so it has to learn that the program did not start before it
    // returns.
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("no-such-opener"));
}

TEST_F(UrlOpenerTest, FinishedOpenersAreReaped) {
    // The standard command "true" exits at once, and each finished child stays a zombie until its
    // parent collects it.
    Settings::Set("urlOpener", "true");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(UrlOpener::Open("https://example.com/" + std::to_string(i)));
    // Waits up to 1000 times 10 ms, about ten seconds. No further Open happens meanwhile, so the
    // children must be collected without one.
    for (int i = 0; i < 1000 && ChildProcesses() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ChildProcesses(), 0);
}

}  // namespace
}  // namespace Engine
