/*
 * Loads the world archive into the model and writes it back. A load parses the file, or its
 * backup, through ArchiveReader; selecting a map then makes its stored list the scene's list. A
 * save checks all scene items, packs each into the map, the storage box or a container, adds the
 * records that could not be built, writes the text and finally rereads the written objects into
 * memory. When a save stops early, the archive is loaded again instead. Each stored map caches its
 * JSON text, so code that changes its records must also reset that text.
 */
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/BaseEvent.h"
#include "game/core/GlobalEventSystem.h"
#include "game/core/const/AttributeName.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/base/BaseItem.h"
#include "game/main/GameEvent.h"
#include "game/main/model/ArchiveJson.h"
#include "game/main/model/ArchiveReader.h"
#include "game/main/model/ArchiveValue.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/SaveManager.h"

namespace Game::Main::Model {

using Component::BaseItem;
using Engine::Log;
using Json = SceneModel::Json;

namespace {

std::string Text(const Json& value) { return ArchiveJson::Text(value); }

// Sets the unreadable archive aside before anything can save over it, with the backup in its
// place when that reads.
bool ReadBackupInstead(Manager::SaveManager& saves, ArchiveReader& reader) {
    std::optional<std::vector<std::uint8_t>> backup = saves.LoadBackup();
    const bool read = backup && reader.Parse(*backup);
    // Called whether or not the backup reads; with no readable backup there is nothing to put in
    // the archive's place, so nullopt is passed.
    saves.SetArchiveAside(read ? backup : std::nullopt);
    if (read) {
        Log::Warning(std::string("the world is loaded from the backup ") + Manager::SaveManager::BACKUP_FILE_NAME);
    }
    return read;
}

bool IsCharacter(const ItemArchiveData& record) {
    return record.itemData != nullptr && record.itemData->scriptType == Const::ItemScriptTypeConst::CHARACTER;
}

bool HasKind(const ItemArchiveData& record, std::string_view id) {
    return record.itemData != nullptr && record.itemData->id == id;
}

std::shared_ptr<ItemArchiveData> FindKind(const ArchiveList& list, std::string_view id) {
    auto found = std::find_if(list.begin(), list.end(), [id](const auto& record) { return HasKind(*record, id); });
    return found == list.end() ? nullptr : *found;
}

// The returned record stays owned by the list; the pointer is good only while the list keeps it.
ItemArchiveData* FindIndex(const ArchiveList& list, std::uint32_t index) {
    auto found = std::find_if(list.begin(), list.end(), [index](const auto& record) { return record->index == index; });
    return found == list.end() ? nullptr : found->get();
}

Json PackRecords(const ArchiveList& list) {
    Json array = Json::array();
    for (const auto& record : list) {
        Json object = Json::object();
        record->PackData(object);
        array.push_back(std::move(object));
    }
    return array;
}

// The key is quoted and escaped by Text, but the value goes in as it stands and must already be
// JSON text.
void AppendMember(std::string& text, const std::string& key, std::string_view value) {
    text += Text(Json(key));
    text += ':';
    text += value;
}

// Map 3 with the data [] becomes {"key":"3","data":[]}: the id is written as a string, the data
// unquoted.
std::string MapEntryText(int mapId, std::string_view data) {
    std::string entry = "{";
    AppendMember(entry, "key", Text(Json(std::to_string(mapId))));
    entry += ',';
    AppendMember(entry, "data", data);
    entry += '}';
    return entry;
}

void FireSaveFailed() {
    Core::BaseEvent evt(Event::GameEvent::SAVE_DATA_FAILED);
    Core::GlobalEventSystem::Fire(evt);
}

bool CheckSceneItems(std::vector<ArchiveContainerData>& containers, int mapId,
                     const std::vector<Engine::Ref<BaseItem>>& items) {
    for (std::size_t position = 0; position < items.size(); ++position) {
        BaseItem* item = items[position].Get();
        if (item == nullptr) {
            // The position logged is that of the item before the lost one: 6 for a gap at position
            // 7, and -1 when the first item is missing.
            Log::Error("地图" + std::to_string(mapId) + "对象丢失，前一个物件序号为：" +
                       std::to_string(static_cast<long long>(position) - 1));
            return false;
        }
        if (item->GetGameObject()->IsMarkedForDestroy()) {
            Log::Error(item->itemData().id + " 对象丢失");
            return false;
        }
        // An item marks at most one container, the first of its type not marked yet. All items
        // pass through here before any is packed, because a carrier may stand later in the list
        // than its riders.
        auto container = std::find_if(containers.begin(), containers.end(), [item](const ArchiveContainerData& entry) {
            return !entry.isExist && entry.itemType == item->itemData().type;
        });
        if (container != containers.end()) container->isExist = true;
    }
    return true;
}

void PackSceneItem(std::vector<ArchiveContainerData>& containers, BaseItem& item, Json& storageBox, Json& map) {
    Json object = Json::object();
    item.PackData(object);
    // This test comes before the container test, so a character riding in the elevator goes to the
    // storage box list and not to the elevator's.
    const bool withCharacters = item.SavedLayer() == Const::GameConst::LAYER_STORAGE_BOX ||
                                IsCharacter(*item.archiveData) || item.ParentIsCharacterAtSave();
    if (withCharacters) {
        storageBox.push_back(std::move(object));
        return;
    }
    const int mapId = item.SavedMapId();
    // An item saved under map id 101 joins the elevator's array only while the elevator is marked
    // as existing; otherwise it falls through to the map's own array.
    auto container = std::find_if(containers.begin(), containers.end(), [mapId](const ArchiveContainerData& entry) {
        return entry.isExist && entry.mapId == mapId;
    });
    if (container != containers.end()) {
        container->jsonArr.push_back(std::move(object));
    } else {
        map.push_back(std::move(object));
    }
}

// A container whose carrier could not be built still holds its riders.
void MarkContainersOfUnbuilt(SceneModel& model) {
    for (ArchiveContainerData& container : model.archiveContainerData) {
        if (model.unbuiltRecords.HasItemType(container.itemType)) container.isExist = true;
    }
}

void AddUnbuiltRecords(SceneModel& model, Json& map, Json& storageBox) {
    const UnbuiltRecords& unbuilt = model.unbuiltRecords;
    map = unbuilt.Merge(std::move(map), SceneModel::KEY_MAPS_DATA);
    storageBox = unbuilt.Merge(std::move(storageBox), SceneModel::KEY_SB_DATA);
    for (ArchiveContainerData& container : model.archiveContainerData) {
        // A container that is not marked is left alone here, since ArchiveText fills its array
        // from the records it had before.
        if (container.isExist) container.jsonArr = unbuilt.Merge(std::move(container.jsonArr), container.key);
    }
}

// Written part by part in the order of the file, so that the stored maps go in as their text; the stored maps
// that changed since they were read or written are packed again.
std::string ArchiveText(SceneModel& model, int mapId, const std::string& map, const Json& storageBox,
                        std::uint32_t maxItemIndex) {
    // The map being saved is written first and the other stored maps follow in their stored order.
    std::string maps = "[";
    maps += MapEntryText(mapId, map);
    for (SceneModel::MapArchive& stored : model.mapsData) {
        if (stored.mapId == mapId) continue;
        // The text made here is kept in the model, so the next save of another map can reuse it
        // without packing this one again.
        if (!stored.text) stored.text = Text(PackRecords(*stored.records));
        maps += ',';
        maps += MapEntryText(stored.mapId, *stored.text);
    }
    maps += ']';
    for (ArchiveContainerData& container : model.archiveContainerData) {
        // A container absent from the scene got no records from the packing, so its earlier ones
        // are carried over. They go into jsonArr because StoreSaved rebuilds archiveData from that
        // array; run the other way round, StoreSaved would empty the container.
        if (container.isExist) continue;
        for (const auto& record : PackRecords(container.archiveData)) container.jsonArr.push_back(record);
    }
    Json cameras = Json::array();
    for (const SceneModel::MapCamera& camera : model.mapBasicData) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array.
        cameras.push_back(Json{{SceneModel::MAP_ID, camera.mapId}, {SceneModel::CAMERA_X, camera.cameraX}});
    }
    const Json basic = {{SceneModel::MAX_ITEM_INDEX, maxItemIndex}, {SceneModel::MAP_BASIC_DATA, std::move(cameras)}};
    std::string root = "{";
    AppendMember(root, SceneModel::KEY_MAPS_DATA, maps);
    root += ',';
    AppendMember(root, SceneModel::KEY_SB_DATA, Text(storageBox));
    for (const ArchiveContainerData& container : model.archiveContainerData) {
        root += ',';
        AppendMember(root, container.key, Text(container.jsonArr));
    }
    root += ',';
    AppendMember(root, SceneModel::KEY_MAP_BASIC_DATA, Text(basic));
    root += '}';
    return root;
}

// The lists take what the file now holds, read from the written objects. The saved map keeps
// its text unless its list is the running scene's, which the scene may still change.
void StoreSaved(SceneModel& model, int mapId, const Json& map, std::string mapText, const Json& storageBox) {
    auto stored = std::find_if(model.mapsData.begin(), model.mapsData.end(),
                               [mapId](const SceneModel::MapArchive& entry) { return entry.mapId == mapId; });
    if (stored == model.mapsData.end()) {
        model.mapsData.push_back({mapId, std::make_shared<ArchiveList>()});
        // push_back may reallocate the vector, so the iterator is taken anew. The records are then
        // assigned through the shared pointer, which lets a scene that shares this list see them
        // too.
        stored = std::prev(model.mapsData.end());
    }
    *stored->records = model.ParseItemArchiveData(map);
    // Compares the pointers, not the contents: the two are equal when LoadArchiveData(mapId) gave
    // the scene this very list.
    if (stored->records == model.itemArchiveData) {
        stored->text.reset();
    } else {
        stored->text = std::move(mapText);
    }
    model.storageboxData = model.ParseItemArchiveData(storageBox);
    for (ArchiveContainerData& container : model.archiveContainerData) {
        container.archiveData = model.ParseItemArchiveData(container.jsonArr);
        // The packed array is only needed between packing and this point; the records now live in
        // archiveData.
        container.jsonArr = Json::array();
    }
}

// Without an archive everything but the index counter starts empty.
void LoadFrom(SceneModel& model, const ArchiveReader* reader) {
    if (reader) {
        reader->Load(model);
        return;
    }
    model.storageboxData.clear();
    for (ArchiveContainerData& container : model.archiveContainerData) container.archiveData.clear();
    model.mapBasicData.clear();
}

}  // namespace

void SceneModel::LoadArchiveData() {
    Manager::SaveManager* saves = Manager::SaveManager::Instance();
    std::optional<std::vector<std::uint8_t>> bytes = saves->LoadArchive();
    mapsData.clear();
    if (!bytes) return;
    ArchiveReader reader;
    // The backup is tried only when the archive itself does not parse, and it goes into the same
    // reader. If neither reads, LoadFrom gets null and empties the lists.
    const bool read = reader.Parse(*bytes) || ReadBackupInstead(*saves, reader);
    LoadFrom(*this, read ? &reader : nullptr);
}

bool SceneModel::LoadArchiveBytes(std::span<const std::uint8_t> bytes) {
    mapsData.clear();
    ArchiveReader reader;
    const bool read = reader.Parse(bytes);
    // Unlike a load from the file, bytes that do not parse lead to empty lists without a try at
    // the backup.
    LoadFrom(*this, read ? &reader : nullptr);
    return read;
}

void SceneModel::LoadArchiveData(int mapId) {
    auto stored =
        std::find_if(mapsData.begin(), mapsData.end(), [mapId](const MapArchive& map) { return map.mapId == mapId; });
    if (stored != mapsData.end()) {
        // The scene changes its records from here on.
        stored->text.reset();
        // The list is shared, not copied, so what the scene does to it also changes the stored
        // map. For a map with no entry, itemArchiveData keeps the list it had.
        itemArchiveData = stored->records;
        isEmptyScene = false;
    } else {
        isEmptyScene = true;
    }
    isSBArchiveExist = !storageboxData.empty();
    cameraX = 0;
    auto camera = std::find_if(mapBasicData.begin(), mapBasicData.end(),
                               [mapId](const MapCamera& entry) { return entry.mapId == mapId; });
    auto map =
        std::find_if(mapConfig.begin(), mapConfig.end(), [mapId](const MapData& entry) { return entry.id == mapId; });
    // A saved camera wins over the configured one, and 0 remains for an id in neither list. Map 2
    // without a saved camera starts at 50.67.
    if (camera != mapBasicData.end()) {
        cameraX = camera->cameraX;
    } else if (map != mapConfig.end()) {
        cameraX = map->cameraX;
    }
}

void SceneModel::InitData() {
    isEmptyScene = true;
    isSBArchiveExist = false;
    // A new list instead of clear(), because the current one may be shared with an entry of
    // mapsData and clearing it would wipe that saved map.
    itemArchiveData = std::make_shared<ArchiveList>();
    unbuiltRecords.Clear();
}

void SceneModel::SaveArchiveData(int mapId, const std::vector<Engine::Ref<BaseItem>>& items, float cameraX,
                                 std::uint32_t maxItemIndex) {
    // The flags and arrays are scratch data of one save and must be reset first, or a container
    // present in an earlier save would still count as present.
    for (ArchiveContainerData& container : archiveContainerData) {
        container.isExist = false;
        container.jsonArr = Json::array();
    }
    if (!CheckSceneItems(archiveContainerData, mapId, items)) {
        LoadArchiveData();
        return;
    }
    // Must come before the packing: riders of an unbuilt carrier would otherwise land in the map's
    // array, and the container's earlier records would be written again as well.
    MarkContainersOfUnbuilt(*this);
    Json storageBox = Json::array();
    Json map = Json::array();
    for (const Engine::Ref<BaseItem>& item : items) PackSceneItem(archiveContainerData, *item, storageBox, map);
    // Merged before the test for an empty map, so a map whose records all failed to build can
    // still be saved.
    if (!unbuiltRecords.Empty()) AddUnbuiltRecords(*this, map, storageBox);
    // A map without a single record is taken as an error and never written. This path and the item
    // check above reload without firing the failure event, which is kept for a refused write.
    if (map.empty()) {
        Log::Error("ArchiveData is Error");
        LoadArchiveData();
        return;
    }
    // Set before ArchiveText runs, since that writes the cameras from mapBasicData. cameraX and
    // maxItemIndex are the parameters here, which hide the members of the same names.
    SetCamera(mapId, cameraX);
    std::string mapText = Text(map);
    if (!Manager::SaveManager::Instance()->SaveArchive(ArchiveText(*this, mapId, mapText, storageBox, maxItemIndex))) {
        // Memory is reloaded before the event is fired, so its listeners do not meet the state of
        // the failed save.
        LoadArchiveData();
        FireSaveFailed();
        return;
    }
    StoreSaved(*this, mapId, map, std::move(mapText), storageBox);
}

void SceneModel::ResetArchiveData() {
    itemArchiveData = std::make_shared<ArchiveList>();
    mapsData.clear();
    storageboxData.clear();
    for (ArchiveContainerData& container : archiveContainerData) container.archiveData.clear();
    // Item numbering falls back to its starting value of 1000.
    maxItemIndex = MIN_INDEX;
    mapBasicData.clear();
    Manager::SaveManager::Instance()->ClearArchive();
}

std::shared_ptr<ItemArchiveData> SceneModel::GetItemArchiveData(std::string_view id) const {
    // The running scene is searched first, so its record wins over one of the same kind in the
    // storage box.
    if (std::shared_ptr<ItemArchiveData> record = FindKind(*itemArchiveData, id)) return record;
    return FindKind(storageboxData, id);
}

void SceneModel::CheckRedundantData(int mapId, std::uint32_t index, RedundantData::DataType type,
                                    std::uint32_t relateIndex) {
    ItemArchiveData* record = nullptr;
    for (MapArchive& stored : mapsData) {
        // The running map is skipped, and once a record is found the remaining maps are passed
        // over, so at most one record is changed.
        if (stored.mapId == mapId || record != nullptr) continue;
        record = FindIndex(*stored.records, index);
        // The record is about to change, and with the old text in place the next save would write
        // the link back.
        if (record != nullptr) stored.text.reset();
    }
    for (const ArchiveContainerData& container : archiveContainerData) {
        // Containers are searched only if no map had the index, and only those not in the scene.
        // They have no cached text to drop, as their records are packed at every save.
        if (!container.isSceneExist && record == nullptr) record = FindIndex(container.archiveData, index);
    }
    if (record == nullptr) return;
    if (type == RedundantData::DataType::CreateParentIndex) {
        record->createParentIndex = 0;
    } else {
        // Removes every entry equal to relateIndex; if there is none, the list stays as it is.
        std::erase(record->createIndexs, relateIndex);
    }
}

ArchiveList SceneModel::ParseItemArchiveData(const Json& array) {
    ArchiveList list;
    // The try surrounds the loop, so the first bad element ends the reading. Of five elements, a
    // third with a wrong value type leaves two records, while a third of an unknown kind is
    // skipped and leaves four.
    try {
        if (!array.is_array()) throw ArchiveValueError("not an array");
        for (const Json& element : array) {
            if (!element.is_object()) throw ArchiveValueError("not an object");
            if (auto record = UnpackRecord(RecordFields::Of(element))) list.push_back(std::move(record));
        }
    } catch (const std::exception& failure) {
        Log::Error(ArchiveJson::BadRecordsLine(failure, Text(array)));
    }
    return list;
}

std::shared_ptr<ItemArchiveData> SceneModel::UnpackRecord(const RecordFields& fields) const {
    const std::string id = ArchiveValue::ReadText(fields.Get(Const::AttributeName::ID));
    // The item table has to be parsed before an archive is loaded; with an empty table every
    // record would be dropped here as an unknown kind.
    const ItemData* kind = GetItemData(id);
    if (kind == nullptr) {
        Log::Error("ID：" + id + "的物件不存在！");
        return nullptr;
    }
    return BaseItem::UnpackData(fields, kind);
}

void SceneModel::SetCamera(int mapId, float cameraX) {
    auto found = std::find_if(mapBasicData.begin(), mapBasicData.end(),
                              [mapId](const MapCamera& camera) { return camera.mapId == mapId; });
    if (found != mapBasicData.end()) {
        found->cameraX = cameraX;
    } else {
        mapBasicData.push_back({mapId, cameraX});
    }
}

std::shared_ptr<ArchiveList> SceneModel::FindMapArchive(int mapId) const {
    auto found =
        std::find_if(mapsData.begin(), mapsData.end(), [mapId](const MapArchive& map) { return map.mapId == mapId; });
    // The caller gets a share in the stored list itself, so if it changes the records it must also
    // reset the text of that map's entry.
    return found == mapsData.end() ? nullptr : found->records;
}

}  // namespace Game::Main::Model
