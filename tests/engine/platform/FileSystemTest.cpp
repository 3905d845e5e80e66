/*
 * Exercises atomic writes, atomic copies, reads and folder operations on real files in a temporary
 * folder. Failures are provoked in two ways: by the operating system, through bad paths and a
 * lowered file size limit, and by a fault armed for one coming write. The usual pattern is to
 * write known files, list the folder, run the operation, then compare contents and listing, so a
 * damaged old file or a forgotten temporary both show up. The WriteAtomic and TryWriteAtomic forms
 * differ in reporting: the first logs a failure, the second returns its text and logs nothing.
 */
#include "engine/platform/FileSystem.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Lowers the file size limit so that writing past it fails, which works even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Going past the limit raises SIGXFSZ, which kills the process by default. With the signal
        // ignored, the write call fails with an error instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged
        // process can raise the soft one again in the destructor.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the signal stays ignored for as long as the low limit
        // holds.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the saved limit and handler a second time, at the wrong moment.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// Goes through subfolders too and lists folders as well as files, so a stray temporary at any
// depth changes the result. A set is used because directory iteration has no fixed order.
std::set<std::string> EntriesOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.insert(std::filesystem::relative(entry.path(), folder).string());
    }
    return names;
}

class FileSystemTest : public ::testing::Test {
protected:
    void WriteOld(const std::string& name, const std::string& text) {
        // A failed ASSERT_TRUE returns from this helper only; the calling test is marked as failed
        // but goes on.
        ASSERT_TRUE(FileSystem::WriteAtomic(folder.File(name), text));
    }

    TestSupport::TempFolder folder;
};

TEST_F(FileSystemTest, WriteAtomicCreatesOrReplacesTheFile) {
    struct WriteCase {
        const char* name;
        // No value means that no file exists beforehand, which is not the same as an empty one.
        std::optional<std::string> old;
        Bytes bytes;
    };
    const std::vector<WriteCase> cases = {
        {"new file", std::nullopt, {'h', 'i'}},
        {"new empty file", std::nullopt, {}},
        {"replace with shorter", std::string(100, 'x'), {'a', 'b', 'c'}},
        {"replace with longer", std::string("ab"), Bytes(5000, 0x5a)},
        {"binary with zeros", std::string("old"), {0, 1, 0, 255, 0}},
    };
    for (const WriteCase& c : cases) {
        std::string path = folder.File("target.bin");
        // Clears the previous case's file. The result is ignored because in the first case there
        // is nothing to remove.
        FileSystem::Remove(path);
        if (c.old) WriteOld("target.bin", *c.old);

        ASSERT_TRUE(FileSystem::WriteAtomic(path, c.bytes)) << c.name;

        EXPECT_EQ(FileSystem::ReadAll(path), c.bytes) << c.name;
        // The target must be the only entry, so a temporary left by a successful write fails here.
        EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"target.bin"}) << c.name;
    }
}

TEST_F(FileSystemTest, WriteAtomicOfTextReadsBackAsText) {
    std::string path = folder.File("note.txt");

    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string("line one\nline two\n")));

    EXPECT_EQ(FileSystem::ReadText(path), "line one\nline two\n");
}

TEST_F(FileSystemTest, FailedWriteReturnsFalseAndLeavesEverythingAsItWas) {
    struct FailCase {
        const char* name;
        std::string target;
        // A function rather than plain data, so that the last case can keep the size limit in
        // force for its write alone.
        std::function<bool(const std::string& target)> write;
    };
    const Bytes big(4096, 'n');
    const std::vector<FailCase> cases = {
        {"folder does not exist", folder.File("missing/file.bin"),
         [&big](const std::string& target) { return FileSystem::WriteAtomic(target, big); }},
        {"parent is a file", folder.File("old.txt/file.bin"),
         [&big](const std::string& target) { return FileSystem::WriteAtomic(target, big); }},
        {"target is a folder", folder.File("box"),
         [&big](const std::string& target) { return FileSystem::WriteAtomic(target, big); }},
        {"write runs out of room", folder.File("old.txt"),
         [&big](const std::string& target) {
             // The write of 4096 bytes can't fit in 64. The limit is lifted when the lambda
             // returns, before the checks and before the next case writes its files.
             FileSizeLimit limit(64);
             return FileSystem::WriteAtomic(target, big);
         }},
    };
    for (const FailCase& c : cases) {
        // The starting files are written again for each case, before the listing is taken, so one
        // failing case doesn't disturb the next.
        WriteOld("old.txt", "old bytes \x01\x02");
        std::filesystem::create_directories(folder.Path() / "box");
        WriteOld("box/inside.txt", "inside");
        std::set<std::string> before = EntriesOf(folder.Path());
        // Created after the setup, so the entries come from the write under test.
        LogCapture log;

        EXPECT_FALSE(c.write(c.target)) << c.name;

        EXPECT_FALSE(log.Entries().empty()) << c.name;
        EXPECT_EQ(FileSystem::ReadText(folder.File("old.txt")), "old bytes \x01\x02") << c.name;
        EXPECT_EQ(FileSystem::ReadText(folder.File("box/inside.txt")), "inside") << c.name;
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "box")) << c.name;
        EXPECT_EQ(EntriesOf(folder.Path()), before) << c.name;
    }
}

TEST_F(FileSystemTest, InjectedFailureAtEachStepKeepsTheOldFileAndHoldsForOneWriteOnly) {
    for (FileSystem::WriteStep step :
         {FileSystem::WriteStep::Write, FileSystem::WriteStep::Flush, FileSystem::WriteStep::Rename}) {
        const int name = static_cast<int>(step);
        WriteOld("old.txt", "old bytes");
        LogCapture log;

        FileSystem::FailNextWriteAt(step);
        // The failure comes back as text and nothing is logged, which leaves reporting to the
        // caller.
        std::optional<std::string> failure = FileSystem::TryWriteAtomic(folder.File("old.txt"), Bytes(4096, 'n'));
        ASSERT_TRUE(failure.has_value()) << name;
        EXPECT_FALSE(failure->empty()) << name;
        EXPECT_TRUE(log.Entries().empty()) << name;
        // The first write used up the armed failure, so it is armed again for WriteAtomic, which
        // must log exactly one entry.
        FileSystem::FailNextWriteAt(step);
        EXPECT_FALSE(FileSystem::WriteAtomic(folder.File("old.txt"), Bytes(4096, 'n'))) << name;
        EXPECT_EQ(log.Entries().size(), 1u) << name;

        EXPECT_EQ(FileSystem::ReadText(folder.File("old.txt")), "old bytes") << name;
        EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"old.txt"}) << name;
        // Nothing is armed now, so this write has to succeed; it would fail if the fault outlasted
        // one write.
        EXPECT_TRUE(FileSystem::WriteAtomic(folder.File("old.txt"), std::string("new"))) << name;
        EXPECT_EQ(FileSystem::ReadText(folder.File("old.txt")), "new") << name;
    }
}

TEST_F(FileSystemTest, OnlyTheNamesAtomicWritesGiveTheirTemporariesCountAsTemporaries) {
    struct NameCase {
        const char* name;
        bool temporary;
    };
    // A temporary's name has something before ".tmp-" and exactly six ASCII letters or digits
    // after it, to the end of the name. Five or seven characters, an underscore, a dot or an upper
    // case ".TMP-" all rule it out.
    const std::vector<NameCase> cases = {
        {"archive_1.0.tmp-Ab3xQ9", true},
        {"preferences.json.tmp-000000", true},
        {"a.tmp-zzzzzz", true},
        {"archive_1.0", false},
        {"archive_1.0.tmp-Ab3xQ", false},
        {"archive_1.0.tmp-Ab3xQ9z", false},
        {".tmp-Ab3xQ9", false},
        {"archive_1.0.tmp-Ab_xQ9", false},
        {"archive_1.0.tmp-Ab3xQ.", false},
        {"archive_1.0.TMP-Ab3xQ9", false},
        {"archive_1.0.tmpAb3xQ9x", false},
        {"archive_1.0.bak", false},
        {"", false},
    };
    for (const NameCase& c : cases) EXPECT_EQ(FileSystem::IsWriteTemporary(c.name), c.temporary) << c.name;
}

// The child is killed by the file size limit half-way through its write, as a power cut or a kill would stop it.
TEST_F(FileSystemTest, StartingOverRemovesTheTemporaryAKilledWriteLeftAndNothingElse) {
    WriteOld("archive_1.0", "the player's world");
    // Has the marker but only three characters after it, so it must survive the cleanup.
    WriteOld("notes.tmp-abc", "not a temporary");
    // A folder whose name fits the pattern must stay, and so must the file inside it, whose name
    // fits too: the cleanup removes files directly in the given folder only.
    std::filesystem::create_directories(folder.Path() / "box.tmp-abcdef");
    WriteOld("box.tmp-abcdef/inner.tmp-abcdef", "below the folder");
    TestSupport::TempFolder elsewhere;
    // A symbolic link with a fitting name has to stay as well. This test never creates the file it
    // points to.
    std::filesystem::create_symlink(elsewhere.File("target"), folder.Path() / "link.tmp-abcdef");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ also dumps core; a zero limit prevents the core file.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        // Resource limits belong to a process, so lowering them in the child leaves the test's own
        // writes unaffected.
        rlimit small{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // An ignored signal stays ignored across fork, and the write would then fail and clean up
        // instead of being killed half-way.
        std::signal(SIGXFSZ, SIG_DFL);
        // This should not return. If it does, _exit ends the child without running destructors,
        // which would otherwise act on the parent's temporary folders, and the status check in the
        // parent fails.
        FileSystem::WriteAtomic(folder.File("archive_1.0"), Bytes(4096, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the size limit killed the child; WTERMSIG has a meaning only when WIFSIGNALED
    // is true.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    std::set<std::string> before = EntriesOf(folder.Path());
    std::vector<std::string> leftovers;
    for (const std::string& name : before) {
        if (name.starts_with("archive_1.0.tmp-")) leftovers.push_back(name);
    }
    // Exactly one leftover is required, both as proof that the write was cut off after creating
    // its file and because leftovers[0] is used below.
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_TRUE(FileSystem::IsWriteTemporary(leftovers[0]));

    EXPECT_EQ(FileSystem::RemoveWriteTemporaries(folder.Path().string()), 1);

    // Takes the one expected removal out of the old listing, so the comparison shows anything else
    // that vanished or appeared.
    before.erase(leftovers[0]);
    EXPECT_EQ(EntriesOf(folder.Path()), before);
    EXPECT_EQ(FileSystem::ReadText(folder.File("archive_1.0")), "the player's world");
    // A folder that doesn't exist counts as nothing removed, not as an error.
    EXPECT_EQ(FileSystem::RemoveWriteTemporaries(folder.File("missing")), 0);
}

// Whether the file system makes the hard link or the copy is written instead.
class FileSystemCopyTest : public FileSystemTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FileSystemCopyTest, CopyAtomicMakesACompleteTargetThatOutlivesALaterReplace) {
    const bool linked = GetParam();
    for (const bool targetExists : {false, true}) {
        // Starts both rounds without a target; only the second then writes an older one to be
        // replaced.
        FileSystem::Remove(folder.File("copy.txt"));
        WriteOld("file.txt", "first");
        if (targetExists) WriteOld("copy.txt", "older");

        // A failed link is not an error for the caller: the copy falls back to writing the bytes
        // and still reports success.
        if (!linked) FileSystem::FailNextWriteAt(FileSystem::WriteStep::Link);
        EXPECT_EQ(FileSystem::TryCopyAtomic(folder.File("file.txt"), folder.File("copy.txt")), std::nullopt);
        EXPECT_EQ(FileSystem::ReadText(folder.File("copy.txt")), "first") << targetExists;
        // True only when both names lead to the same file on disk, so it tells a hard link from a
        // written copy. It has to come before the second copy, for which no link failure is armed.
        EXPECT_EQ(std::filesystem::equivalent(folder.File("file.txt"), folder.File("copy.txt")), linked);
        // Copies again over a target that may already be the same file. Under POSIX, renaming one
        // name onto another of the same file does nothing and keeps both, so a temporary link
        // could stay behind; the listing at the end checks that none does.
        EXPECT_EQ(FileSystem::TryCopyAtomic(folder.File("file.txt"), folder.File("copy.txt")), std::nullopt);
        // An atomic write puts a new file under the name, so a linked copy keeps the old one with
        // "first". Writing in place would change both names.
        WriteOld("file.txt", "second");

        EXPECT_EQ(FileSystem::ReadText(folder.File("copy.txt")), "first") << targetExists;
        EXPECT_EQ(FileSystem::ReadText(folder.File("file.txt")), "second") << targetExists;
        EXPECT_EQ(EntriesOf(folder.Path()), (std::set<std::string>{"copy.txt", "file.txt"})) << targetExists;
    }
}

INSTANTIATE_TEST_SUITE_P(LinkOrBytes, FileSystemCopyTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Linked" : "Written"; });

TEST_F(FileSystemTest, FailedCopyAtomicSaysWhyAndLeavesEverythingAsItWas) {
    struct FailCase {
        const char* name;
        std::string existing;
        std::string target;
    };
    const std::vector<FailCase> cases = {
        {"nothing to copy", folder.File("missing.txt"), folder.File("copy.txt")},
        {"target is a folder", folder.File("old.txt"), folder.File("box")},
        {"target folder missing", folder.File("old.txt"), folder.File("missing/copy.txt")},
    };
    WriteOld("old.txt", "old bytes");
    WriteOld("copy.txt", "copy bytes");
    std::filesystem::create_directories(folder.Path() / "box");
    WriteOld("box/inside.txt", "inside");
    // One listing serves all cases, since no failed copy may change the folder.
    const std::set<std::string> before = EntriesOf(folder.Path());
    for (const FailCase& c : cases) {
        LogCapture log;

        std::optional<std::string> failure = FileSystem::TryCopyAtomic(c.existing, c.target);

        ASSERT_TRUE(failure.has_value()) << c.name;
        // The text has to name the target, even when it is the source that is missing.
        EXPECT_NE(failure->find(c.target), std::string::npos) << c.name;
        EXPECT_TRUE(log.Entries().empty()) << c.name;
        EXPECT_EQ(FileSystem::ReadText(folder.File("old.txt")), "old bytes") << c.name;
        EXPECT_EQ(FileSystem::ReadText(folder.File("copy.txt")), "copy bytes") << c.name;
        EXPECT_EQ(EntriesOf(folder.Path()), before) << c.name;
    }
}

TEST_F(FileSystemTest, ReadingWhatIsNotAFileGivesNothing) {
    std::filesystem::create_directories(folder.Path() / "box");

    // A folder opened as a file must give no value, just like a path that doesn't exist.
    for (const std::string& path : {folder.File("missing.bin"), folder.File("box"), folder.File("missing/x.bin")}) {
        EXPECT_EQ(FileSystem::ReadAll(path), std::nullopt) << path;
        EXPECT_EQ(FileSystem::ReadText(path), std::nullopt) << path;
    }
}

TEST_F(FileSystemTest, EmptyFileReadsAsEmptyNotMissing) {
    WriteOld("empty.txt", "");

    // An optional without a value never equals Bytes{}, so this also proves that the file was
    // found.
    EXPECT_EQ(FileSystem::ReadAll(folder.File("empty.txt")), Bytes{});
}

TEST_F(FileSystemTest, ExistsRemoveAndCreateDirectories) {
    std::string nested = folder.File("a/b/c");

    EXPECT_TRUE(FileSystem::CreateDirectories(nested));
    EXPECT_TRUE(FileSystem::Exists(nested));
    // Succeeds again on folders that already exist, so callers need not check first.
    EXPECT_TRUE(FileSystem::CreateDirectories(nested));

    WriteOld("file.txt", "x");
    EXPECT_TRUE(FileSystem::Remove(folder.File("file.txt")));
    EXPECT_FALSE(FileSystem::Exists(folder.File("file.txt")));
    // The second removal finds nothing and reports false.
    EXPECT_FALSE(FileSystem::Remove(folder.File("file.txt")));

    WriteOld("plain.txt", "x");
    // plain.txt is a regular file, so no folder can be made below it.
    EXPECT_FALSE(FileSystem::CreateDirectories(folder.File("plain.txt/deeper")));
}

}  // namespace
}  // namespace Engine
