/*
 * Writes archives through SceneModel and SaveManager, loads them back, and compares text, records
 * and log lines. Fixture files hold a compressed save and a description of the model after loading
 * it, so saving is checked against the one and loading against the other. The other tests write
 * small JSON texts or save live items, then look for exact map entries in the unpacked file. The
 * tests work on the one SceneModel instance, and item kinds have to be parsed into it before
 * records are built or loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/ClientConfig.h"
#include "game/core/Compressor.h"
#include "game/main/model/ArchiveJson.h"
#include "game/main/model/ArchiveReader.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/SaveManager.h"
#include "tests/game/main/model/ArchiveScene.h"
#include "tests/support/GameTest.h"

namespace Game::Main::Model {
namespace {

using Component::BaseItem;
using Engine::LogCapture;
using Json = SceneModel::Json;
using Manager::SaveManager;
using TestSupport::ArchiveScene;

std::string FixturePath(const std::string& name) { return std::string(PLAY_FIXTURES_DIR) + "/archive/" + name; }

// A missing file is reported with EXPECT and gives an empty vector, since ASSERT can't be used in
// a function that returns a value. The calling test therefore runs on and may report further
// failures.
std::vector<std::uint8_t> FixtureBytes(const std::string& name) {
    std::optional<std::vector<std::uint8_t>> bytes = Engine::FileSystem::ReadAll(FixturePath(name));
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or(std::vector<std::uint8_t>());
}

std::string FixtureText(const std::string& name) {
    const std::vector<std::uint8_t> bytes = FixtureBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

// Returns void because ASSERT_TRUE needs it. A failed write leaves only this helper, so the
// calling test still continues, with the failure recorded.
void WriteArchiveBytes(const std::vector<std::uint8_t>& bytes) {
    const std::string path = BasicScript::ClientConfig::GetPersistentPath(SaveManager::ARCHIVE_FILE_NAME);
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, bytes));
}

void WriteArchiveText(const std::string& text) { WriteArchiveBytes(Utils::Compressor::Compress(text)); }

// Reads the file back through SaveManager, so it shows what the last save put there. A missing or
// unreadable archive gives an empty text instead of dereferencing an empty optional.
std::string SavedText() {
    const std::optional<std::vector<std::uint8_t>> bytes = SaveManager::Instance()->LoadArchive();
    EXPECT_TRUE(bytes.has_value());
    return bytes ? Utils::Compressor::UnCompress(*bytes).value_or("") : "";
}

// How a map entry stands in the file's text.
std::string MapEntryText(const std::string& key, const Json& data) {
    // Joined by hand so that the key stands before the data. The key goes in unescaped, so callers
    // must pass plain keys: key 2 gives a text that begins {"key":"2","data": and goes on with the
    // packed records.
    return "{\"key\":\"" + key + "\",\"data\":" + ArchiveJson::Text(data) + "}";
}

// Lists are compared by what PackData writes for them, so a field it leaves out can't tell two
// lists apart.
std::string Packed(const ArchiveList& list) { return ArchiveScene::Packed(list).dump(); }

// Keeps the order of logging and only the message text; whatever else an entry carries takes no
// part in a comparison.
std::vector<std::string> Messages(const LogCapture& log) {
    std::vector<std::string> messages;
    for (const auto& entry : log.Entries()) messages.push_back(entry.message);
    return messages;
}

class ArchiveFormatTest : public TestSupport::GameTest {
public:
    // Live looks up its kind by id, so the kinds must be in the model before a test body starts.
    ArchiveFormatTest() : model(SceneModel::Instance()) { ArchiveScene::ParseKinds(*model); }

    // Index and map id are set before Init, so the item is given a finished record. The item also
    // goes into the list that the tests pass to SaveArchiveData.
    BaseItem* Live(const std::string& id, std::uint32_t index, int mapId) {
        BaseItem* item = Engine::GameObject::Create(id)->AddComponent<BaseItem>();
        auto record = BaseItem::CreateBasicData(model->GetItemData(id), 0, 1.5f, -2.0f, false);
        record->index = index;
        record->mapId = mapId;
        item->Init(record);
        items.emplace_back(item);
        return item;
    }

    // A save of map 4 with one chair, so every other map is a stored one.
    std::string SaveOtherMap() {
        // A second call reuses the chair already in the list instead of adding another one with
        // index 4001. A test that has live items of another map must empty the list first, or
        // those would be saved as map 4.
        if (items.empty()) Live("chair", 4001, 4);
        model->SaveArchiveData(4, items, 0.0f, 4001);
        return SavedText();
    }

    SceneModel* model;
    std::vector<Engine::Ref<BaseItem>> items;
};

// Runs each test once per elevator state. It doesn't build on ArchiveFormatTest, so each test has
// to get the kinds parsed itself or through an ArchiveScene.
class ArchiveFixtureTest : public TestSupport::GameTest,
                           public ::testing::WithParamInterface<ArchiveScene::Elevator> {};

TEST_P(ArchiveFixtureTest, TheSaveWritesTheTextTheEarlierWriterWroteForTheSameWorld) {
    ArchiveScene scene(GetParam());
    scene.Save();

    // Both sides are unpacked first, so the comparison is about the text and not the compressed
    // bytes. The fallback "no text" differs from the empty text SavedText gives on failure, so two
    // unreadable archives can't pass as equal.
    const std::vector<std::uint8_t> earlier = FixtureBytes(ArchiveScene::FixtureName(GetParam()));
    EXPECT_EQ(SavedText(), Utils::Compressor::UnCompress(earlier).value_or("no text"));
}

TEST_P(ArchiveFixtureTest, AFileOfTheEarlierWriterLoadsAsItDidThen) {
    // No ArchiveScene is built here, so the kinds have to be parsed by hand before the file's
    // records are read.
    ArchiveScene::ParseKinds(*SceneModel::Instance());
    WriteArchiveBytes(FixtureBytes(ArchiveScene::FixtureName(GetParam())));
    SceneModel::Instance()->LoadArchiveData();

    // The description ends without a line break while the fixture text ends with one, hence the
    // added one.
    EXPECT_EQ(ArchiveScene::Describe(*SceneModel::Instance()) + "\n",
              FixtureText(ArchiveScene::LoadedName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Worlds, ArchiveFixtureTest,
                         ::testing::Values(ArchiveScene::Elevator::Here, ArchiveScene::Elevator::Away));

TEST_F(ArchiveFormatTest, StoredMapsOfALoadedFileAreWrittenBackAsTheFileHeldThem) {
    const std::vector<std::uint8_t> earlier = FixtureBytes(ArchiveScene::FixtureName(ArchiveScene::Elevator::Away));
    WriteArchiveBytes(earlier);
    model->LoadArchiveData();

    const std::string saved = SaveOtherMap();
    const Json file = Json::parse(*Utils::Compressor::UnCompress(earlier));
    // The scene stores maps 3 and 2 and its save adds map 1, which makes three. The check also
    // keeps the loop below from passing over an empty list.
    ASSERT_EQ(file["mapsData"].size(), 3u);
    for (const Json& entry : file["mapsData"]) {
        // Searching the text, not comparing parsed values, makes the form of the entry count as
        // well as its content.
        EXPECT_NE(saved.find(MapEntryText(entry["key"], entry["data"])), std::string::npos) << entry["key"];
    }
}

TEST_F(ArchiveFormatTest, AnUnchangedMapKeepsWhatItsKindDoesNotReadUntilAVisitOrARepairChangesIt) {
    // A chair reads no head and no key 74, and its x is a number where the writer writes text.
    const Json chair = {{"0", 2001}, {"54", 2}, {"1", "chair"}, {"2", 1.5}, {"6", 1001}, {"13", 5}, {"74", "later"}};
    const Json cup = {{"0", 3001}, {"54", 3}, {"1", "cup"}, {"6", 1001}, {"13", 6}};
    const Json maps = {{{"key", "2"}, {"data", Json::array({chair})}}, {{"key", "3"}, {"data", Json::array({cup})}}};
    WriteArchiveText(Json{{"mapsData", maps}}.dump());
    model->LoadArchiveData();

    // Only map 4 is saved here, so maps 2 and 3 must come out as written above, with unread keys
    // and the number 1.5 intact.
    std::string saved = SaveOtherMap();
    EXPECT_NE(saved.find(MapEntryText("2", Json::array({chair}))), std::string::npos) << saved;
    EXPECT_NE(saved.find(MapEntryText("3", Json::array({cup}))), std::string::npos) << saved;

    // A visit hands the records to the scene; a repair changes a link of another map.
    model->LoadArchiveData(2);
    model->InitData();
    // Changes the cup's link in key 6 from 1001 to 0.
    model->CheckRedundantData(4, 3001, RedundantData::DataType::CreateParentIndex, 0);
    saved = SaveOtherMap();
    const Json root = Json::parse(saved);
    // Entry 0 is the map just saved, so map 2 is entry 1. Packed anew, the chair loses keys 13 and
    // 74, its x goes from 1.5 to "1.50000", and keys such as 3 and 57 appear with zero values.
    EXPECT_EQ(root["mapsData"][1]["data"], Json::array({{{"0", 2001},
                                                         {"54", 2},
                                                         {"1", "chair"},
                                                         {"2", "1.50000"},
                                                         {"3", "0.00000"},
                                                         {"4", 0},
                                                         {"5", 0},
                                                         {"6", 1001},
                                                         {"57", "0.00000"},
                                                         {"58", "0.00000"}}}));
    // The zero link is left out, and key 13, which the repair didn't touch, goes too because the
    // whole record is packed again.
    EXPECT_FALSE(root["mapsData"][2]["data"][0].contains("6"));
    EXPECT_FALSE(root["mapsData"][2]["data"][0].contains("13"));
}

TEST_F(ArchiveFormatTest, AfterASaveTheSavedListsHoldWhatTheFileReadsAs) {
    ArchiveScene scene(ArchiveScene::Elevator::Here);
    scene.Save();
    // The packed texts are taken before the reload, because loading fills these same members
    // again.
    const std::string map = Packed(*model->FindMapArchive(1));
    const std::string storageBox = Packed(model->storageboxData);
    const std::string riders = Packed(model->archiveContainerData[0].archiveData);

    model->LoadArchiveData();
    EXPECT_EQ(Packed(*model->FindMapArchive(1)), map);
    EXPECT_EQ(Packed(model->storageboxData), storageBox);
    EXPECT_EQ(Packed(model->archiveContainerData[0].archiveData), riders);
}

TEST_F(ArchiveFormatTest, ASavedMapIsWrittenAsItWasSavedWhileNothingChangesIt) {
    Live("chair", 1001, 1)->attachType = BaseItem::AttachType::Place;
    Live("cup", 1002, 1)->floatY = 0.5f;
    model->SaveArchiveData(1, items, 2.0f, 1002);
    const Json first = Json::parse(SavedText());

    model->InitData();
    // With the list emptied, SaveOtherMap makes its own chair; otherwise it would save the two
    // items of map 1 as map 4.
    items.clear();
    const std::string saved = SaveOtherMap();
    EXPECT_NE(saved.find(MapEntryText("1", first["mapsData"][0]["data"])), std::string::npos) << saved;
}

TEST_F(ArchiveFormatTest, ASavedMapWhoseListTheSceneStillHoldsIsPackedAgainNextTime) {
    // Map 1 starts with an empty list, and loading it makes that list the scene's itemArchiveData,
    // which the save then fills with the chair.
    model->mapsData = {{1, std::make_shared<ArchiveList>()}};
    model->LoadArchiveData(1);
    Live("chair", 1001, 1);
    model->SaveArchiveData(1, items, 2.0f, 1001);

    // The record is changed directly, without telling the model. The new x can reach the file only
    // if the list is packed again, and it is then written as "9.00000".
    model->itemArchiveData->front()->x = 9;
    model->InitData();
    items.clear();
    const Json root = Json::parse(SaveOtherMap());
    EXPECT_EQ(root["mapsData"][1]["key"], "1");
    EXPECT_EQ(root["mapsData"][1]["data"][0]["2"], "9.00000");
}

TEST_F(ArchiveFormatTest, TextThatSimdjsonRefusesAndNlohmannReadsLoadsAsBefore) {
    const std::string archive = R"({"sbData":[{"0":5,"54":0,"1":"man","2":100000000000000000000000000000}]})";
    // The first text starts with a UTF-8 byte order mark; both hold an integer far beyond 64 bits,
    // which must still arrive as the float 1e29.
    for (const std::string& text : {"\xEF\xBB\xBF" + archive, archive}) {
        WriteArchiveText(text);
        const LogCapture log;
        model->LoadArchiveData();

        ASSERT_EQ(model->storageboxData.size(), 1u);
        EXPECT_FLOAT_EQ(model->storageboxData[0]->x, 1e29f);
        // Reading such a text is no error, so nothing may be logged. The capture starts after the
        // file is written and covers only the load.
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(ArchiveFormatTest, AFileThatIsNotJsonIsNamedWithTheParsersReason) {
    // The text breaks off after 12 characters, so the parser meets the end of input at column 13,
    // as the expected message says.
    WriteArchiveText("{\"sbData\": [");
    const LogCapture log;
    model->LoadArchiveData();

    EXPECT_TRUE(
        log.Contains("Archive file is not JSON: [json.exception.parse_error.101] parse error at line 1, "
                     "column 13: syntax error while parsing value - unexpected end of input; expected '[', "
                     "'{', or a literal"));
}

// The name becomes part of the test name, so it may hold only letters and digits. The record is
// put between array brackets as it is, so it can also hold several elements split by commas.
struct RecordCase {
    const char* name;
    const char* record;
};

class ArchiveReadersTest : public ArchiveFormatTest, public ::testing::WithParamInterface<RecordCase> {};

// The storage box read from the file and the same array read from memory keep the same records
// and log the same lines.
TEST_P(ArchiveReadersTest, BothReadersAgree) {
    const std::string array = std::string("[") + GetParam().record + "]";
    std::string fromMemory;
    std::vector<std::string> memoryLines;
    {
        // The block ends this capture before the second one starts, so each holds the lines of one
        // reader only.
        const LogCapture log;
        fromMemory = Packed(model->ParseItemArchiveData(Json::parse(array)));
        memoryLines = Messages(log);
    }
    WriteArchiveText("{\"sbData\":" + array + "}");
    const LogCapture log;
    model->LoadArchiveData();

    EXPECT_EQ(Packed(model->storageboxData), fromMemory);
    EXPECT_EQ(Messages(log), memoryLines);
}

// The records are raw text because a Json value would already have dropped repeated keys and the
// spelling of numbers. Many cases sit at a limit: index 4294967295 is the largest that 32 bits
// hold and 4294967296 is one more, 256 is one above a colour byte, and 1e39 exceeds the largest
// float. Others put a wrong type, an unknown kind or a non-object in the array, where the readers
// must agree on what is kept and what is logged.
INSTANTIATE_TEST_SUITE_P(
    ValueForms, ArchiveReadersTest,
    ::testing::Values(
        RecordCase{"NumbersAndTheirText", R"({"0":"1004","54":2,"1":"chair","2":1.5,"3":"2.50000","4":"3","5":-1})"},
        RecordCase{"FixedPointAndFloats",
                   R"({"0":1,"1":"cup","49":"0.50","50":0.08,"52":"0.37500","62":0.1,"57":-0.0,"58":1e30})"},
        RecordCase{"ListsAndLinks", R"({"0":1,"1":"key","7":"5,6","9":"7,1|8,2","12":"","48":"-1,0,42"})"},
        RecordCase{"FacesAndColours", R"({"0":1,"1":"man","13":4,"24":"255","27":0,"31":7.9,"64":"-6.25"})"},
        RecordCase{"Texts", R"({"0":1,"1":"maker","73":"a|b \"é\" 中\n\t\u0001/"})"},
        RecordCase{"PlaceAndFlags", R"({"0":1,"1":"chair","66":1,"67":"0.5","8":false,"66":true})"},
        RecordCase{"NullIsAbsent", R"({"0":1,"1":"chair","2":null,"8":null,"7":null})"},
        RecordCase{"TheLaterOfTwoKeysCounts", R"({"0":"x","0":7,"1":5,"1":"chair","2":"1","2":"3.5"})"},
        RecordCase{"KeysThatAreNoRecordKeys", R"({"0":1,"1":"chair","02":5,"2 ":6,"100":7,"x":[1,{"2":3}]})"},
        RecordCase{"WholeNumbersAsFloats", R"({"0":1e3,"1":"chair","4":2.0,"5":-1.9,"2":-0})"},
        RecordCase{"FloatsFromLargeIntegers",
                   R"({"0":1,"1":"chair","2":18446744073709551615,"3":9223372036854775807})"},
        RecordCase{"LargestIndex", R"({"0":4294967295,"1":"chair","6":"4294967295"})"},
        RecordCase{"IndexTooLarge", R"({"0":4294967296,"1":"chair"})"},
        RecordCase{"IndexNegative", R"({"0":-1,"1":"chair"})"},
        RecordCase{"BeyondSixtyFourBits", R"({"0":18446744073709551615,"1":"chair"})"},
        RecordCase{"BeyondAnyInteger", R"({"0":123456789012345678901234567890,"1":"chair"})"},
        RecordCase{"FloatBeyondFloat", R"({"0":1,"1":"chair","2":1e39})"},
        RecordCase{"IndexAWord", R"({"0":"abc","1":"chair"})"}, RecordCase{"KindANumber", R"({"0":1,"1":5})"},
        RecordCase{"FlagANumber", R"({"0":1,"1":"chair","8":1})"},
        RecordCase{"ChannelTooLarge", R"({"0":1,"1":"man","24":256})"},
        RecordCase{"BrokenLink", R"({"0":1,"1":"chair","9":"1004"})"},
        RecordCase{"ListOfWords", R"({"0":1,"1":"chair","7":"1,x"})"},
        RecordCase{"ListANumber", R"({"0":1,"1":"chair","7":5})"},
        RecordCase{"AnObjectForANumber", R"({"0":{"a":1},"1":"chair"})"},
        RecordCase{"UnknownKind", R"({"0":1,"1":"ghost"},{"0":2,"1":"chair"})"},
        RecordCase{"NotAnObject", R"({"0":1,"1":"chair"},7,{"0":3,"1":"chair"})"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Main::Model
