/*
 * Fills the configuration tables from their streams and answers lookups in them. The Parse methods
 * go through ParseTable, which has ReadRecords read a count and then that many records into a new
 * vector before it replaces the old table. Lookups are linear scans through FindFirst that return
 * pointers into the tables. The garment lookups search the item table by script type and piece
 * number, so they find nothing until that table has been parsed.
 */
#include "game/main/model/SceneModel.h"

#include "engine/core/Log.h"
#include "game/core/ParseUtil.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Game::Main::Model {

using Const::ItemScriptTypeConst;
using Utils::ByteStream;

namespace {

// A row is id, basic light, sun light and starting camera. The ids run from 1 to 5 in order, which
// is what lets mapConfig[n - 1] be the map with id n.
constexpr std::array<MapData, SceneModel::MAP_COUNT> MAP_CONFIG = {{
    {1, 0, 0, 48.56f},
    {2, 0, 0, 50.67f},
    {3, 0, 0, 60.79f},
    {4, 0, 0, 41.19f},
    {5, 0, 0, 52.22f},
}};

// A record is only added once whole, so a bad table keeps what came before it.
template <typename Record>
bool ReadRecords(ByteStream& stream, const char* tableName, std::vector<Record>& records) {
    const int count = Utils::ParseUtil::ReadInt32(stream);
    // The count is signed: a negative one is refused, while 0 is valid and gives an empty table.
    if (stream.Failed() || count < 0) {
        Engine::Log::Error(std::string("Config table ") + tableName + " has no valid record count");
        return false;
    }
    for (int index = 0; index < count; ++index) {
        Record record = Record::Read(stream);
        if (stream.Failed()) {
            // With a count of 5 and a failure at index 2, the line names record 3 of 5 and says
            // that 2 were kept.
            Engine::Log::Error(std::string("Config table ") + tableName + " is cut short or corrupt at record " +
                               std::to_string(index + 1) + " of " + std::to_string(count) + "; kept the " +
                               std::to_string(index) + " before it");
            return false;
        }
        records.push_back(std::move(record));
    }
    return true;
}

template <typename Record>
bool ParseTable(ByteStream& stream, const char* tableName, std::vector<Record>& config) {
    std::vector<Record> records;
    const bool whole = ReadRecords(stream, tableName, records);
    // The old table goes even after a failure, and an empty one takes its place when the count was
    // bad. Pointers the lookups gave into it dangle from here on, and recipes attached to its
    // items are lost with it.
    config = std::move(records);
    return whole;
}

template <typename Record, typename Matches>
const Record* FindFirst(const std::vector<Record>& records, Matches matches) {
    const auto found = std::find_if(records.begin(), records.end(), matches);
    // The pointer leads into the table's own vector, so the caller must not delete it.
    return found == records.end() ? nullptr : &*found;
}

template <typename Record>
const Record* FindById(const std::vector<Record>& records, std::string_view id) {
    return FindFirst(records, [id](const Record& record) { return record.id == id; });
}

}  // namespace

// Loading and saving loop over archiveContainerData, so a container needs an entry here to get its
// own root member in the file. The elevator is the one entry registered.
SceneModel::SceneModel() : mapConfig(MAP_CONFIG) {
    ArchiveContainerData elevator;
    elevator.key = KEY_ARCHIVE_CONTAINER_1_DATA;
    elevator.itemType = Const::ItemTypeConst::ARCHIVE_CONTAINER_1;
    elevator.mapId = MAP_ARCHIVE_CONTAINER_1;
    archiveContainerData.push_back(std::move(elevator));
}

bool SceneModel::ParseItemConfig(ByteStream& stream) { return ParseTable(stream, "item.bytes", itemConfig); }

bool SceneModel::ParseComposeConfig(ByteStream& stream) { return ParseTable(stream, "compose.bytes", composeConfig); }

bool SceneModel::ParseTopsConfig(ByteStream& stream) { return ParseTable(stream, "tops.bytes", topsConfig); }

bool SceneModel::ParsePantsConfig(ByteStream& stream) { return ParseTable(stream, "pants.bytes", pantsConfig); }

bool SceneModel::ParseShoesConfig(ByteStream& stream) { return ParseTable(stream, "shoes.bytes", shoesConfig); }

bool SceneModel::ParseBodyConfig(ByteStream& stream) { return ParseTable(stream, "body.bytes", bodyConfig); }

const ItemData* SceneModel::GetItemData(std::string_view id) const { return FindById(itemConfig, id); }

std::optional<std::vector<ComposeData>> SceneModel::GetComposeData(std::string_view id) const {
    std::vector<ComposeData> recipes;
    for (const ComposeData& recipe : composeConfig) {
        // One test for both sides, so a recipe that combines a kind with itself is listed once.
        if (recipe.id1 == id || recipe.id2 == id) {
            recipes.push_back(recipe);
        }
    }
    if (recipes.empty()) {
        return std::nullopt;
    }
    return recipes;
}

const TopsData* SceneModel::GetTopsData(std::string_view id) const { return FindById(topsConfig, id); }

const PantsData* SceneModel::GetPantsData(std::string_view id) const { return FindById(pantsConfig, id); }

const ShoesData* SceneModel::GetShoesData(int id) const {
    return FindFirst(shoesConfig, [id](const ShoesData& shoes) { return shoes.id == id; });
}

const BodyData* SceneModel::GetBodyData(std::string_view id) const { return FindById(bodyConfig, id); }

const ItemData* SceneModel::GetClothingDataByTopsId(int topsId) const {
    return FindGarmentByTopsId(ItemScriptTypeConst::CLOTHING, topsId);
}

const ItemData* SceneModel::GetChildClothingDataByTopsId(int topsId) const {
    return FindGarmentByTopsId(ItemScriptTypeConst::CHILD_CLOTHING, topsId);
}

const ItemData* SceneModel::GetBabyClothingDataByTopsId(int topsId) const {
    return FindGarmentByTopsId(ItemScriptTypeConst::BABY_CLOTHING, topsId);
}

const ItemData* SceneModel::GetItemDataByPantsId(int pantsId) const {
    if (pantsId == 0) {
        return nullptr;
    }
    // pantsId defaults to 0, so without the test above, number 0 could match a CLOTHING kind that
    // stands for no trousers.
    return FindFirst(itemConfig, [pantsId](const ItemData& item) {
        return item.scriptType == ItemScriptTypeConst::CLOTHING && item.pantsId == pantsId;
    });
}

const ItemData* SceneModel::GetItemDataByShoesId(int shoesId) const {
    return FindFirst(itemConfig, [shoesId](const ItemData& item) {
        // The script type test carries more weight here: 0 is a real pair and also the default of
        // shoesId, so without it kinds that are not shoes would match.
        return item.scriptType == ItemScriptTypeConst::SHOES && item.shoesId == shoesId;
    });
}

const ItemData* SceneModel::FindGarmentByTopsId(int scriptType, int topsId) const {
    if (topsId == 0) {
        return nullptr;
    }
    // Tops numbers are matched within one script type, so a number found only on a CHILD_CLOTHING
    // kind gives nullptr when CLOTHING is asked for.
    return FindFirst(itemConfig, [scriptType, topsId](const ItemData& item) {
        return item.scriptType == scriptType && item.topsId == topsId;
    });
}

}  // namespace Game::Main::Model
