/*
 * Checks how SaveManager keeps the archive, its backup and an unreadable archive as files in the
 * writable folder, and its version and flags in Preferences. A save compresses the text, keeps the
 * archive it replaces as the backup and then puts the new one in place; the load calls return the
 * compressed bytes, which the fixture unpacks. Failures are injected by arming FileSystem for one
 * step of the next write, after the saves that set the scene. The tests compare the whole set of
 * file names in the folder, so a leftover temporary file fails them.
 */
#include "game/managers/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/Compressor.h"
#include "tests/support/GameTest.h"

using Engine::FileSystem;
using Engine::Preferences;
using Game::Manager::SaveManager;
using Game::Utils::Compressor;

namespace {

// Only the beginning of the logged message; the cause follows it, so the tests match it as a
// prefix.
const char* FAILURE_LINE = "保存数据时发生异常：";

// Lists one level only and does not descend into folders. The folder has to exist, otherwise the
// iterator throws.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

class SaveManagerTest : public TestSupport::GameTest {
protected:
    // The armed failure is static state shared by all tests. One that was never reached would
    // otherwise hit the first write of a later test.
    ~SaveManagerTest() override { FileSystem::FailNextWriteAt(std::nullopt); }

    std::string ArchivePath() const { return writable.File("archive_1.0"); }

    std::optional<std::string> LoadedText() { return Text(manager->LoadArchive()); }
    std::optional<std::string> BackupText() { return Text(manager->LoadBackup()); }

    // Keeps a missing file apart from an empty text: the first gives nullopt, the second an empty
    // string.
    static std::optional<std::string> Text(const std::optional<std::vector<uint8_t>>& bytes) {
        if (!bytes) return std::nullopt;
        return Compressor::UnCompress(*bytes);
    }

    SaveManager* manager = SaveManager::Instance();
};

TEST_F(SaveManagerTest, SavedArchiveIsTheGzipOfTheTextAndLoadsAsTheFileBytes) {
    const std::string text = "{\"scenes\":[{\"id\":1,\"name\":\"厨房\"}]}";

    ASSERT_TRUE(manager->SaveArchive(text));

    std::optional<std::vector<uint8_t>> bytes = manager->LoadArchive();
    ASSERT_TRUE(bytes.has_value());
    // LoadArchive hands out the file as it is, still compressed, so unpacking is left to the
    // caller.
    EXPECT_EQ(bytes, FileSystem::ReadAll(ArchivePath()));
    // Stops the test before the two bytes are indexed. They are the fixed mark that every gzip
    // stream starts with.
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ((*bytes)[0], 0x1f);
    EXPECT_EQ((*bytes)[1], 0x8b);
    EXPECT_EQ(Compressor::UnCompress(*bytes), text);
}

TEST_F(SaveManagerTest, SavingIntoAMissingDataFolderCreatesItFirst) {
    // Two levels are missing, so creating just the last folder would not be enough.
    const std::filesystem::path folder = writable.Path() / "not" / "yet";
    Engine::DataFolders::SetWritablePath(folder.string());

    ASSERT_TRUE(manager->SaveArchive("first"));

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Compressor::UnCompress(*FileSystem::ReadAll((folder / "archive_1.0").string())), "first");
}

TEST_F(SaveManagerTest, EachSaveReplacesTheArchiveWholeAndKeepsTheOneItReplacesAsTheBackup) {
    // Much longer than the texts that follow, so a save that overwrote the file in place would
    // leave a tail of old data behind.
    ASSERT_TRUE(manager->SaveArchive(std::string(10000, 'a')));
    EXPECT_EQ(NamesIn(writable.Path()), std::set<std::string>{"archive_1.0"});
    // The first save has nothing to replace and therefore makes no backup.
    EXPECT_EQ(manager->LoadBackup(), std::nullopt);

    for (const char* text : {"short", "shorter", ""}) {
        // Read before the save, as this is what the backup must hold afterwards. When "" is saved,
        // for example, the backup becomes "shorter".
        const std::optional<std::string> replaced = LoadedText();
        ASSERT_TRUE(manager->SaveArchive(text));

        EXPECT_EQ(LoadedText(), text);
        EXPECT_EQ(BackupText(), replaced);
        EXPECT_EQ(NamesIn(writable.Path()), (std::set<std::string>{"archive_1.0", "archive_1.0.bak"}));
    }
}

TEST_F(SaveManagerTest, ClearArchiveDeletesTheFileAndItsBackupAndToleratesNone) {
    EXPECT_EQ(manager->LoadArchive(), std::nullopt);
    // Clearing with no files present must pass quietly.
    manager->ClearArchive();
    EXPECT_EQ(manager->LoadArchive(), std::nullopt);

    ASSERT_TRUE(manager->SaveArchive("kept until cleared"));
    // A second save is needed for a backup to exist at all.
    ASSERT_TRUE(manager->SaveArchive("and its backup too"));
    manager->ClearArchive();

    EXPECT_FALSE(FileSystem::Exists(ArchivePath()));
    EXPECT_EQ(manager->LoadArchive(), std::nullopt);
    EXPECT_EQ(manager->LoadBackup(), std::nullopt);
    EXPECT_TRUE(NamesIn(writable.Path()).empty());
}

TEST_F(SaveManagerTest, EmptyArchiveTextStillMakesAFile) {
    ASSERT_TRUE(manager->SaveArchive(""));

    // Even an empty text yields a gzip stream with a header, so an empty archive can be told from
    // no archive.
    EXPECT_EQ(LoadedText(), "");
}

// Whichever step of the write fails, the archive is the previous one and the backup a complete
// copy of it; the next save goes on from there.
TEST_F(SaveManagerTest, RefusedSaveKeepsThePreviousArchiveWithItsBackupAndReportsTheFailure) {
    struct FailCase {
        const char* name;
        FileSystem::WriteStep step;
    };
    const std::vector<FailCase> cases = {
        {"write", FileSystem::WriteStep::Write},
        {"flush", FileSystem::WriteStep::Flush},
        {"rename", FileSystem::WriteStep::Rename},
    };
    for (const FailCase& c : cases) {
        // Two different saves, so that the backup holds "older archive" before the refused one.
        // Finding "previous archive" there afterwards shows that the backup is renewed before the
        // new archive is written.
        ASSERT_TRUE(manager->SaveArchive("older archive"));
        ASSERT_TRUE(manager->SaveArchive("previous archive"));
        const std::optional<std::vector<uint8_t>> previous = FileSystem::ReadAll(ArchivePath());
        // Armed only now, because the failure applies to the next write and the two saves above
        // would have used it up.
        FileSystem::FailNextWriteAt(c.step);
        Engine::LogCapture log;

        EXPECT_FALSE(manager->SaveArchive(std::string(50000, 'n'))) << c.name;

        EXPECT_EQ(FileSystem::ReadAll(ArchivePath()), previous) << c.name;
        EXPECT_EQ(BackupText(), "previous archive") << c.name;
        EXPECT_EQ(NamesIn(writable.Path()), (std::set<std::string>{"archive_1.0", "archive_1.0.bak"})) << c.name;
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error) << c.name;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(log.Entries()[0].message.rfind(FAILURE_LINE, 0), 0u) << c.name;
        EXPECT_GT(log.Entries()[0].message.size(), std::string(FAILURE_LINE).size()) << c.name;

        EXPECT_TRUE(manager->SaveArchive("after the failure")) << c.name;
        EXPECT_EQ(LoadedText(), "after the failure") << c.name;
        // The archive being replaced is still "previous archive", as the refused save never took
        // its place, so the backup text does not change.
        EXPECT_EQ(BackupText(), "previous archive") << c.name;
    }
}

TEST_F(SaveManagerTest, WhereNoHardLinkCanBeMadeTheBackupIsACopy) {
    ASSERT_TRUE(manager->SaveArchive("previous archive"));
    // Unlike the other steps, a failed link does not refuse the save: the backup is then made by
    // copying.
    FileSystem::FailNextWriteAt(FileSystem::WriteStep::Link);

    ASSERT_TRUE(manager->SaveArchive("new archive"));

    EXPECT_EQ(LoadedText(), "new archive");
    EXPECT_EQ(BackupText(), "previous archive");
    EXPECT_EQ(NamesIn(writable.Path()), (std::set<std::string>{"archive_1.0", "archive_1.0.bak"}));
}

TEST_F(SaveManagerTest, ABackupThatCannotBeMadeRefusesTheSaveAndLeavesTheArchive) {
    ASSERT_TRUE(manager->SaveArchive("previous archive"));
    // A folder that is not empty takes the backup's name, and a file cannot be renamed over it.
    std::filesystem::create_directories(writable.Path() / "archive_1.0.bak" / "in the way");
    Engine::LogCapture log;

    EXPECT_FALSE(manager->SaveArchive("never written"));

    EXPECT_EQ(LoadedText(), "previous archive");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message.rfind(FAILURE_LINE, 0), 0u);
    // The backup name in this set is the folder from above; nothing else was left behind.
    EXPECT_EQ(NamesIn(writable.Path()), (std::set<std::string>{"archive_1.0", "archive_1.0.bak"}));
}

TEST_F(SaveManagerTest, AnUnreadableArchiveIsKeptAsideAndTheBackupTakesItsPlace) {
    const std::vector<uint8_t> backup = Compressor::Compress("the backup");
    // The second round finds a file already kept aside and must replace it, so only the newest
    // unreadable archive remains.
    for (const std::string garbage : {"first garbage", "newer garbage"}) {
        ASSERT_TRUE(FileSystem::WriteAtomic(ArchivePath(), garbage));
        Engine::LogCapture log;

        manager->SetArchiveAside(backup);

        EXPECT_EQ(FileSystem::ReadText(writable.File("archive_1.0.unreadable")), garbage);
        // The backup goes in as the compressed bytes it was given, without being packed a second
        // time.
        EXPECT_EQ(manager->LoadArchive(), backup);
        EXPECT_TRUE(log.Contains("the unreadable archive is kept as " + writable.File("archive_1.0.unreadable")));
    }
    // No backup file appears, since the archives here were written directly and not through
    // SaveArchive.
    EXPECT_EQ(NamesIn(writable.Path()), (std::set<std::string>{"archive_1.0", "archive_1.0.unreadable"}));
}

TEST_F(SaveManagerTest, WithoutABackupTheUnreadableArchiveIsOnlyKeptAside) {
    ASSERT_TRUE(FileSystem::WriteAtomic(ArchivePath(), std::string("garbage")));
    Engine::LogCapture log;

    manager->SetArchiveAside(std::nullopt);

    EXPECT_EQ(manager->LoadArchive(), std::nullopt);
    EXPECT_EQ(FileSystem::ReadText(writable.File("archive_1.0.unreadable")), "garbage");
    // With the unreadable file moved away there is no archive to replace, so this save counts as a
    // first one and makes no backup.
    ASSERT_TRUE(manager->SaveArchive("a new world"));
    EXPECT_EQ(NamesIn(writable.Path()), (std::set<std::string>{"archive_1.0", "archive_1.0.unreadable"}));
}

TEST_F(SaveManagerTest, RefusedFirstSaveLeavesNoArchive) {
    FileSystem::FailNextWriteAt(FileSystem::WriteStep::Rename);
    Engine::LogCapture log;

    EXPECT_FALSE(manager->SaveArchive("never written"));

    EXPECT_EQ(manager->LoadArchive(), std::nullopt);
    // Empty means that the temporary file of the refused write was removed as well.
    EXPECT_TRUE(NamesIn(writable.Path()).empty());
}

TEST_F(SaveManagerTest, FolderThatCannotBeCreatedRefusesTheSave) {
    ASSERT_TRUE(FileSystem::WriteAtomic(writable.File("plain"), std::string("a file, not a folder")));
    // The parent of this path is an ordinary file, so the folder cannot be created. The last check
    // makes sure that file was not touched.
    Engine::DataFolders::SetWritablePath(writable.File("plain/data"));
    Engine::LogCapture log;

    EXPECT_FALSE(manager->SaveArchive("nowhere to go"));

    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message.rfind(FAILURE_LINE, 0), 0u);
    EXPECT_EQ(FileSystem::ReadText(writable.File("plain")), "a file, not a folder");
}

// Stored data is found by these exact strings. Changing one would leave existing files and
// preferences unread, so the literals are repeated here and not taken from the constants.
TEST_F(SaveManagerTest, KeyNamesAreTheStoredOnes) {
    EXPECT_STREQ(SaveManager::GAME_VERSION, "gameVersion");
    EXPECT_STREQ(SaveManager::MAP_VIEW_SUN_OPEN, "mapViewSunOpen");
    EXPECT_STREQ(SaveManager::IS_ENTER_FREE_SCENE, "isEnterFreeScene");
    EXPECT_STREQ(SaveManager::ARCHIVE_FILE_NAME, "archive_1.0");
    EXPECT_STREQ(SaveManager::BACKUP_FILE_NAME, "archive_1.0.bak");
    EXPECT_STREQ(SaveManager::UNREADABLE_FILE_NAME, "archive_1.0.unreadable");
}

TEST_F(SaveManagerTest, NothingStoredReadsAsAFreshInstall) {
    EXPECT_FALSE(manager->HasGameVersion());
    EXPECT_EQ(manager->GetGameVersion(), "");
    // The two flags differ in their default: with nothing stored the map view shows the sun, while
    // the free scene counts as not entered.
    EXPECT_TRUE(manager->IsMapViewSun());
    EXPECT_FALSE(manager->IsEnterFreeScene());
}

TEST_F(SaveManagerTest, GameVersionIsStoredAsAString) {
    manager->SetGameVersion("1.0");

    EXPECT_TRUE(manager->HasGameVersion());
    EXPECT_EQ(Preferences::GetString("gameVersion"), "1.0");
    EXPECT_EQ(manager->GetGameVersion(), "1.0");
}

TEST_F(SaveManagerTest, FlagsAreWrittenInTheirStoredForms) {
    struct WriteCase {
        bool mapViewSun;
        bool enterFreeScene;
        int storedSun;
        int storedEnter;
    };
    // The sun flag is stored inverted, true as 0 and false as 1, while the other is stored
    // straight. The last case therefore has different flags but the same stored number.
    const std::vector<WriteCase> cases = {{true, true, 0, 1}, {false, false, 1, 0}, {false, true, 1, 1}};
    for (const WriteCase& c : cases) {
        manager->SetMapViewSun(c.mapViewSun);
        manager->SetEnterFreeScene(c.enterFreeScene);

        EXPECT_EQ(Preferences::GetInt("mapViewSunOpen"), c.storedSun) << c.mapViewSun;
        EXPECT_EQ(Preferences::GetInt("isEnterFreeScene"), c.storedEnter) << c.enterFreeScene;
        EXPECT_EQ(manager->IsMapViewSun(), c.mapViewSun);
        EXPECT_EQ(manager->IsEnterFreeScene(), c.enterFreeScene);
    }
}

TEST_F(SaveManagerTest, StoredFlagsReadThroughTheTable) {
    struct ReadCase {
        int stored;
        bool sun;
        bool entered;
    };
    // Values other than 0 and 1 show which comparison each flag uses: the sun is off only for
    // exactly 1, and the free scene is entered for anything but 0. So 2 and -1 read as true for
    // both.
    const std::vector<ReadCase> cases = {{0, true, false}, {1, false, true}, {2, true, true}, {-1, true, true}};
    for (const ReadCase& c : cases) {
        Preferences::SetInt("mapViewSunOpen", c.stored);
        Preferences::SetInt("isEnterFreeScene", c.stored);

        EXPECT_EQ(manager->IsMapViewSun(), c.sun) << c.stored;
        EXPECT_EQ(manager->IsEnterFreeScene(), c.entered) << c.stored;
    }
}

TEST_F(SaveManagerTest, PropertiesSurviveAReload) {
    manager->SetGameVersion("1.0");
    manager->SetMapViewSun(false);
    manager->SetEnterFreeScene(true);

    // Nothing but the setters ran before this, so each value must already be stored without a
    // separate call to save it.
    Preferences::Reload();

    EXPECT_EQ(manager->GetGameVersion(), "1.0");
    EXPECT_FALSE(manager->IsMapViewSun());
    EXPECT_TRUE(manager->IsEnterFreeScene());
}

}  // namespace
