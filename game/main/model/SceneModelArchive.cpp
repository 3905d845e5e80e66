#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "game/core/BaseEvent.h"
#include "game/core/Compressor.h"
#include "game/core/GlobalEventSystem.h"
#include "game/core/const/AttributeName.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/base/BaseItem.h"
#include "game/main/GameEvent.h"
#include "game/main/model/ArchiveValue.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/SaveManager.h"

namespace Game::Main::Model {

using Component::BaseItem;
using Engine::Log;
using Json = SceneModel::Json;

namespace {

std::string Text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> ReadRoot(std::span<const std::uint8_t> bytes) {
    std::optional<std::string> text = Utils::Compressor::UnCompress(bytes);
    if (!text) {
        Log::Error("Archive file does not decompress");
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> root = Engine::JsonRead::Parse(*text, error);
    if (!root) {
        Log::Error("Archive file is not JSON: " + error);
    } else if (!root->is_object()) {
        Log::Error("Archive file does not hold an object");
        root.reset();
    }
    return root;
}

// Sets the unreadable archive aside before anything can save over it, with the backup in its
// place when that reads.
std::optional<Json> ReadBackupInstead(Manager::SaveManager& saves) {
    std::optional<std::vector<std::uint8_t>> backup = saves.LoadBackup();
    std::optional<Json> root = backup ? ReadRoot(*backup) : std::nullopt;
    saves.SetArchiveAside(root ? backup : std::nullopt);
    if (root) {
        Log::Warning(std::string("the world is loaded from the backup ") + Manager::SaveManager::BACKUP_FILE_NAME);
    }
    return root;
}

std::optional<int> ReadMapKey(const Json& entry) {
    const auto key = entry.find("key");
    if (key == entry.end() || !key->is_string()) return std::nullopt;
    return Engine::ParseNumber<int>(key->get_ref<const std::string&>());
}

void SetCamera(std::vector<SceneModel::MapCamera>& cameras, int mapId, float cameraX) {
    auto found = std::find_if(cameras.begin(), cameras.end(),
                              [mapId](const SceneModel::MapCamera& camera) { return camera.mapId == mapId; });
    if (found != cameras.end()) {
        found->cameraX = cameraX;
    } else {
        cameras.push_back({mapId, cameraX});
    }
}

void ReadCameras(const Json& basic, std::vector<SceneModel::MapCamera>& cameras) {
    const auto list = basic.find(SceneModel::MAP_BASIC_DATA);
    if (list == basic.end()) return;
    if (!list->is_array()) {
        Log::Error("Archive \"mapBasicData\" camera list is not an array: " + Text(*list));
        return;
    }
    for (const Json& entry : *list) {
        try {
            if (!entry.is_object()) throw ArchiveValueError("not an object");
            SetCamera(cameras, ArchiveValue::ReadInt(entry, SceneModel::MAP_ID),
                      ArchiveValue::ReadFloat(entry, SceneModel::CAMERA_X));
        } catch (const ArchiveValueError& failure) {
            Log::Error(std::string("Archive camera entry skipped: ") + failure.what() + "  ->  " + Text(entry));
        }
    }
}

std::uint32_t ReadMaxItemIndex(const Json& basic) {
    if (!basic.contains(SceneModel::MAX_ITEM_INDEX)) return SceneModel::MIN_INDEX;
    try {
        return ArchiveValue::ReadIndex(basic, SceneModel::MAX_ITEM_INDEX);
    } catch (const ArchiveValueError& failure) {
        Log::Error(std::string("Archive \"maxItemIndex\" ignored: ") + failure.what());
        return SceneModel::MIN_INDEX;
    }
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

Json MapEntry(int mapId, Json data) {
    Json entry = Json::object();
    entry["key"] = std::to_string(mapId);
    entry["data"] = std::move(data);
    return entry;
}

void FireSaveFailed() {
    Core::BaseEvent evt(Event::GameEvent::SAVE_DATA_FAILED);
    Core::GlobalEventSystem::Fire(evt);
}

void LoadMaps(SceneModel& model, const Json& root) {
    const auto maps = root.find(SceneModel::KEY_MAPS_DATA);
    if (maps == root.end()) return;
    if (!maps->is_array()) {
        Log::Error("Archive \"mapsData\" is not an array");
        return;
    }
    for (const Json& entry : *maps) {
        std::optional<int> mapId = entry.is_object() ? ReadMapKey(entry) : std::nullopt;
        if (!mapId || !entry.contains("data") || !entry["data"].is_array()) {
            Log::Error("Archive map entry skipped, it needs a decimal \"key\" and a \"data\" array: " + Text(entry));
            continue;
        }
        auto records = std::make_shared<ArchiveList>(model.ParseItemArchiveData(entry["data"]));
        auto stored = std::find_if(model.mapsData.begin(), model.mapsData.end(),
                                   [&mapId](const SceneModel::MapArchive& map) { return map.mapId == *mapId; });
        if (stored != model.mapsData.end()) {
            stored->records = std::move(records);
        } else {
            model.mapsData.push_back({*mapId, std::move(records)});
        }
    }
}

void LoadMapBasicData(SceneModel& model, const Json& root) {
    model.mapBasicData.clear();
    model.maxItemIndex = SceneModel::MIN_INDEX;
    const auto basic = root.find(SceneModel::KEY_MAP_BASIC_DATA);
    if (basic == root.end()) return;
    if (!basic->is_object()) {
        Log::Error("Archive \"mapBasicData\" is not an object: " + Text(*basic));
        return;
    }
    model.maxItemIndex = ReadMaxItemIndex(*basic);
    ReadCameras(*basic, model.mapBasicData);
}

bool CheckSceneItems(std::vector<ArchiveContainerData>& containers, int mapId,
                     const std::vector<Engine::Ref<BaseItem>>& items) {
    for (std::size_t position = 0; position < items.size(); ++position) {
        BaseItem* item = items[position].Get();
        if (item == nullptr) {
            Log::Error("地图" + std::to_string(mapId) + "对象丢失，前一个物件序号为：" +
                       std::to_string(static_cast<long long>(position) - 1));
            return false;
        }
        if (item->GetGameObject()->IsMarkedForDestroy()) {
            Log::Error(item->itemData().id + " 对象丢失");
            return false;
        }
        auto container = std::find_if(containers.begin(), containers.end(), [item](const ArchiveContainerData& entry) {
            return !entry.isExist && entry.itemType == item->itemData().type;
        });
        if (container != containers.end()) container->isExist = true;
        item->CheckCanPutOtherScene();
    }
    return true;
}

void PackSceneItem(std::vector<ArchiveContainerData>& containers, BaseItem& item, Json& storageBox, Json& map) {
    Json object = Json::object();
    item.PackData(object);
    const ItemArchiveData& record = *item.archiveData;
    if (record.layer == Const::GameConst::LAYER_STORAGE_BOX || IsCharacter(record) || item.ParentIsCharacter()) {
        storageBox.push_back(std::move(object));
        return;
    }
    auto container = std::find_if(containers.begin(), containers.end(), [&record](const ArchiveContainerData& entry) {
        return entry.isExist && entry.mapId == record.mapId;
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
        if (container.isExist) container.jsonArr = unbuilt.Merge(std::move(container.jsonArr), container.key);
    }
}

std::string ArchiveText(SceneModel& model, int mapId, const Json& map, const Json& storageBox,
                        std::uint32_t maxItemIndex) {
    Json maps = Json::array();
    maps.push_back(MapEntry(mapId, map));
    for (const SceneModel::MapArchive& stored : model.mapsData) {
        if (stored.mapId != mapId) maps.push_back(MapEntry(stored.mapId, PackRecords(*stored.records)));
    }
    for (ArchiveContainerData& container : model.archiveContainerData) {
        if (container.isExist) continue;
        for (const auto& record : PackRecords(container.archiveData)) container.jsonArr.push_back(record);
    }
    Json cameras = Json::array();
    for (const SceneModel::MapCamera& camera : model.mapBasicData) {
        cameras.push_back(Json{{SceneModel::MAP_ID, camera.mapId}, {SceneModel::CAMERA_X, camera.cameraX}});
    }
    Json root = Json::object();
    root[SceneModel::KEY_MAPS_DATA] = std::move(maps);
    root[SceneModel::KEY_SB_DATA] = storageBox;
    for (const ArchiveContainerData& container : model.archiveContainerData) root[container.key] = container.jsonArr;
    root[SceneModel::KEY_MAP_BASIC_DATA] =
        Json{{SceneModel::MAX_ITEM_INDEX, maxItemIndex}, {SceneModel::MAP_BASIC_DATA, std::move(cameras)}};
    return Text(root);
}

void StoreSaved(SceneModel& model, int mapId, const Json& map, const Json& storageBox) {
    std::shared_ptr<ArchiveList> stored = model.FindMapArchive(mapId);
    if (stored) {
        stored->clear();
    } else {
        stored = std::make_shared<ArchiveList>();
        model.mapsData.push_back({mapId, stored});
    }
    model.ParseItemArchiveData(Text(map), *stored);
    model.storageboxData.clear();
    model.ParseItemArchiveData(Text(storageBox), model.storageboxData);
    for (ArchiveContainerData& container : model.archiveContainerData) {
        container.archiveData.clear();
        model.ParseItemArchiveData(Text(container.jsonArr), container.archiveData);
        container.jsonArr = Json::array();
    }
}

// Without an archive everything but the index counter starts empty.
void LoadRoot(SceneModel& model, const std::optional<Json>& root) {
    model.storageboxData.clear();
    for (ArchiveContainerData& container : model.archiveContainerData) container.archiveData.clear();
    if (!root) {
        model.mapBasicData.clear();
        return;
    }
    LoadMaps(model, *root);
    if (root->contains(SceneModel::KEY_SB_DATA)) {
        model.storageboxData = model.ParseItemArchiveData((*root)[SceneModel::KEY_SB_DATA]);
    }
    for (ArchiveContainerData& container : model.archiveContainerData) {
        if (root->contains(container.key)) container.archiveData = model.ParseItemArchiveData((*root)[container.key]);
    }
    LoadMapBasicData(model, *root);
}

void AppendRecord(const SceneModel& model, const Json& element, ArchiveList& list) {
    if (!element.is_object()) throw ArchiveValueError("not an object");
    const std::string id = ArchiveValue::ReadText(element, Const::AttributeName::ID);
    const ItemData* kind = model.GetItemData(id);
    if (kind == nullptr) {
        Log::Error("ID：" + id + "的物件不存在！");
        return;
    }
    list.push_back(BaseItem::UnpackData(element, kind));
}

}  // namespace

void SceneModel::LoadArchiveData() {
    Manager::SaveManager* saves = Manager::SaveManager::Instance();
    std::optional<std::vector<std::uint8_t>> bytes = saves->LoadArchive();
    mapsData.clear();
    if (!bytes) return;
    std::optional<Json> root = ReadRoot(*bytes);
    if (!root) root = ReadBackupInstead(*saves);
    LoadRoot(*this, root);
}

bool SceneModel::LoadArchiveBytes(std::span<const std::uint8_t> bytes) {
    mapsData.clear();
    const std::optional<Json> root = ReadRoot(bytes);
    LoadRoot(*this, root);
    return root.has_value();
}

void SceneModel::LoadArchiveData(int mapId) {
    if (std::shared_ptr<ArchiveList> stored = FindMapArchive(mapId)) {
        itemArchiveData = std::move(stored);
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
    if (camera != mapBasicData.end()) {
        cameraX = camera->cameraX;
    } else if (map != mapConfig.end()) {
        cameraX = map->cameraX;
    }
}

void SceneModel::InitData() {
    isEmptyScene = true;
    isSBArchiveExist = false;
    itemArchiveData = std::make_shared<ArchiveList>();
    unbuiltRecords.Clear();
}

void SceneModel::SaveArchiveData(int mapId, const std::vector<Engine::Ref<BaseItem>>& items, float cameraX,
                                 std::uint32_t maxItemIndex) {
    for (ArchiveContainerData& container : archiveContainerData) {
        container.isExist = false;
        container.jsonArr = Json::array();
    }
    if (!CheckSceneItems(archiveContainerData, mapId, items)) {
        LoadArchiveData();
        return;
    }
    MarkContainersOfUnbuilt(*this);
    Json storageBox = Json::array();
    Json map = Json::array();
    for (const Engine::Ref<BaseItem>& item : items) PackSceneItem(archiveContainerData, *item, storageBox, map);
    if (!unbuiltRecords.Empty()) AddUnbuiltRecords(*this, map, storageBox);
    if (map.empty()) {
        Log::Error("ArchiveData is Error");
        LoadArchiveData();
        return;
    }
    SetCamera(mapBasicData, mapId, cameraX);
    const std::string text = ArchiveText(*this, mapId, map, storageBox, maxItemIndex);
    if (!Manager::SaveManager::Instance()->SaveArchive(text)) {
        LoadArchiveData();
        FireSaveFailed();
        return;
    }
    StoreSaved(*this, mapId, map, storageBox);
}

void SceneModel::ResetArchiveData() {
    itemArchiveData = std::make_shared<ArchiveList>();
    mapsData.clear();
    storageboxData.clear();
    for (ArchiveContainerData& container : archiveContainerData) container.archiveData.clear();
    maxItemIndex = MIN_INDEX;
    mapBasicData.clear();
    Manager::SaveManager::Instance()->ClearArchive();
}

std::shared_ptr<ItemArchiveData> SceneModel::GetItemArchiveData(std::string_view id) const {
    if (std::shared_ptr<ItemArchiveData> record = FindKind(*itemArchiveData, id)) return record;
    return FindKind(storageboxData, id);
}

void SceneModel::CheckRedundantData(int mapId, std::uint32_t index, RedundantData::DataType type,
                                    std::uint32_t relateIndex) {
    ItemArchiveData* record = nullptr;
    for (const MapArchive& stored : mapsData) {
        if (stored.mapId != mapId && record == nullptr) record = FindIndex(*stored.records, index);
    }
    for (const ArchiveContainerData& container : archiveContainerData) {
        if (!container.isSceneExist && record == nullptr) record = FindIndex(container.archiveData, index);
    }
    if (record == nullptr) return;
    if (type == RedundantData::DataType::CreateParentIndex) {
        record->createParentIndex = 0;
    } else {
        std::erase(record->createIndexs, relateIndex);
    }
}

void SceneModel::ParseItemArchiveData(const std::string& text, ArchiveList& list) {
    std::string error;
    std::optional<Json> array = Engine::JsonRead::Parse(text, error);
    if (!array) {
        Log::Error("存档数据异常：" + error + "  ->  " + text);
        return;
    }
    ArchiveList records = ParseItemArchiveData(*array);
    list.insert(list.end(), records.begin(), records.end());
}

ArchiveList SceneModel::ParseItemArchiveData(const Json& array) {
    ArchiveList list;
    try {
        if (!array.is_array()) throw ArchiveValueError("not an array");
        for (const Json& element : array) AppendRecord(*this, element, list);
    } catch (const std::exception& failure) {
        Log::Error(std::string("存档数据异常：") + failure.what() + "  ->  " + Text(array));
    }
    return list;
}

std::shared_ptr<ArchiveList> SceneModel::FindMapArchive(int mapId) const {
    auto found =
        std::find_if(mapsData.begin(), mapsData.end(), [mapId](const MapArchive& map) { return map.mapId == mapId; });
    return found == mapsData.end() ? nullptr : found->records;
}

}  // namespace Game::Main::Model
