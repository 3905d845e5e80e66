/*
 * These tests drive SceneModel through whole cycles of loading, selecting, saving and resetting
 * the world archive, with real files and live items. Tests put known records in memory or write a
 * compressed JSON file, call the model, then compare its lists, the file and the log. The fixture
 * loads the item table first, because a record names its kind by id and cannot be resolved without
 * it. A recurring rule is that a failed load or save must leave memory in a defined state:
 * emptied, or matching the file. Record indexes identify items, so most checks compare lists of
 * indexes.
 */
#include "game/main/model/SceneModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/ClientConfig.h"
#include "game/core/Compressor.h"
#include "game/core/GlobalEventSystem.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/items/base/BaseItem.h"
#include "game/main/GameEvent.h"
#include "game/managers/SaveManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/NestedJson.h"
#include "tests/tools/packer/PackedTable.h"
#include "tools/packer/RecordWriter.h"

namespace Game::Main::Model {
namespace {

using Component::BaseItem;
using Engine::GameObject;
using Engine::LogCapture;
using Json = SceneModel::Json;
using Manager::SaveManager;

// The script type decides which extra fields the reader takes back from a record, so a kind here
// stands for a reader branch and not for a real game item.
ItemData Kind(const std::string& id, int scriptType, int type = 0) {
    ItemData item;
    item.id = id;
    item.scriptType = scriptType;
    item.type = static_cast<std::uint8_t>(type);
    return item;
}

// The set covers the script types used by the round trip test at the end. The lift also carries
// the container type, and its presence among the live items decides where the records of map 101
// are saved.
std::vector<ItemData> Kinds() {
    return {Kind("chair", 0),    Kind("man", 1),
            Kind("baby", 123),   Kind("lift", 73, Const::ItemTypeConst::ARCHIVE_CONTAINER_1),
            Kind("board", 2),    Kind("tee", 14),
            Kind("cabinet", 20), Kind("rotator", 107),
            Kind("bread", 30),   Kind("cup", 36),
            Kind("glass", 144),  Kind("rail", 257),
            Kind("key", 42),     Kind("keybox", 43),
            Kind("cat", 220),    Kind("maker", 250)};
}

// One record text; extra keys are merged over the always-present ones.
Json Record(std::uint32_t index, const std::string& id, int mapId = 1, Json extra = Json::object()) {
    Json record = {{"0", index}, {"54", mapId}, {"1", id}, {"2", "1.00000"}, {"3", "2.00000"}, {"4", 0}, {"5", 1}};
    // Assigning an existing key replaces its value in place, which lets a test spoil a single
    // field: passing {"0", "abc"} swaps the good index for a word. Keys not yet there are
    // appended.
    for (const auto& entry : extra.items()) record[entry.key()] = entry.value();
    return record;
}

// The key is a JSON value and not an int so that tests can also build entries with a number, an
// empty text or a non-decimal text as key.
Json MapEntry(const Json& key, Json data) { return {{"key", key}, {"data", std::move(data)}}; }

// Keeps the order of the list, so comparing the result checks the order of the records as well as
// which ones are present.
std::vector<std::uint32_t> Indexes(const ArchiveList& list) {
    std::vector<std::uint32_t> indexes;
    for (const auto& record : list) indexes.push_back(record->index);
    return indexes;
}

std::vector<std::uint32_t> Indexes(const Json& array) {
    std::vector<std::uint32_t> indexes;
    // Reads the index straight from the saved JSON, without the model's reader. The array must
    // hold records that have key 0 as a number.
    for (const Json& record : array) indexes.push_back(record["0"].get<std::uint32_t>());
    return indexes;
}

// Counts the events it receives, so a test can tell one notification from none or from several.
struct SaveFailedListener {
    void OnFailed(Core::BaseEvent&) { ++count; }
    int count = 0;
};

// Works on the shared SceneModel instance, so a test must set up each piece of state it relies on.
// The live items are collected here and passed to the save in the order they were created.
class SceneModelArchiveTest : public TestSupport::GameTest {
public:
    SceneModelArchiveTest() : model(SceneModel::Instance()) {
        // The table is packed with the packer's own writer and parsed by the model, so the kinds
        // pass through the same binary form as shipped data. A constructor cannot hold a fatal
        // assertion, which is why the check below it is an EXPECT.
        const std::vector<std::uint8_t> table = TestSupport::PackTable(Kinds(), Packer::WriteItemData);
        Utils::ByteStream stream(table);
        EXPECT_TRUE(model->ParseItemConfig(stream));
    }

    static std::string ArchivePath() {
        return BasicScript::ClientConfig::GetPersistentPath(SaveManager::ARCHIVE_FILE_NAME);
    }
    static std::string BackupPath() {
        return BasicScript::ClientConfig::GetPersistentPath(SaveManager::BACKUP_FILE_NAME);
    }
    static std::string UnreadablePath() {
        return BasicScript::ClientConfig::GetPersistentPath(SaveManager::UNREADABLE_FILE_NAME);
    }
    static void WriteFile(const std::vector<std::uint8_t>& bytes) {
        // A fatal assertion returns from this helper only, so the calling test goes on after a
        // failed write and may report further failures that follow from it.
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(ArchivePath(), bytes));
    }
    static void WriteArchive(const Json& root) { WriteFile(Utils::Compressor::Compress(root.dump())); }
    static Json ReadArchive() {
        const auto bytes = SaveManager::Instance()->LoadArchive();
        EXPECT_TRUE(bytes.has_value());
        // Returning null avoids dereferencing an empty optional. The caller's comparison then
        // fails in addition to the expectation above.
        if (!bytes) return nullptr;
        return Json::parse(*Utils::Compressor::UnCompress(*bytes));
    }

    // Builds a record that exists only in memory, without a live object. The kind pointer comes
    // from the model's table, so the id must be one of Kinds.
    std::shared_ptr<ItemArchiveData> Stored(std::uint32_t index, const std::string& id, int mapId = 1) {
        auto record = std::make_shared<ItemArchiveData>();
        record->index = index;
        record->itemData = model->GetItemData(id);
        record->mapId = mapId;
        return record;
    }

    // A memory state that each failure mode must either keep or empty.
    void FillMemory() {
        model->storageboxData = {Stored(1, "man", 0)};
        model->archiveContainerData[0].archiveData = {Stored(2001, "chair", 101)};
        model->mapBasicData = {{1, 3.5f}};
        // Differs from the 1000 that a fresh counter starts at, so a test can tell a counter that
        // was kept from one that was reset.
        model->maxItemIndex = 1234;
        model->mapsData = {{1, std::make_shared<ArchiveList>(ArchiveList{Stored(1001, "chair")})}};
    }

    BaseItem* Live(const std::string& id, std::uint32_t index, int mapId = 1, int layer = 0) {
        BaseItem* item = GameObject::Create(id)->AddComponent<BaseItem>();
        auto record = BaseItem::CreateBasicData(model->GetItemData(id), layer, 1.5f, -2.0f, false);
        // The index and map are set before Init so that the item starts with its final identity.
        // The save later routes the item by this map number, its layer, its kind and its parent.
        record->index = index;
        record->mapId = mapId;
        item->Init(record);
        items.emplace_back(item);
        return item;
    }

    SceneModel* model;
    std::vector<Engine::Ref<BaseItem>> items;
};

// A missing file counts as a first start and not as damage. The map lists are cleared, yet the
// storage box, the container, the cameras and the counter keep what memory held.
TEST_F(SceneModelArchiveTest, WithoutAFileOnlyTheMapListsAreEmptied) {
    FillMemory();
    model->LoadArchiveData();

    EXPECT_TRUE(model->mapsData.empty());
    EXPECT_EQ(Indexes(model->storageboxData), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Indexes(model->archiveContainerData[0].archiveData), std::vector<std::uint32_t>{2001});
    ASSERT_EQ(model->mapBasicData.size(), 1u);
    EXPECT_EQ(model->maxItemIndex, 1234u);
}

// One damaged archive: a label for failure messages and the raw bytes, which are compared later
// with the file that was set aside.
struct UnreadableFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// The files fail at different stages: two are no gzip data at all, one unpacks to broken JSON, one
// is valid JSON with the wrong root, and one nests 5000 levels and must be refused without
// exhausting the stack.
std::vector<UnreadableFile> UnreadableFiles() {
    return {
        {"not gzip", {'h', 'e', 'l', 'l', 'o'}},
        {"empty", {}},
        {"not JSON", Utils::Compressor::Compress("{\"mapsData\": [")},
        {"not an object", Utils::Compressor::Compress("[1, 2]")},
        {"nested too deep", Utils::Compressor::Compress(std::string(5000, '[') + std::string(5000, ']'))},
    };
}

TEST_F(SceneModelArchiveTest, AnUnreadableFileWithoutABackupIsSetAsideAndEmptiesEverythingButTheIndexCounter) {
    for (const UnreadableFile& file : UnreadableFiles()) {
        // Memory is refilled for each file because the previous round emptied it. Without this,
        // later rounds would pass even if the load cleared nothing.
        FillMemory();
        WriteFile(file.bytes);
        const LogCapture log;
        model->LoadArchiveData();

        EXPECT_TRUE(model->mapsData.empty()) << file.name;
        EXPECT_TRUE(model->storageboxData.empty()) << file.name;
        EXPECT_TRUE(model->archiveContainerData[0].archiveData.empty()) << file.name;
        EXPECT_TRUE(model->mapBasicData.empty()) << file.name;
        // The counter keeps 1234 while the lists are emptied, so indexes given out after a failed
        // load continue from there instead of starting again at 1000.
        EXPECT_EQ(model->maxItemIndex, 1234u) << file.name;
        EXPECT_TRUE(log.Contains("the unreadable archive is kept as " + UnreadablePath())) << file.name;
        // The damaged file is moved and not copied: no archive remains under the normal name, so
        // the next load does not meet the same damage again.
        EXPECT_FALSE(SaveManager::Instance()->LoadArchive().has_value()) << file.name;
        // The bytes must be unchanged, as this file is the remaining copy of the player's data. In
        // later rounds the new file replaces the one set aside before.
        EXPECT_EQ(Engine::FileSystem::ReadAll(UnreadablePath()), file.bytes) << file.name;
    }
}

TEST_F(SceneModelArchiveTest, AnUnreadableFileIsSetAsideAndTheBackupIsLoadedInItsPlace) {
    // The backup holds other indexes and another map than FillMemory, so finding 1009, 5 and the
    // counter 1009 proves that the data came from the backup.
    const Json backup = {{"mapsData", {MapEntry("2", {Record(1009, "chair", 2)})}},
                         {"sbData", {Record(5, "man", 0)}},
                         {"mapBasicData", {{"maxItemIndex", 1009}, {"mapBasicData", Json::array()}}}};
    const std::vector<std::uint8_t> backupBytes = Utils::Compressor::Compress(backup.dump());
    // The backup is written once but serves each round of the loop, so loading from it must leave
    // a readable backup behind.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(BackupPath(), backupBytes));
    for (const UnreadableFile& file : UnreadableFiles()) {
        FillMemory();
        WriteFile(file.bytes);
        const LogCapture log;
        model->LoadArchiveData();

        EXPECT_EQ(Indexes(*model->FindMapArchive(2)), std::vector<std::uint32_t>{1009}) << file.name;
        EXPECT_EQ(Indexes(model->storageboxData), std::vector<std::uint32_t>{5}) << file.name;
        EXPECT_EQ(model->maxItemIndex, 1009u) << file.name;
        EXPECT_TRUE(log.Contains("the world is loaded from the backup archive_1.0.bak")) << file.name;
        EXPECT_EQ(Engine::FileSystem::ReadAll(UnreadablePath()), file.bytes) << file.name;
        // The archive now reads back as the backup's bytes, so a second load would succeed
        // directly without going through the backup again.
        EXPECT_EQ(SaveManager::Instance()->LoadArchive(), backupBytes) << file.name;
    }
}

// When both files are damaged, only the archive is set aside. The backup stays in place with its
// bytes intact, and memory is emptied as if there were no backup.
TEST_F(SceneModelArchiveTest, AnUnreadableBackupIsLeftAsItIsAndNothingLoads) {
    const std::vector<std::uint8_t> garbage = {'b', 'a', 'd'};
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(BackupPath(), garbage));
    FillMemory();
    WriteFile({'w', 'o', 'r', 's', 'e'});
    const LogCapture log;
    model->LoadArchiveData();

    EXPECT_TRUE(model->storageboxData.empty());
    EXPECT_FALSE(log.Contains("the world is loaded from the backup"));
    EXPECT_EQ(SaveManager::Instance()->LoadBackup(), garbage);
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive().has_value());
}

TEST_F(SceneModelArchiveTest, BytesInMemoryLoadUpToSixtyFourLevelsOfNesting) {
    // The root object is the first level.
    const auto archive = [](int depth) {
        const Json root = {{"mapsData", {MapEntry("3", {Record(1001, "chair", 3)})}},
                           {"mapBasicData", {{"maxItemIndex", 2000}}}};
        std::string text = root.dump();
        // Inserts the extra member just before the closing brace of the dumped object. The root is
        // one level already, so a depth of 64 needs 63 nested arrays.
        text.insert(text.size() - 1, ",\"extra\":" + TestSupport::NestedArrays(depth - 1));
        return Utils::Compressor::Compress(text);
    };
    // The refills give both loads the same start. The first load sets the counter to 2000, so
    // without the second refill the check for 1234 further down could not tell a kept counter from
    // a changed one.
    FillMemory();
    ASSERT_TRUE(model->LoadArchiveBytes(archive(64)));
    EXPECT_EQ(Indexes(*model->FindMapArchive(3)), std::vector<std::uint32_t>{1001});
    EXPECT_EQ(model->maxItemIndex, 2000u);

    FillMemory();
    const LogCapture log;
    // One level more is refused as a whole, even though the map entry itself is sound. The lists
    // are emptied and the counter is kept, just as for an unreadable file.
    EXPECT_FALSE(model->LoadArchiveBytes(archive(65)));
    EXPECT_TRUE(model->mapsData.empty());
    EXPECT_TRUE(model->storageboxData.empty());
    EXPECT_EQ(model->maxItemIndex, 1234u);
    EXPECT_TRUE(log.Contains("nested deeper than 64 levels"));
}

TEST_F(SceneModelArchiveTest, LoadsEveryPartOfAHandWrittenFile) {
    // The file mixes numbers and decimal text on purpose: key 58 and one camera are text, while
    // key 57 and the other camera are numbers. Both forms must load to the same kind of value.
    WriteArchive({
        {"mapsData",
         {MapEntry("3", {Record(1001, "chair", 3), Record(1002, "cup", 3, {{"62", 0.5}})}),
          MapEntry("1", {Record(1003, "chair")})}},
        {"sbData", {Record(5, "man", 0, {{"13", "7"}})}},
        {"ac1Data", {Record(1004, "chair", 101, {{"57", 0.25}, {"58", "-1.5"}})}},
        {"mapBasicData",
         {{"maxItemIndex", 2000},
          {"mapBasicData", {{{"mapId", 3}, {"cameraX", 4.5}}, {{"mapId", 1}, {"cameraX", "-2.25"}}}}}},
    });
    model->LoadArchiveData();

    ASSERT_EQ(model->mapsData.size(), 2u);
    // The maps keep the order of the file, 3 before 1. They are not sorted by id, so code must
    // look a map up with FindMapArchive and not by position.
    EXPECT_EQ(model->mapsData[0].mapId, 3);
    EXPECT_EQ(Indexes(*model->mapsData[0].records), (std::vector<std::uint32_t>{1001, 1002}));
    EXPECT_EQ(model->mapsData[0].records->at(1)->floatParam1, 0.5f);
    EXPECT_EQ(Indexes(*model->FindMapArchive(1)), std::vector<std::uint32_t>{1003});
    ASSERT_EQ(model->storageboxData.size(), 1u);
    EXPECT_EQ(model->storageboxData[0]->headId, 7);
    ASSERT_EQ(model->archiveContainerData[0].archiveData.size(), 1u);
    EXPECT_EQ(model->archiveContainerData[0].archiveData[0]->localY, -1.5f);
    EXPECT_EQ(model->maxItemIndex, 2000u);
    ASSERT_EQ(model->mapBasicData.size(), 2u);
    EXPECT_EQ(model->mapBasicData[0].mapId, 3);
    EXPECT_EQ(model->mapBasicData[0].cameraX, 4.5f);
    EXPECT_EQ(model->mapBasicData[1].cameraX, -2.25f);
    // A map without an entry gives a null pointer and not an empty list, so callers have to test
    // the result before using it.
    EXPECT_EQ(model->FindMapArchive(2), nullptr);
}

TEST_F(SceneModelArchiveTest, ABadRecordEndsItsArrayAndKeepsTheRecordsBeforeIt) {
    // Each case spoils one value in an otherwise valid record. The link "1004" lacks its second
    // number, and force stand is 1 where a boolean is required.
    const struct {
        const char* name;
        Json bad;
    } cases[] = {
        {"index is a word", Record(1002, "chair", 1, {{"0", "abc"}})},
        {"kind is a number", Record(1002, "chair", 1, {{"1", 5}})},
        {"not an object", "chair"},
        {"force stand is a number", Record(1002, "chair", 1, {{"8", 1}})},
        {"broken child link", Record(1002, "chair", 1, {{"9", "1004"}})},
    };
    for (const auto& record : cases) {
        // The bad record sits between two good ones. 1001 is kept because it was read first, while
        // 1003 is lost although it is valid, since reading stops at the error.
        const Json data = {Record(1001, "chair"), record.bad, Record(1003, "chair")};
        WriteArchive({{"mapsData", {MapEntry("1", data)}}, {"sbData", {Record(5, "man", 0)}}});
        const LogCapture log;
        model->LoadArchiveData();

        EXPECT_EQ(Indexes(*model->FindMapArchive(1)), std::vector<std::uint32_t>{1001}) << record.name;
        // The damage stays within its own array: the storage box in the same file still loads.
        EXPECT_EQ(model->storageboxData.size(), 1u) << record.name;
        ASSERT_EQ(log.Entries().size(), 1u) << record.name;
        // A search limited to position 0 means the message must begin with this prefix and not
        // merely contain it.
        EXPECT_EQ(log.Entries()[0].message.rfind("存档数据异常：", 0), 0u) << record.name;
        // The log line carries the complete array as text, including the records that were not
        // loaded, so the lost data can still be recovered from the log.
        EXPECT_TRUE(log.Contains("  ->  " + data.dump())) << record.name;
    }
}

// An unknown kind is milder than a bad value. The record is dropped with a log line, but reading
// goes on, so 1002 loads although it stands after the unknown one.
TEST_F(SceneModelArchiveTest, AnUnknownKindIsDroppedAndTheRestOfTheArrayLoads) {
    WriteArchive({{"sbData", {Record(1001, "ghost"), Record(1002, "chair")}}});
    const LogCapture log;
    model->LoadArchiveData();

    EXPECT_EQ(Indexes(model->storageboxData), std::vector<std::uint32_t>{1002});
    EXPECT_TRUE(log.Contains("ID：ghost的物件不存在！"));
}

TEST_F(SceneModelArchiveTest, BadlyShapedPartsAreSkippedWithALineAndTheRestLoads) {
    const Json good = MapEntry("2", {Record(1009, "chair", 2)});
    // Placed after the maps in each file, so its single record proves that loading carried on past
    // the bad part.
    const Json sb = {Record(5, "man", 0)};
    const struct {
        const char* name;
        Json root;
        // The ids expected to load, in file order. Where the entry for map 2 is present it follows
        // the bad one, which shows that a bad entry is skipped and does not end the list.
        std::vector<int> maps;
    } cases[] = {
        {"maps not an array", {{"mapsData", {{"key", "1"}}}, {"sbData", sb}}, {}},
        {"key not decimal", {{"mapsData", {MapEntry("x1", Json::array()), good}}, {"sbData", sb}}, {2}},
        {"key a number", {{"mapsData", {MapEntry(1, Json::array()), good}}, {"sbData", sb}}, {2}},
        {"key empty", {{"mapsData", {MapEntry("", Json::array()), good}}, {"sbData", sb}}, {2}},
        {"no data", {{"mapsData", {{{"key", "1"}}, good}}, {"sbData", sb}}, {2}},
        {"data not an array", {{"mapsData", {MapEntry("1", "x"), good}}, {"sbData", sb}}, {2}},
        {"entry not an object", {{"mapsData", {7, good}}, {"sbData", sb}}, {2}},
    };
    for (const auto& file : cases) {
        WriteArchive(file.root);
        const LogCapture log;
        model->LoadArchiveData();

        std::vector<int> maps;
        for (const auto& map : model->mapsData) maps.push_back(map.mapId);
        EXPECT_EQ(maps, file.maps) << file.name;
        EXPECT_EQ(model->storageboxData.size(), 1u) << file.name;
        // One bad part gives one log line, and the sound parts add none.
        EXPECT_EQ(log.Entries().size(), 1u) << file.name;
    }
}

TEST_F(SceneModelArchiveTest, ABadBasicPartKeepsItsDefaults) {
    // A valid camera that follows a bad index or a bad entry in several cases. It must still load,
    // which shows that the index and the camera entries are checked independently.
    const Json cameras = {{{"mapId", 2}, {"cameraX", 1.5}}};
    const struct {
        const char* name;
        Json basic;
        // 1000 is the default that stays when the index is unusable. 4294967296 is 2 to the power
        // of 32, one more than an unsigned 32-bit number can hold, so it must be refused and not
        // wrap to 0.
        std::uint32_t maxItemIndex;
        std::size_t cameras;
    } cases[] = {
        {"not an object", Json::array(), 1000, 0},
        {"index too large", {{"maxItemIndex", 4294967296LL}, {"mapBasicData", cameras}}, 1000, 1},
        {"index negative", {{"maxItemIndex", -1}, {"mapBasicData", cameras}}, 1000, 1},
        {"index a word", {{"maxItemIndex", "many"}, {"mapBasicData", cameras}}, 1000, 1},
        {"camera list not an array", {{"maxItemIndex", 1500}, {"mapBasicData", 3}}, 1500, 0},
        {"camera entry not an object", {{"maxItemIndex", 1500}, {"mapBasicData", {1, cameras[0]}}}, 1500, 1},
        {"camera x a word",
         {{"maxItemIndex", 1500}, {"mapBasicData", {{{"mapId", 1}, {"cameraX", "far"}}, cameras[0]}}},
         1500,
         1},
    };
    for (const auto& file : cases) {
        // Memory starts with a counter of 1234 and one camera, so the expected 1000 and 0 show
        // that the defaults are put in place before the bad part is read.
        FillMemory();
        WriteArchive({{"mapBasicData", file.basic}});
        const LogCapture log;
        model->LoadArchiveData();

        EXPECT_EQ(model->maxItemIndex, file.maxItemIndex) << file.name;
        EXPECT_EQ(model->mapBasicData.size(), file.cameras) << file.name;
        EXPECT_EQ(log.Entries().size(), 1u) << file.name;
    }
}

TEST_F(SceneModelArchiveTest, WithoutAnIndexCountTheCounterStartsAgainAndTheLaterOfTwoEntriesWins) {
    FillMemory();
    // Two entries share the key "1". The second list replaces the first instead of being joined to
    // it, so 1001 is gone and a single map remains.
    WriteArchive({{"mapsData", {MapEntry("1", {Record(1001, "chair")}), MapEntry("1", {Record(1002, "chair")})}},
                  {"mapBasicData", {{"mapBasicData", Json::array()}}}});
    model->LoadArchiveData();

    ASSERT_EQ(model->mapsData.size(), 1u);
    EXPECT_EQ(Indexes(*model->FindMapArchive(1)), std::vector<std::uint32_t>{1002});
    // The basic part is there but has no index count. Unlike an unreadable file, which keeps 1234,
    // a readable one resets the counter to its minimum.
    EXPECT_EQ(model->maxItemIndex, SceneModel::MIN_INDEX);
}

TEST_F(SceneModelArchiveTest, SelectingAMapSharesItsListAndPicksItsCamera) {
    FillMemory();
    model->LoadArchiveData(1);
    // Compares pointers: the visited list is the stored list itself and not a copy, so a change
    // through either one is seen through the other.
    EXPECT_EQ(model->itemArchiveData, model->FindMapArchive(1));
    EXPECT_FALSE(model->isEmptyScene);
    EXPECT_TRUE(model->isSBArchiveExist);
    EXPECT_EQ(model->cameraX, 3.5f);

    model->storageboxData.clear();
    model->LoadArchiveData(2);
    // Map 2 has no stored list, and the pointer simply stays on map 1's. The flag isEmptyScene is
    // what tells callers not to use it.
    EXPECT_EQ(model->itemArchiveData, model->FindMapArchive(1));
    EXPECT_TRUE(model->isEmptyScene);
    EXPECT_FALSE(model->isSBArchiveExist);
    // Map 2 has no saved camera either, so the value comes from the map configuration. Map 9 below
    // ends up at 0.
    EXPECT_EQ(model->cameraX, model->mapConfig[1].cameraX);

    model->LoadArchiveData(9);
    EXPECT_EQ(model->cameraX, 0.0f);
}

TEST_F(SceneModelArchiveTest, StartingAVisitLeavesTheStoredListAlone) {
    FillMemory();
    model->LoadArchiveData(1);
    // InitData must give the visit a new list and not clear the current one. The current one is
    // shared with mapsData, so clearing it would erase the stored records of map 1.
    model->InitData();

    EXPECT_TRUE(model->itemArchiveData->empty());
    EXPECT_TRUE(model->isEmptyScene);
    EXPECT_FALSE(model->isSBArchiveExist);
    EXPECT_EQ(model->FindMapArchive(1)->size(), 1u);
}

TEST_F(SceneModelArchiveTest, ResetErasesMemoryAndTheFile) {
    FillMemory();
    WriteArchive({{"sbData", Json::array()}});
    model->ResetArchiveData();

    // The file is removed as well as the memory. If it stayed, the next load would bring the
    // erased world back.
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive().has_value());
    EXPECT_TRUE(model->mapsData.empty());
    // The visited list is empty but must not be null, because callers dereference it without a
    // check.
    EXPECT_TRUE(model->itemArchiveData->empty());
    EXPECT_TRUE(model->storageboxData.empty());
    EXPECT_TRUE(model->archiveContainerData[0].archiveData.empty());
    EXPECT_TRUE(model->mapBasicData.empty());
    EXPECT_EQ(model->maxItemIndex, 1000u);
}

TEST_F(SceneModelArchiveTest, FindsAKindInTheVisitedMapBeforeTheStorageBox) {
    // The man is in both lists with different indexes, 1002 in the map and 1 in the box, so the
    // result shows which list was searched first.
    model->itemArchiveData = std::make_shared<ArchiveList>(ArchiveList{Stored(1001, "chair"), Stored(1002, "man")});
    model->storageboxData = {Stored(1, "man", 0), Stored(2, "cup", 0)};

    EXPECT_EQ(model->GetItemArchiveData("man")->index, 1002u);
    EXPECT_EQ(model->GetItemArchiveData("cup")->index, 2u);
    // The lift is a known kind but has no record in either list, and the search then gives null.
    EXPECT_EQ(model->GetItemArchiveData("lift"), nullptr);
}

TEST_F(SceneModelArchiveTest, RepairsTheFirstRecordOutsideTheRunningScene) {
    // The first three records share index 1005 in three maps, and the other two lie in the
    // container, so each call shows which copy is touched and which is passed over.
    auto running = Stored(1005, "chair");
    auto other = Stored(1005, "chair", 2);
    auto later = Stored(1005, "chair", 3);
    auto rider = Stored(1006, "chair", 101);
    auto seen = Stored(1007, "chair", 101);
    for (const auto& record : {running, other, later}) record->createParentIndex = 1001;
    rider->createIndexs = {1003, 1007};
    seen->createIndexs = {1003};
    model->mapsData = {{1, std::make_shared<ArchiveList>(ArchiveList{running})},
                       {2, std::make_shared<ArchiveList>(ArchiveList{other})},
                       {3, std::make_shared<ArchiveList>(ArchiveList{later})}};
    model->archiveContainerData[0].archiveData = {rider, seen};

    // Map 1 is the running scene and is skipped. Map 2 holds the first match and gets parent 0,
    // then the search ends, so the equal record in map 3 keeps 1001.
    model->CheckRedundantData(1, 1005, RedundantData::DataType::CreateParentIndex, 0);
    EXPECT_EQ(running->createParentIndex, 1001u);
    EXPECT_EQ(other->createParentIndex, 0u);
    EXPECT_EQ(later->createParentIndex, 1001u);

    // For this type the last argument is the entry to take out of the list: {1003, 1007} without
    // 1007 leaves {1003}.
    model->CheckRedundantData(1, 1006, RedundantData::DataType::CreateIndex, 1007);
    EXPECT_EQ(rider->createIndexs, std::vector<std::uint32_t>{1003});

    // With its elevator in the scene the container counts as part of the running scene, so its
    // records are skipped like those of map 1.
    model->archiveContainerData[0].isSceneExist = true;
    model->CheckRedundantData(1, 1007, RedundantData::DataType::CreateIndex, 1003);
    EXPECT_EQ(seen->createIndexs, std::vector<std::uint32_t>{1003});
}

TEST_F(SceneModelArchiveTest, SaveRoutesEachItemToItsList) {
    // The chair and the lift go to map 1. The man, the cup whose parent is the man, the chair on
    // layer 9 and the man in map 101 go to the storage box. The chair 1007 in map 101 goes to the
    // container, which requires the lift to be among the live items.
    Live("chair", 1001);
    BaseItem* man = Live("man", 1002);
    Live("cup", 1003)->parentItem = man;
    Live("chair", 1004, 0, 9);
    Live("lift", 1005);
    Live("man", 1006, 101);
    Live("chair", 1007, 101);

    model->SaveArchiveData(1, items, 4.5f, 1007);

    const Json root = ReadArchive();
    std::vector<std::string> keys;
    for (const auto& entry : root.items()) keys.push_back(entry.key());
    // The order of the top-level parts is fixed, and the JSON type used here keeps it.
    EXPECT_EQ(keys, (std::vector<std::string>{"mapsData", "sbData", "ac1Data", "mapBasicData"}));
    ASSERT_EQ(root["mapsData"].size(), 1u);
    // The map id is written as text. The loader refuses a number as key, so writing 1 instead of
    // "1" would lose the map on the next load.
    EXPECT_EQ(root["mapsData"][0]["key"], "1");
    EXPECT_EQ(Indexes(root["mapsData"][0]["data"]), (std::vector<std::uint32_t>{1001, 1005}));
    EXPECT_EQ(Indexes(root["sbData"]), (std::vector<std::uint32_t>{1002, 1003, 1004, 1006}));
    EXPECT_EQ(Indexes(root["ac1Data"]), std::vector<std::uint32_t>{1007});
    EXPECT_EQ(root["mapBasicData"],
              (Json{{"maxItemIndex", 1007}, {"mapBasicData", {{{"mapId", 1}, {"cameraX", 4.5}}}}}));

    // The save also brings memory up to date, so the lists must match the file without loading it
    // again.
    EXPECT_EQ(Indexes(*model->FindMapArchive(1)), (std::vector<std::uint32_t>{1001, 1005}));
    EXPECT_EQ(Indexes(model->storageboxData), (std::vector<std::uint32_t>{1002, 1003, 1004, 1006}));
    EXPECT_EQ(Indexes(model->archiveContainerData[0].archiveData), std::vector<std::uint32_t>{1007});
    // The container's JSON array is used while saving and must end empty, or its records could be
    // carried into the next save.
    EXPECT_TRUE(model->archiveContainerData[0].jsonArr.empty());
    // The stored record is a different object from the one the live item holds, so later changes
    // to the item do not alter stored data before the next save.
    EXPECT_NE(model->FindMapArchive(1)->at(0), items[0]->archiveData);
}

TEST_F(SceneModelArchiveTest, WithoutTheElevatorItsRidersStayAsStoredAndOtherMapsFollowTheSavedOne) {
    FillMemory();
    // Puts map 3 in front of map 1 in memory, so that the order of the file and the order of
    // memory can be told apart below.
    model->mapsData.insert(model->mapsData.begin(),
                           {3, std::make_shared<ArchiveList>(ArchiveList{Stored(3001, "cup", 3)})});
    Live("chair", 1001);
    // This chair has map number 101 but no lift is live, so it is saved with map 1. The container
    // keeps its earlier record 2001.
    Live("chair", 1002, 101);

    model->SaveArchiveData(1, items, 1.0f, 1002);

    const Json root = ReadArchive();
    ASSERT_EQ(root["mapsData"].size(), 2u);
    // The saved map comes first in the file and the others follow, although memory still has map 3
    // first.
    EXPECT_EQ(root["mapsData"][0]["key"], "1");
    EXPECT_EQ(Indexes(root["mapsData"][0]["data"]), (std::vector<std::uint32_t>{1001, 1002}));
    EXPECT_EQ(root["mapsData"][1]["key"], "3");
    // The record of the map that is not running must be written as its own PackData gives it, so
    // saving one map does not alter the data of another.
    Json stored = Json::object();
    Stored(3001, "cup", 3)->PackData(stored);
    EXPECT_EQ(root["mapsData"][1]["data"], Json::array({stored}));
    EXPECT_EQ(Indexes(root["ac1Data"]), std::vector<std::uint32_t>{2001});
    // FillMemory had put record 1 in the box. The box is rebuilt from the live items and none
    // belongs there now, so the old record does not survive the save.
    EXPECT_EQ(Indexes(root["sbData"]), std::vector<std::uint32_t>{});
    EXPECT_EQ(model->mapsData[0].mapId, 3);
    EXPECT_EQ(Indexes(*model->FindMapArchive(1)), (std::vector<std::uint32_t>{1001, 1002}));
}

TEST_F(SceneModelArchiveTest, ASecondSaveReplacesTheMapCameraInPlaceAndRefillsTheSharedList) {
    FillMemory();
    model->mapBasicData = {{1, 3.5f}, {2, 7.0f}};
    model->LoadArchiveData(1);
    // Holds the list from before the saves so that its identity can be compared afterwards.
    const auto shared = model->itemArchiveData;
    Live("chair", 1001);

    model->SaveArchiveData(1, items, 9.0f, 1001);
    model->SaveArchiveData(1, items, 8.0f, 1001);

    // The camera of map 1 goes from 3.5 to 9 and then to 8 in the same entry. Map 2 keeps 7 and
    // its place, and no second entry for map 1 is added.
    EXPECT_EQ(ReadArchive()["mapBasicData"]["mapBasicData"],
              (Json{{{"mapId", 1}, {"cameraX", 8.0}}, {{"mapId", 2}, {"cameraX", 7.0}}}));
    // The save fills the existing list again and does not put a new one in its place, so a holder
    // of the visited list sees the new records. One index and not two shows that the list is
    // cleared before it is filled.
    EXPECT_EQ(model->FindMapArchive(1), shared);
    EXPECT_EQ(Indexes(*shared), std::vector<std::uint32_t>{1001});
}

TEST_F(SceneModelArchiveTest, RefusedSavesWriteNothingAndReloadTheFile) {
    const Json file = {{"mapsData", {MapEntry("2", {Record(2002, "chair", 2)})}}, {"sbData", {Record(7, "man", 0)}}};
    const struct {
        const char* name;
        // Builds the live items that make the save refuse: none that belongs to the map, an item
        // whose object is destroyed, or an object already marked for destruction.
        std::function<void(SceneModelArchiveTest&)> scene;
        const char* line;
    } cases[] = {
        {"only box items",
         [](SceneModelArchiveTest& test) {
             // Both items belong to the storage box, which leaves nothing for map 1. The save
             // treats an empty map as an error, so it cannot overwrite a world with nothing.
             test.Live("man", 1001);
             test.Live("chair", 1002, 0, 9);
         },
         "ArchiveData is Error"},
        {"lost object",
         [](SceneModelArchiveTest& test) {
             test.Live("chair", 1001);
             Engine::DestroyImmediate(test.Live("chair", 1002)->GetGameObject());
         },
         "地图1对象丢失，前一个物件序号为：0"},
        {"lost transform",
         [](SceneModelArchiveTest& test) { test.Live("chair", 1001)->GetGameObject()->MarkForDestroy(); },
         "chair 对象丢失"},
    };
    for (const auto& save : cases) {
        WriteArchive(file);
        model->LoadArchiveData();
        // Memory is changed after the load so that it differs from the file. Finding map 2 and box
        // record 7 afterwards then proves that the refused save loaded the file again.
        FillMemory();
        // Drops the items of the previous case, which would otherwise take part in this save as
        // well.
        items.clear();
        save.scene(*this);
        const LogCapture log;
        model->SaveArchiveData(1, items, 2.0f, 1002);

        EXPECT_TRUE(log.Contains(save.line)) << save.name;
        EXPECT_EQ(ReadArchive(), file) << save.name;
        ASSERT_EQ(model->mapsData.size(), 1u) << save.name;
        EXPECT_EQ(model->mapsData[0].mapId, 2) << save.name;
        EXPECT_EQ(Indexes(model->storageboxData), std::vector<std::uint32_t>{7}) << save.name;
        // The file has no basic part, so the camera from FillMemory must be gone after the reload.
        EXPECT_TRUE(model->mapBasicData.empty()) << save.name;
    }
}

TEST_F(SceneModelArchiveTest, AFailedWriteReloadsTheFileAndTellsTheGame) {
    const Json file = {
        {"mapsData", {MapEntry("2", {Record(2002, "chair", 2)})}},
        {"mapBasicData", {{"maxItemIndex", 2002}, {"mapBasicData", {{{"mapId", 2}, {"cameraX", 1.0}}}}}}};
    WriteArchive(file);
    model->LoadArchiveData();
    Live("chair", 1001);
    SaveFailedListener listener;
    // The handler refers to the local listener, so it has to be unbound before the test ends. The
    // same handler object is passed to Bind and UnBind.
    const Core::EventObjectHandler handler(&listener, &SaveFailedListener::OnFailed);
    Core::GlobalEventSystem::Bind(Event::GameEvent::SAVE_DATA_FAILED, handler);

    // Set after the setup file is written, because the failure hits the next write, which must be
    // the one made by the save. Failing at the rename means the new data was prepared but never
    // took the archive's place.
    Engine::FileSystem::FailNextWriteAt(Engine::FileSystem::WriteStep::Rename);
    const LogCapture log;
    model->SaveArchiveData(1, items, 5.0f, 3000);
    Core::GlobalEventSystem::UnBind(Event::GameEvent::SAVE_DATA_FAILED, handler);

    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(ReadArchive(), file);
    // The save had map 1 to store, but memory must follow the file after the failure, so no list
    // for map 1 may remain.
    EXPECT_EQ(model->FindMapArchive(1), nullptr);
    ASSERT_EQ(model->mapBasicData.size(), 1u);
    EXPECT_EQ(model->mapBasicData[0].mapId, 2);
    EXPECT_TRUE(log.Contains("保存数据时发生异常："));
}

// Every field a record can hold, so each kind's reader has something to get back.
std::shared_ptr<ItemArchiveData> FullRecord(const ItemData* kind, std::uint32_t index) {
    auto record = std::make_shared<ItemArchiveData>();
    // Fields of one type mostly get different values, so a reader that takes a neighbouring key is
    // noticed. Values also differ from the defaults, as a default would be left out and prove
    // nothing.
    ItemArchiveData& r = *record;
    r.itemData = kind;
    r.index = index;
    r.mapId = 2;
    r.x = 1.25f;
    r.y = -3.5f;
    r.layer = 1;
    r.dirX = -1;
    // These three fields are written with two decimals, so their values must fit in two. A value
    // of 0.125 would come back as 0.12 and fail the exact comparison.
    r.floatValue = 0.5f;
    r.floatY = 0.25f;
    r.floatRange = 1.75f;
    r.waterHeight = 0.375f;
    r.createParentIndex = 1001;
    r.createIndexs = {1003, 1007};
    r.forceStand = true;
    r.frontNodes = {{1004, 11}, {1009, 1}};
    r.aheadNodes = {{1010, 2}};
    r.behindNodes = {{1011, 3}};
    r.backNodes = {{1012, 4}};
    r.localX = 0.5f;
    r.localY = -0.75f;
    r.resetPlace = true;
    r.placeX = 0.125f;
    r.placeY = 0.625f;
    r.putParentItemIndex = 1002;
    r.putParentItemAttachType = 3;
    r.putParentItemDepthType = 2;
    r.headId = 11;
    r.hairId = 12;
    r.bodyId = 13;
    r.topsId = 14;
    r.topsIconId = 15;
    r.pantsId = 16;
    r.shoesId = 17;
    r.browId = 18;
    r.eyeId = 19;
    r.noseId = 20;
    r.mouthId = 21;
    r.featureId = 22;
    // Only the three channels are stored, so the alpha has to be the 255 the reader supplies for
    // the colours to compare equal.
    r.hairColor = {1, 2, 3, 255};
    r.bodyColor = {4, 5, 6, 255};
    r.color = {7, 8, 9, 255};
    r.mapX = 12.5f;
    r.mapY = -6.25f;
    r.state = 2;
    r.intParam1 = 1;
    r.intParam2 = -4;
    // Not exact in binary, yet it must come back identical. This field is written as a JSON number
    // with enough digits to restore the same float, not as shortened text.
    r.floatParam1 = 0.3f;
    r.stringParam = "a|b";
    r.intList = {-1, 0, 42};
    r.pixels = "H4sIAAAA";
    return record;
}

// Compares the fields that come back whatever the kind is. Fields that depend on the kind, such as
// the colours or intParam1, are left to the checks of the single kinds.
void ExpectBase(const ItemArchiveData& read, const ItemArchiveData& written) {
    EXPECT_EQ(read.index, written.index);
    EXPECT_EQ(read.mapId, written.mapId);
    EXPECT_EQ(read.x, written.x);
    EXPECT_EQ(read.y, written.y);
    EXPECT_EQ(read.layer, written.layer);
    EXPECT_EQ(read.dirX, written.dirX);
    EXPECT_EQ(read.floatValue, written.floatValue);
    EXPECT_EQ(read.floatY, written.floatY);
    EXPECT_EQ(read.floatRange, written.floatRange);
    EXPECT_EQ(read.waterHeight, written.waterHeight);
    EXPECT_EQ(read.createParentIndex, written.createParentIndex);
    EXPECT_EQ(read.createIndexs, written.createIndexs);
    EXPECT_EQ(read.forceStand, written.forceStand);
    EXPECT_EQ(read.frontNodes, written.frontNodes);
    EXPECT_EQ(read.aheadNodes, written.aheadNodes);
    EXPECT_EQ(read.behindNodes, written.behindNodes);
    EXPECT_EQ(read.backNodes, written.backNodes);
    EXPECT_EQ(read.localX, written.localX);
    EXPECT_EQ(read.localY, written.localY);
    EXPECT_EQ(read.resetPlace, written.resetPlace);
    EXPECT_EQ(read.placeX, written.placeX);
    EXPECT_EQ(read.placeY, written.placeY);
    EXPECT_EQ(read.putParentItemIndex, written.putParentItemIndex);
    EXPECT_EQ(read.putParentItemAttachType, written.putParentItemAttachType);
    EXPECT_EQ(read.putParentItemDepthType, written.putParentItemDepthType);
    EXPECT_EQ(read.state, written.state);
}

// Holds the part that the man and the baby have in common. The man's own check adds hair,
// trousers, shoes and map position on top of it.
void ExpectFace(const ItemArchiveData& read, const ItemArchiveData& written) {
    EXPECT_EQ(read.intParam1, written.intParam1);
    EXPECT_EQ(read.headId, written.headId);
    EXPECT_EQ(read.bodyId, written.bodyId);
    EXPECT_EQ(read.topsId, written.topsId);
    EXPECT_EQ(read.browId, written.browId);
    EXPECT_EQ(read.eyeId, written.eyeId);
    EXPECT_EQ(read.noseId, written.noseId);
    EXPECT_EQ(read.mouthId, written.mouthId);
    EXPECT_EQ(read.featureId, written.featureId);
    EXPECT_EQ(read.bodyColor, written.bodyColor);
    EXPECT_EQ(read.color, written.color);
}

TEST_F(SceneModelArchiveTest, EveryValueFormSurvivesASaveAndALoad) {
    using Check = std::function<void(const ItemArchiveData&, const ItemArchiveData&)>;
    // Pairs each kind with a check of the extra fields its reader takes back. Each record is
    // written with the full set of fields, so a new reader branch needs a kind in Kinds and a row
    // here. The chair has an empty check because it restores the common fields alone.
    const std::vector<std::pair<std::string, Check>> kinds = {
        {"chair", [](const auto&, const auto&) {}},
        {"man",
         [](const auto& read, const auto& written) {
             ExpectFace(read, written);
             EXPECT_EQ(read.hairId, written.hairId);
             EXPECT_EQ(read.topsIconId, written.topsIconId);
             EXPECT_EQ(read.pantsId, written.pantsId);
             EXPECT_EQ(read.shoesId, written.shoesId);
             EXPECT_EQ(read.hairColor, written.hairColor);
             EXPECT_EQ(read.mapX, written.mapX);
             EXPECT_EQ(read.mapY, written.mapY);
         }},
        {"baby", [](const auto& read, const auto& written) { ExpectFace(read, written); }},
        {"board",
         [](const auto& read, const auto& written) {
             EXPECT_EQ(read.pixels, written.pixels);
             EXPECT_EQ(read.color, written.color);
         }},
        {"tee", [](const auto& read, const auto& written) { EXPECT_EQ(read.topsIconId, written.topsIconId); }},
        {"cabinet",
         [](const auto& read, const auto& written) {
             EXPECT_EQ(read.intParam1, written.intParam1);
             EXPECT_EQ(read.intParam2, written.intParam2);
         }},
        {"rotator", [](const auto& read, const auto& written) { EXPECT_EQ(read.intParam2, written.intParam2); }},
        {"bread", [](const auto& read, const auto& written) { EXPECT_EQ(read.bodyColor, written.bodyColor); }},
        {"cup",
         [](const auto& read, const auto& written) {
             EXPECT_EQ(read.floatParam1, written.floatParam1);
             EXPECT_EQ(read.bodyColor, written.bodyColor);
         }},
        {"glass", [](const auto& read, const auto& written) { EXPECT_EQ(read.floatParam1, written.floatParam1); }},
        {"rail", [](const auto& read, const auto& written) { EXPECT_EQ(read.floatParam1, written.floatParam1); }},
        {"key", [](const auto& read, const auto& written) { EXPECT_EQ(read.intList, written.intList); }},
        {"keybox", [](const auto& read, const auto& written) { EXPECT_EQ(read.intParam1, written.intParam1); }},
        {"cat", [](const auto& read, const auto& written) { EXPECT_EQ(read.intParam1, written.intParam1); }},
        {"maker", [](const auto& read, const auto& written) { EXPECT_EQ(read.stringParam, written.stringParam); }},
    };
    ArchiveList written;
    for (const auto& kind : kinds) {
        // The list's size before the push gives the next index, so the 15 kinds get 2001 to 2015,
        // in the same order as the rows above.
        written.push_back(
            FullRecord(model->GetItemData(kind.first), 2001 + static_cast<std::uint32_t>(written.size())));
    }
    // The new list copies the pointers, so the written records stay reachable for comparison after
    // the model's lists are cleared.
    model->mapsData = {{2, std::make_shared<ArchiveList>(written)}};
    // The records under test lie in map 2, which is not the running map. Map 1 still needs an item
    // of its own, or the save would be refused.
    Live("chair", 1001);
    model->SaveArchiveData(1, items, 0.0f, 2100);

    // Clears memory first so that what is compared below can only come from the file.
    model->mapsData.clear();
    model->LoadArchiveData();

    const auto read = model->FindMapArchive(2);
    ASSERT_NE(read, nullptr);
    // Stops on a wrong count, because one unreadable record ends its array and the loop below
    // would then ask for positions that do not exist.
    ASSERT_EQ(read->size(), kinds.size());
    for (std::size_t position = 0; position < kinds.size(); ++position) {
        // Adds the name of the kind to each failure inside the helpers, whose own lines are the
        // same for all kinds.
        SCOPED_TRACE(kinds[position].first);
        ExpectBase(*read->at(position), *written[position]);
        kinds[position].second(*read->at(position), *written[position]);
    }
    EXPECT_EQ(model->maxItemIndex, 2100u);
}

}  // namespace
}  // namespace Game::Main::Model
