#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { Settings::Clear(); }
    ~SettingsTest() override { Settings::Clear(); }

    std::string WriteFile(const std::string& text) {
        std::string path = folder.File("settings.json");
        EXPECT_TRUE(FileSystem::WriteAtomic(path, text));
        return path;
    }

    TestSupport::TempFolder folder;
};

TEST_F(SettingsTest, GetFallsBackWhenTheKeyIsAbsent) {
    EXPECT_EQ(Settings::Get("missing"), "");
    EXPECT_EQ(Settings::Get("missing", "fallback"), "fallback");

    Settings::Set("present", "value");
    Settings::Set("blank", "");

    EXPECT_EQ(Settings::Get("present", "fallback"), "value");
    EXPECT_EQ(Settings::Get("blank", "fallback"), "");
}

TEST_F(SettingsTest, GetIntFallsBackOnTextThatIsNotAWholeInteger) {
    struct IntCase {
        const char* text;
        int expected;
    };
    const std::vector<IntCase> cases = {
        {"42", 42},         {"-7", -7},  {"0", 0},      {"2147483647", 2147483647},
        {"", -1},           {"abc", -1}, {"12abc", -1}, {" 5", -1},
        {"5 ", -1},         {"3.5", -1}, {"+5", -1},    {"0x10", -1},
        {"2147483648", -1}, {"-", -1},
    };
    for (const IntCase& c : cases) {
        Settings::Set("number", c.text);
        EXPECT_EQ(Settings::GetInt("number", -1), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(Settings::GetInt("absent", 17), 17);
}

TEST_F(SettingsTest, LoadFileMergesStringsNumbersAndBools) {
    Settings::Set("kept", "before");
    Settings::Set("name", "before");
    std::string path = WriteFile(R"({
        "name": "demo",
        "count": 3,
        "ratio": 0.5,
        "negative": -12,
        "on": true,
        "off": false,
        "nested": {"inner": 1},
        "list": [1, 2],
        "nothing": null
    })");

    ASSERT_TRUE(Settings::LoadFile(path));

    EXPECT_EQ(Settings::Get("name"), "demo");
    EXPECT_EQ(Settings::GetInt("count", 0), 3);
    EXPECT_EQ(Settings::Get("ratio"), "0.5");
    EXPECT_EQ(Settings::GetInt("negative", 0), -12);
    EXPECT_EQ(Settings::Get("on"), "true");
    EXPECT_EQ(Settings::Get("off"), "false");
    EXPECT_EQ(Settings::Get("kept"), "before");
    for (const char* ignored : {"nested", "inner", "list", "nothing"}) {
        EXPECT_EQ(Settings::Get(ignored, "absent"), "absent") << ignored;
    }
}

TEST_F(SettingsTest, LoadFileOfANonObjectIsRefusedWithAWarning) {
    const std::vector<std::string> contents = {"[1, 2]", "\"text\"", "42", "{\"broken\": ", "", "null"};
    Settings::Set("kept", "before");
    for (const std::string& content : contents) {
        std::string path = WriteFile(content);
        LogCapture log;

        EXPECT_FALSE(Settings::LoadFile(path)) << content;

        EXPECT_TRUE(log.Contains("settings file")) << content;
        EXPECT_EQ(Settings::Get("kept"), "before") << content;
    }
}

TEST_F(SettingsTest, LoadFileOfAMissingFileIsFalse) { EXPECT_FALSE(Settings::LoadFile(folder.File("missing.json"))); }

}  // namespace
}  // namespace Engine
