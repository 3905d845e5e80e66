#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/Compressor.h"
#include "game/managers/SaveManager.h"
#include "tests/support/GameTest.h"

using Game::Manager::SaveManager;
using Game::Utils::Compressor;

namespace {

constexpr int KILL_ROUNDS = 12;
// Per save: the backup's temporary name, its rename, the archive's temporary file, its writes
// and its rename; a kill after one to six of them lands anywhere in the save.
constexpr int MOST_CHANGES_BEFORE_THE_KILL = 6;
constexpr size_t TEXT_SIZE = 200 * 1024;

// Letters that barely compress, so each save writes a large file.
std::string NoisyText(uint32_t seed) {
    std::string text(TEXT_SIZE, ' ');
    for (char& letter : text) {
        seed = seed * 1664525u + 1013904223u;
        letter = static_cast<char>('a' + (seed >> 24) % 26);
    }
    return text;
}

class SaveManagerCrashTest : public TestSupport::GameTest {
protected:
    // Saves the two texts in turn until killed, telling the parent after every save.
    [[noreturn]] void SaveUntilKilled(int tickPipe) {
        for (int save = 0; save < 100000; ++save) {
            manager->SaveArchive(save % 2 == 0 ? first : second);
            char tick = 1;
            if (::write(tickPipe, &tick, 1) != 1) ::_exit(1);
        }
        ::_exit(0);
    }

    // Waits for a finished save, then for the given number of changes in the
    // data folder, so that a kill right after lands inside the next save.
    void WaitForAWrite(int tickPipe, int changes) {
        char tick;
        ASSERT_EQ(::read(tickPipe, &tick, 1), 1);
        DrainChanges();
        for (int i = 0; i < changes; ++i) {
            pollfd wait{watch, POLLIN, 0};
            ASSERT_EQ(::poll(&wait, 1, 5000), 1);
            DrainChanges();
        }
    }

    static void Kill(pid_t child) {
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    void DrainChanges() {
        alignas(inotify_event) char events[4096];
        while (::read(watch, events, sizeof events) > 0) {
        }
    }

    void SetUp() override {
        watch = ::inotify_init1(IN_NONBLOCK);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, writable.Path().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
    }

    void TearDown() override { ::close(watch); }

    int watch = -1;
    SaveManager* manager = SaveManager::Instance();
    const std::string first = NoisyText(1);
    const std::string second = NoisyText(2);
};

TEST_F(SaveManagerCrashTest, KilledSaveLeavesACompleteArchiveAndBackupOfTheOldOrTheNewText) {
    ASSERT_TRUE(manager->SaveArchive(first));
    ASSERT_TRUE(manager->SaveArchive(second));
    for (int round = 0; round < KILL_ROUNDS; ++round) {
        int ticks[2];
        ASSERT_EQ(::pipe(ticks), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ticks[0]);
            SaveUntilKilled(ticks[1]);
        }
        ::close(ticks[1]);

        WaitForAWrite(ticks[0], 1 + round % MOST_CHANGES_BEFORE_THE_KILL);
        Kill(child);
        ::close(ticks[0]);

        for (const auto& [name, bytes] :
             {std::pair{"archive", manager->LoadArchive()}, std::pair{"backup", manager->LoadBackup()}}) {
            ASSERT_TRUE(bytes.has_value()) << name << " " << round;
            std::optional<std::string> text = Compressor::UnCompress(*bytes);
            ASSERT_TRUE(text.has_value()) << name << " " << round;
            EXPECT_TRUE(*text == first || *text == second) << name << " " << round;
        }
    }
}

}  // namespace
