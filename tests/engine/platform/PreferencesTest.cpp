/*
 * Exercises a typed key-value store that is kept as one JSON file in the writable folder. The
 * fixture points that folder at a temporary one, and the tests write through the static setters,
 * then call Reload to drop the values held in memory so that later reads come from the file. Other
 * tests write the file themselves, with damaged or out-of-range content, and check the values, the
 * log and the copy that is set aside.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/runner/Runner.h"
#include "tests/support/NestedJson.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() : previousWritablePath(DataFolders::GetWritablePath()) {
        // The path has to change before Reload, because the next read after Reload uses whatever
        // folder is set by then.
        DataFolders::SetWritablePath(folder.Path().string());
        Preferences::Reload();
    }

    // This body runs before the members are destroyed, so the path has left the temporary folder
    // by the time that folder goes, and Reload keeps this test's values from reaching the next
    // test.
    ~PreferencesTest() override {
        DataFolders::SetWritablePath(previousWritablePath);
        Preferences::Reload();
    }

    std::string FilePath() const { return folder.File(Preferences::FILE_NAME); }
    std::string AsidePath() const { return FilePath() + Preferences::UNREADABLE_SUFFIX; }

    TestSupport::TempFolder folder;
    std::string previousWritablePath;
    Runner runner;
};

TEST_F(PreferencesTest, ValuesRoundTripAndPersistAcrossReload) {
    Preferences::SetString("name", "Maja \"the builder\" \xC3\xA9");
    Preferences::SetString("empty", "");
    Preferences::SetInt("count", -42);
    Preferences::SetInt("big", 2147483647);
    Preferences::SetFloat("volume", 0.1f);
    // A whole float must come back as a float and not as an integer, since GetFloat gives 0 for a
    // key stored as an int.
    Preferences::SetFloat("whole", 2.0f);

    // The first pass reads the values in memory; the Reload at its end makes the second pass read
    // them from the file. Exact comparison with 0.1f is sound because a float widened to a double
    // and narrowed again is unchanged.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Preferences::GetString("name"), "Maja \"the builder\" \xC3\xA9") << pass;
        EXPECT_EQ(Preferences::GetString("empty"), "") << pass;
        EXPECT_TRUE(Preferences::HasKey("empty")) << pass;
        EXPECT_EQ(Preferences::GetInt("count"), -42) << pass;
        EXPECT_EQ(Preferences::GetInt("big"), 2147483647) << pass;
        EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f) << pass;
        EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f) << pass;
        Preferences::Reload();
    }
}

TEST_F(PreferencesTest, SettingAgainReplacesTheValue) {
    Preferences::SetInt("level", 1);
    Preferences::SetInt("level", 2);
    // A key holds one value of one type, so storing text also removes the number, and GetInt below
    // gives 0.
    Preferences::SetString("level", "three");
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetString("level"), "three");
    EXPECT_EQ(Preferences::GetInt("level"), 0);
}

TEST_F(PreferencesTest, AbsentKeysReadAsZeroOrEmpty) {
    EXPECT_EQ(Preferences::GetString("missing"), "");
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetFloat("missing"), 0.0f);
    EXPECT_FALSE(Preferences::HasKey("missing"));
    // Reading missing keys must not create the file.
    EXPECT_FALSE(FileSystem::Exists(FilePath()));
}

TEST_F(PreferencesTest, KeyOfAnotherTypeReadsAsAbsent) {
    Preferences::SetString("text", "12");
    Preferences::SetInt("number", 12);
    Preferences::SetFloat("fraction", 1.5f);

    // Nothing is converted between types: "12" does not read as 12, the int 12 does not read as
    // 12.0f, and 1.5 is not cut to 1. The second pass checks that the type also survives the file.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Preferences::GetInt("text"), 0) << pass;
        EXPECT_EQ(Preferences::GetFloat("text"), 0.0f) << pass;
        EXPECT_EQ(Preferences::GetString("number"), "") << pass;
        EXPECT_EQ(Preferences::GetFloat("number"), 0.0f) << pass;
        EXPECT_EQ(Preferences::GetString("fraction"), "") << pass;
        EXPECT_EQ(Preferences::GetInt("fraction"), 0) << pass;
        Preferences::Reload();
    }
}

TEST_F(PreferencesTest, StoredNumbersOutOfRangeReadAsAbsent) {
    // Each bad number would turn into a plausible one if it were merely cut to 32 bits: 4294967297
    // is 2^32 + 1 and would give 1, 18446744073709551615 would give -1, and -2147483649 would give
    // 2147483647. The floats 1e300 and -3.0e39 lie beyond the float range of about 3.4e38.
    ASSERT_TRUE(FileSystem::WriteAtomic(
        FilePath(), std::string(R"({"big": 4294967297, "huge": 18446744073709551615, "low": -2147483649,)"
                                R"( "far": 1e300, "near": -3.0e39, "fine": 2.5})")));
    Preferences::Reload();

    for (const char* key : {"big", "huge", "low"}) EXPECT_EQ(Preferences::GetInt(key), 0) << key;
    for (const char* key : {"far", "near"}) EXPECT_EQ(Preferences::GetFloat(key), 0.0f) << key;
    EXPECT_EQ(Preferences::GetFloat("fine"), 2.5f);
}

TEST_F(PreferencesTest, FileIsAJsonObjectOfTheValues) {
    Preferences::SetString("name", "Ada");
    Preferences::SetInt("count", 3);

    auto text = FileSystem::ReadText(FilePath());
    ASSERT_TRUE(text);
    nlohmann::json stored = nlohmann::json::parse(*text);

    // JSON objects compare by content, so the order of the keys in the file does not matter.
    EXPECT_EQ(stored, (nlohmann::json{{"name", "Ada"}, {"count", 3}}));
}

TEST_F(PreferencesTest, CorruptFileReadsAsEmptyWithAWarningAndIsKeptAside) {
    // The list mixes text that does not parse, valid JSON whose root is no object, bytes that are
    // not UTF-8, and very deep nesting. The deep object starts with a readable name, yet the file
    // is rejected as a whole and that name must not show up.
    const std::vector<std::string> contents = {
        "{\"name\": \"Ada\"",
        "[1, 2, 3]",
        "42",
        "\"text\"",
        "",
        "\xFF\xFE{}",
        "{\"name\": \"Ada\", \"deep\": " + TestSupport::NestedArrays(100000) + "}",
        TestSupport::NestedArrays(100000)};
    for (const std::string& content : contents) {
        // Failure messages show at most 20 characters, as the nested texts are huge.
        const std::string shown = content.substr(0, 20);
        ASSERT_TRUE(FileSystem::WriteAtomic(FilePath(), content));
        Preferences::Reload();
        // The capture starts after Reload and still expects the warning, so the file is read on
        // first access and not by Reload itself.
        LogCapture log;

        EXPECT_EQ(Preferences::GetString("name"), "") << shown;
        EXPECT_FALSE(Preferences::HasKey("name")) << shown;

        // Two reads give one warning, so a failed load is not tried again on each access.
        ASSERT_EQ(log.Entries().size(), 1u) << shown;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning) << shown;
        EXPECT_TRUE(log.Contains("preferences")) << shown;
        // Every round expects its own content here, so a newer unreadable file replaces the copy
        // set aside before it.
        EXPECT_EQ(FileSystem::ReadText(AsidePath()), content) << shown;
    }
}

TEST_F(PreferencesTest, SavingAfterAnUnreadableFileKeepsItsTextAside) {
    const std::string unreadable = "{\"gameVersion\": \"1.0\", \"deep\": " + TestSupport::NestedArrays(100000) + "}";
    ASSERT_TRUE(FileSystem::WriteAtomic(FilePath(), unreadable));
    Preferences::Reload();
    LogCapture log;

    // No read comes first, so the setter itself must find the file unreadable and set its text
    // aside before the save replaces it.
    Preferences::SetInt("count", 5);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("count"), 5);
    EXPECT_FALSE(Preferences::HasKey("gameVersion"));
    EXPECT_EQ(FileSystem::ReadText(AsidePath()), unreadable);
    EXPECT_TRUE(log.Contains(AsidePath()));
}

TEST_F(PreferencesTest, WritingAfterACorruptFileStoresAValidFile) {
    ASSERT_TRUE(FileSystem::WriteAtomic(FilePath(), std::string("not json")));
    Preferences::Reload();
    LogCapture log;

    Preferences::SetInt("count", 5);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("count"), 5);
}

TEST_F(PreferencesTest, DeleteKeyRemovesOnlyThatKey) {
    Preferences::SetInt("keep", 1);
    Preferences::SetInt("drop", 2);

    Preferences::DeleteKey("drop");
    Preferences::DeleteKey("never-there");
    Preferences::Reload();

    EXPECT_FALSE(Preferences::HasKey("drop"));
    EXPECT_EQ(Preferences::GetInt("drop"), 0);
    EXPECT_EQ(Preferences::GetInt("keep"), 1);
}

TEST_F(PreferencesTest, DeleteAllRemovesEverything) {
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "two");

    Preferences::DeleteAll();
    Preferences::Reload();

    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));
    // The file stays and holds an empty object; it is not deleted.
    EXPECT_EQ(FileSystem::ReadText(FilePath()), "{}");
}

TEST_F(PreferencesTest, TextThatIsNotUtf8StillSaves) {
    Preferences::SetInt("count", 1);

    // The byte 0xFF never occurs in valid UTF-8, and nlohmann::json by default throws when it
    // writes such text. One bad value must not block the save of the others, so the later count of
    // 2 has to reach the file. The broken text itself is checked just for presence.
    Preferences::SetString("broken", "bad \xFF byte");
    Preferences::SetInt("count", 2);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_TRUE(Preferences::HasKey("broken"));
}

TEST_F(PreferencesTest, FailedSaveIsLoggedAndKeepsTheValueForThisRun) {
    // A plain file stands where a folder would be needed, so nothing can be created below it and
    // the save has to fail.
    ASSERT_TRUE(FileSystem::WriteAtomic(folder.File("blocker"), std::string("a file")));
    DataFolders::SetWritablePath(folder.File("blocker/inner"));
    Preferences::Reload();
    LogCapture log;

    Preferences::SetInt("count", 9);

    EXPECT_TRUE(log.Contains("preferences were not saved"));
    EXPECT_EQ(Preferences::GetInt("count"), 9);
}

TEST_F(PreferencesTest, ReloadReadsTheCurrentWritableFolder) {
    Preferences::SetString("where", "first");
    TestSupport::TempFolder second;
    DataFolders::SetWritablePath(second.Path().string());
    Preferences::Reload();

    EXPECT_FALSE(Preferences::HasKey("where"));

    // The first folder's file was left alone while the other folder was in use, so its value is
    // found again.
    DataFolders::SetWritablePath(folder.Path().string());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("where"), "first");
}

}  // namespace
}  // namespace Engine
