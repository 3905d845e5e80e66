/*
 * Exercises the process-wide settings, which are stored as text under a name. A SettingKey carries
 * the name, the default and the meaning; Set and LoadFile supply values, and Get and GetInt read
 * them or fall back on the key's default. The stored values outlive a test, so the fixture clears
 * them at both ends, while the keys below stay declared throughout.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// Constructing a key is all it takes to declare it; the test of known settings finds this one
// without a further call.
const SettingKey TEXT{"settingsTestText", "fallback", "a text setting of this test"};
const SettingKey NUMBER{"settingsTestNumber", "-1", "a number setting of this test"};
const SettingKey WORDY_NUMBER{"settingsTestWordyNumber", "many", "a number setting whose default is no number"};
const SettingKey RATIO{"settingsTestRatio", "", "a setting of this test"};
const SettingKey NEGATIVE{"settingsTestNegative", "", "a setting of this test"};
const SettingKey ON{"settingsTestOn", "", "a setting of this test"};
const SettingKey OFF{"settingsTestOff", "", "a setting of this test"};
const SettingKey KEPT{"settingsTestKept", "", "a setting of this test"};
// The default "absent" on this key and the next two tells an entry that the file loader skipped
// from one it stored as empty text.
const SettingKey NESTED{"settingsTestNested", "absent", "a setting of this test"};
const SettingKey LIST{"settingsTestList", "absent", "a setting of this test"};
const SettingKey NOTHING{"settingsTestNothing", "absent", "a setting of this test"};

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { Settings::Clear(); }
    ~SettingsTest() override { Settings::Clear(); }

    std::string WriteFile(const std::string& text) {
        std::string path = folder.File("settings.json");
        // The check is an EXPECT because googletest's ASSERT macros work only in functions that
        // return void.
        EXPECT_TRUE(FileSystem::WriteAtomic(path, text));
        return path;
    }

    TestSupport::TempFolder folder;
};

TEST_F(SettingsTest, GetGivesTheDefaultUntilTheSettingIsSet) {
    EXPECT_EQ(Settings::Get(TEXT), "fallback");

    Settings::Set(TEXT.name, "value");
    EXPECT_EQ(Settings::Get(TEXT), "value");

    // Empty text is a value like another and does not bring the default back.
    Settings::Set(TEXT.name, "");
    EXPECT_EQ(Settings::Get(TEXT), "");

    Settings::Clear();
    EXPECT_EQ(Settings::Get(TEXT), "fallback");
}

TEST_F(SettingsTest, GetIntFallsBackOnTextThatIsNotAWholeInteger) {
    struct IntCase {
        const char* text;
        int expected;
    };
    // The entire text must be a number that fits an int, so "12abc", " 5" and "+5" give the
    // default of -1. The limit is exact: 2147483647 is read and 2147483648 falls back. The
    // negative case uses -7 so that a successful read cannot be mistaken for the default.
    const std::vector<IntCase> cases = {
        {"42", 42},         {"-7", -7},  {"0", 0},      {"2147483647", 2147483647},
        {"", -1},           {"abc", -1}, {"12abc", -1}, {" 5", -1},
        {"5 ", -1},         {"3.5", -1}, {"+5", -1},    {"0x10", -1},
        {"2147483648", -1}, {"-", -1},
    };
    for (const IntCase& c : cases) {
        Settings::Set(NUMBER.name, c.text);
        EXPECT_EQ(Settings::GetInt(NUMBER), c.expected) << '"' << c.text << '"';
    }
    Settings::Clear();
    EXPECT_EQ(Settings::GetInt(NUMBER), -1);
    // The default "many" is no number either, so the last resort is 0.
    EXPECT_EQ(Settings::GetInt(WORDY_NUMBER), 0);
}

TEST_F(SettingsTest, EveryDeclaredSettingIsKnownByNameWithItsDefaultAndMeaning) {
    const std::vector<SettingKey> known = Settings::Known();
    // The keys above are declared in another order, with the text key before the number key, so
    // the sorting comes from Settings.
    EXPECT_TRUE(std::is_sorted(known.begin(), known.end(),
                               [](const SettingKey& a, const SettingKey& b) { return a.name < b.name; }));
    auto found = std::find_if(known.begin(), known.end(), [](const SettingKey& key) { return key.name == TEXT.name; });
    // An ASSERT, because the lines below dereference the iterator and must not run on end().
    ASSERT_NE(found, known.end());
    EXPECT_EQ(found->defaultValue, "fallback");
    EXPECT_EQ(found->meaning, "a text setting of this test");
    EXPECT_TRUE(Settings::IsKnown(TEXT.name));
    EXPECT_FALSE(Settings::IsKnown("settingsTestUndeclared"));

    // Setting a name nobody declared neither declares it nor fails.
    Settings::Set("settingsTestUndeclared", "1");
    EXPECT_FALSE(Settings::IsKnown("settingsTestUndeclared"));
}

TEST_F(SettingsTest, LoadFileMergesStringsNumbersAndBools) {
    // One of these names is missing from the file and must keep its value; the other is in the
    // file and must be replaced.
    Settings::Set(KEPT.name, "before");
    Settings::Set(TEXT.name, "before");
    std::string path = WriteFile(R"({
        "settingsTestText": "demo",
        "settingsTestNumber": 3,
        "settingsTestRatio": 0.5,
        "settingsTestNegative": -12,
        "settingsTestOn": true,
        "settingsTestOff": false,
        "settingsTestNested": {"inner": 1},
        "settingsTestList": [1, 2],
        "settingsTestNothing": null
    })");

    ASSERT_TRUE(Settings::LoadFile(path));

    EXPECT_EQ(Settings::Get(TEXT), "demo");
    EXPECT_EQ(Settings::GetInt(NUMBER), 3);
    // Numbers and booleans are stored as text, so 0.5 reads as "0.5" and true as "true".
    EXPECT_EQ(Settings::Get(RATIO), "0.5");
    EXPECT_EQ(Settings::GetInt(NEGATIVE), -12);
    EXPECT_EQ(Settings::Get(ON), "true");
    EXPECT_EQ(Settings::Get(OFF), "false");
    EXPECT_EQ(Settings::Get(KEPT), "before");
    // Objects, arrays and null have no plain text form here and are skipped without making the
    // load fail.
    for (const SettingKey* ignored : {&NESTED, &LIST, &NOTHING}) {
        EXPECT_EQ(Settings::Get(*ignored), "absent") << ignored->name;
    }
}

TEST_F(SettingsTest, LoadFileOfANonObjectIsRefusedWithAWarning) {
    // Four of these are valid JSON without an object at the root, and two do not parse. Either way
    // the load is refused and leaves the earlier values as they were.
    const std::vector<std::string> contents = {"[1, 2]", "\"text\"", "42", "{\"broken\": ", "", "null"};
    Settings::Set(KEPT.name, "before");
    for (const std::string& content : contents) {
        std::string path = WriteFile(content);
        LogCapture log;

        EXPECT_FALSE(Settings::LoadFile(path)) << content;

        EXPECT_TRUE(log.Contains("settings file")) << content;
        EXPECT_EQ(Settings::Get(KEPT), "before") << content;
    }
}

TEST_F(SettingsTest, LoadFileOfAMissingFileIsFalse) { EXPECT_FALSE(Settings::LoadFile(folder.File("missing.json"))); }

}  // namespace
}  // namespace Engine
