/*
 * Checks that JSON from outside is refused once it nests deeper than JsonRead::MAX_DEPTH, and that
 * the limit holds in the readers built on other engine classes too. The first two tests call
 * JsonRead::Parse directly and look at its result and error text. The parameterised test builds
 * one document per reader and depth, hands it to the reader's callback and compares acceptance
 * with the expected answer. Settings and preferences are read from files and kept in process-wide
 * state, so the fixture points the writable path at a temporary folder and puts everything back
 * afterwards.
 */
#include "engine/assets/JsonRead.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "tests/support/NestedJson.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

using TestSupport::NestedArrays;

// The name must match the member in the "settings" entry of READERS, since that reader counts a
// document as accepted only when this key reads back as "yes".
const SettingKey KEPT{"jsonReadTestKept", "", "a setting of this test"};

// Objects inside each other under the key "a", `depth` levels in all.
std::string NestedObjects(int depth) {
    // The innermost "{}" is itself a level, so the loop adds depth - 1 openers: depth 3 gives
    // {"a":{"a":{}}}. The depth must be at least 1, because 0 would ask std::string for a negative
    // count, which converts to a huge one and throws.
    std::string text;
    for (int level = 1; level < depth; ++level) text += "{\"a\":";
    return text + "{}" + std::string(depth - 1, '}');
}

TEST(JsonReadTest, SixtyFourLevelsParseAndOneMoreIsRefused) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {"64 arrays", NestedArrays(JsonRead::MAX_DEPTH), true},
        {"65 arrays", NestedArrays(JsonRead::MAX_DEPTH + 1), false},
        {"64 objects", NestedObjects(JsonRead::MAX_DEPTH), true},
        {"65 objects", NestedObjects(JsonRead::MAX_DEPTH + 1), false},
        {"100000 arrays", NestedArrays(100000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // Both forms of Parse get the same text and the same error string, so the exact comparison
        // below also fails if the second call appends to the first one's message.
        EXPECT_EQ(JsonRead::Parse(c.text, error).has_value(), c.parses);
        EXPECT_EQ(JsonRead::Parse<nlohmann::json>(c.text, error).has_value(), c.parses);
        // The 64 is spelled out here and in the case names while the depths come from MAX_DEPTH,
        // so a new limit means editing these strings too.
        EXPECT_EQ(error, c.parses ? "" : "nested deeper than 64 levels");
    }
}

TEST(JsonReadTest, SyntaxErrorGivesTheParsersMessageWithItsPosition) {
    std::string error;
    EXPECT_FALSE(JsonRead::Parse("{\"a\": [1, 2}", error));
    // Column 12 is the closing brace, which arrives while the array opened at column 7 is still
    // open.
    EXPECT_NE(error.find("parse error at line 1, column 12"), std::string::npos) << error;
}

// Every reader of outside JSON, given a document whose member "extra" is nested
// to the depth under test, with its other members well formed.
struct Reader {
    const char* name;
    // Members put ahead of "extra" in the document. A non-empty value must end with a comma, or
    // the joined text would be a syntax error and be refused at every depth.
    std::string before;
    std::function<bool(const std::string& document, const TestSupport::TempFolder& folder)> read;
};

const Reader READERS[] = {
    {"JsonRead", "",
     [](const std::string& document, const TestSupport::TempFolder&) {
         std::string error;
         return JsonRead::Parse(document, error).has_value();
     }},
    {"template", "\"name\": \"root\",",
     [](const std::string& document, const TestSupport::TempFolder&) {
         std::string error;
         return Template::ParseTree(document, error).has_value();
     }},
    {"bundle.json", "\"assets\": [],",
     [](const std::string& document, const TestSupport::TempFolder&) {
         std::string error;
         return AssetBundle::ParseEntries(document, error).has_value();
     }},
    {"manifest", "\"bundles\": {\"a\": []},",
     [](const std::string& document, const TestSupport::TempFolder&) {
         std::string error;
         return BundleManifest::Parse("manifest", document, error) != nullptr;
     }},
    {"settings", "\"jsonReadTestKept\": \"yes\",",
     [](const std::string& document, const TestSupport::TempFolder& folder) {
         const std::string path = folder.File("settings.json");
         EXPECT_TRUE(FileSystem::WriteAtomic(path, document));
         // A true result from LoadFile is not enough; the member before the nested one must have
         // arrived as well.
         return Settings::LoadFile(path) && Settings::Get(KEPT) == "yes";
     }},
    {"preferences", "\"kept\": 1,",
     [](const std::string& document, const TestSupport::TempFolder& folder) {
         // The fixture has already made this folder the writable path, so Reload picks the file
         // up. The write has to come first, and the value of "kept" is what tells whether the
         // document was accepted.
         EXPECT_TRUE(FileSystem::WriteAtomic(folder.File(Preferences::FILE_NAME), document));
         Preferences::Reload();
         return Preferences::GetInt("kept") == 1;
     }},
};

struct NestingCase {
    // Levels of the whole document, its outer object included.
    int depth;
    bool accepted;
};

class JsonReaderNestingTest : public ::testing::TestWithParam<std::tuple<Reader, NestingCase>> {
protected:
    // The old path is saved in the initialiser list, before the body replaces it. Reloading
    // afterwards drops preferences read from the previous folder.
    JsonReaderNestingTest() : previousWritablePath(DataFolders::GetWritablePath()) {
        DataFolders::SetWritablePath(folder.Path().string());
        Preferences::Reload();
    }
    // The body runs before the members are destroyed, so the path is restored while the temporary
    // folder still exists. Clear removes what the settings reader loaded, which would otherwise
    // reach later tests.
    ~JsonReaderNestingTest() override {
        DataFolders::SetWritablePath(previousWritablePath);
        Preferences::Reload();
        Settings::Clear();
    }

    TestSupport::TempFolder folder;
    std::string previousWritablePath;
};

TEST_P(JsonReaderNestingTest, DocumentsDeeperThanTheLimitAreRefused) {
    const auto& [reader, nesting] = GetParam();
    // The document's own object is the first level.
    const std::string document = "{" + reader.before + "\"extra\": " + NestedArrays(nesting.depth - 1) + "}";
    const LogCapture log;

    EXPECT_EQ(reader.read(document, folder), nesting.accepted);

    // However deep the document is, a reader may log one entry at most, not one per level.
    EXPECT_LE(log.Entries().size(), 1u);
}

// Six readers times three depths make 18 tests.
INSTANTIATE_TEST_SUITE_P(EveryReader, JsonReaderNestingTest,
                         ::testing::Combine(::testing::ValuesIn(READERS),
                                            ::testing::Values(NestingCase{JsonRead::MAX_DEPTH, true},
                                                              NestingCase{JsonRead::MAX_DEPTH + 1, false},
                                                              NestingCase{100000, false})),
                         [](const auto& info) {
                             // GoogleTest allows no dot in a test name, so "bundle.json" at depth
                             // 64 becomes "bundlejson_64".
                             std::string name = std::get<0>(info.param).name;
                             std::erase(name, '.');
                             return name + "_" + std::to_string(std::get<1>(info.param).depth);
                         });

}  // namespace
}  // namespace Engine
