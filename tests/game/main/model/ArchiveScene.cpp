/*
 * Builds a fixed world in the shared SceneModel, saves it, and turns model state into JSON that
 * tests can compare. The constructor parses the kinds first, because stored records and live items
 * look up their ItemData by id; then it fills the stored maps, the container and the cameras, and
 * last creates the live items. Save hands those items over as map 1. The fixture files are
 * compared with the result, so changing a value, an index or the order of items here changes the
 * text that must match them.
 */
#include "tests/game/main/model/ArchiveScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/ByteStream.h"
#include "game/core/const/ItemTypeConst.h"
#include "tests/tools/packer/PackedTable.h"
#include "tools/packer/RecordWriter.h"

namespace TestSupport {

namespace {

using Game::Component::BaseItem;
using Game::Main::Model::ArchiveList;
using Game::Main::Model::ItemArchiveData;
using Game::Main::Model::ItemData;
using Game::Main::Model::SceneModel;

constexpr int LIFT_TYPE = Game::Const::ItemTypeConst::ARCHIVE_CONTAINER_1;

// The type is narrowed to eight bits, so it has to stay below 256. Only the lift passes one; the
// other kinds keep 0.
ItemData Kind(const std::string& id, int scriptType, int type = 0) {
    ItemData item;
    item.id = id;
    item.scriptType = scriptType;
    item.type = static_cast<std::uint8_t>(type);
    return item;
}

// StoredMap numbers its records in this order, so a kind added in the middle shifts the index of
// each one after it.
std::vector<ItemData> Kinds() {
    std::vector<ItemData> kinds = {
        Kind("chair", 0),   Kind("man", 1),      Kind("baby", 123),    Kind("lift", 73, LIFT_TYPE), Kind("board", 2),
        Kind("tee", 14),    Kind("cabinet", 20), Kind("rotator", 107), Kind("bread", 30),           Kind("cup", 36),
        Kind("glass", 144), Kind("rail", 257),   Kind("key", 42),      Kind("keybox", 43),          Kind("cat", 220),
        Kind("maker", 250), Kind("椅子", 0)};
    // A character gives the glass back to its map at a save.
    for (ItemData& kind : kinds) kind.dontPutOtherScene = kind.id == "glass";
    return kinds;
}

// Every field set, with a position, floats and texts that each kind writes in its own form.
std::shared_ptr<ItemArchiveData> FullRecord(const SceneModel& model, const std::string& kind, std::uint32_t index,
                                            int mapId) {
    auto record = std::make_shared<ItemArchiveData>();
    ItemArchiveData& r = *record;
    // Position and flags follow from the index, so records differ but repeat on each run. Index
    // 2200 gives step 66, hence x 25.67, y -25.5, layer 1, dirX 1 and no forceStand.
    const float step = static_cast<float>(index % 97);
    r.itemData = model.GetItemData(kind);
    r.index = index;
    r.mapId = mapId;
    r.x = 1.25f + step * 0.37f;
    r.y = -3.5f - step / 3;
    r.layer = static_cast<int>(index % 3);
    r.dirX = index % 2 == 0 ? 1 : -1;
    r.floatValue = 0.5f;
    // A third has no finite decimal form, so the rounding of the written text shows.
    r.floatY = 0.25f / 3;
    r.floatRange = 1.75f;
    r.waterHeight = 0.375f;
    r.createParentIndex = 1001;
    r.createIndexs = {index + 1, index + 2};
    r.forceStand = index % 2 == 1;
    r.frontNodes = {{index + 3, 11}, {index + 4, 1}};
    r.aheadNodes = {{index + 5, 2}};
    r.behindNodes = {{index + 6, 3}};
    r.backNodes = {{index + 7, 4}};
    // Negative zero and, below, 1e30 are values whose sign or length a float writer can easily
    // change.
    r.localX = -0.0f;
    r.localY = 1e30f;
    r.resetPlace = true;
    r.placeX = 0.1f;
    r.placeY = -12345.678f;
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
    r.hairColor = {1, 2, 3, 255};
    r.bodyColor = {4, 5, 255, 255};
    r.color = {7, 0, 9, 255};
    r.mapX = 12.5f;
    r.mapY = -6.25f;
    r.state = 2;
    r.intParam1 = 1;
    r.intParam2 = -4;
    r.floatParam1 = 0.3f;
    r.floatParam2 = 3.0f;
    // Holds the bar that also separates links in the file's lists, along with quotes, multi-byte
    // letters and control characters that JSON has to escape.
    r.stringParam = "a|b \"quoted\" é 中\n\t\x01/";
    r.modelX = 2.0f / 3;
    r.modelY = -7;
    r.intList = {-1, 0, 42};
    r.strList = {"x", "ÿ"};
    r.pixels = "H4sIAAAAAAAA/2NgGAWjgAAA";
    return record;
}

std::shared_ptr<ArchiveList> StoredMap(const SceneModel& model, int mapId) {
    auto list = std::make_shared<ArchiveList>();
    // Each map gets its own range of a hundred: map 2 starts at 2200 and map 3 at 2300. With 16
    // records per map the ranges don't meet.
    std::uint32_t index = 2000 + static_cast<std::uint32_t>(mapId) * 100;
    for (const ItemData& kind : Kinds()) {
        // The index rises only when a record is added, so skipping the lift leaves no gap: baby
        // has 2202 and board 2203 in map 2.
        if (kind.id != "lift") list->push_back(FullRecord(model, kind.id, index++, mapId));
    }
    return list;
}

}  // namespace

ArchiveScene::ArchiveScene(Elevator elevator) : model(SceneModel::Instance()) {
    ParseKinds(*model);
    // Map 3 stands before map 2, so a writer that sorted the maps would show in the text.
    model->mapsData = {{3, StoredMap(*model, 3)}, {2, StoredMap(*model, 2)}};
    model->archiveContainerData[0].archiveData = {FullRecord(*model, "cup", 1500, 101),
                                                  FullRecord(*model, "man", 1501, 101)};
    // Map 1 already has an entry, so the save meets an existing one for the map it writes.
    model->mapBasicData = {{2, 7.5f}, {1, 0.1f}};
    // Lies above the index of each record and item made here, the highest being 2315.
    model->maxItemIndex = 2999;

    // Makes a live item and adds it to the list that Save passes on. The index decides the rest:
    // 1001 is divisible by 7 and gets x 1.5, while 1002 gets 2.5.
    const auto live = [this](const std::string& id, std::uint32_t index, int mapId, int layer) {
        BaseItem* item = Engine::GameObject::Create(id)->AddComponent<BaseItem>();
        auto record = BaseItem::CreateBasicData(model->GetItemData(id), layer, 1.5f + index % 7, -2.0f, false);
        record->index = index;
        record->mapId = mapId;
        record->createIndexs = {index + 10};
        // Odd indexes link to the number before them and even ones have no link, so 1003 points to
        // 1002 and 1002 has 0.
        record->createParentIndex = index % 2 == 0 ? 0 : index - 1;
        item->Init(record);
        items.emplace_back(item);
        return item;
    };
    live("chair", 1001, 1, 0)->attachType = BaseItem::AttachType::Place;
    BaseItem* man = live("man", 1002, 1, 0);
    live("cup", 1003, 1, 0)->parentItem = man;
    // The one live item on map 0 and off layer 0, in a save made for map 1; its id is also not
    // ASCII.
    live("椅子", 1004, 0, 9);
    BaseItem* floating = live("glass", 1005, 1, 0);
    floating->floatValue = 7;
    floating->floatY = 1.25f;
    floating->waterHeight = 2.5f;
    floating->forceStand = true;
    // The man gives it back to the map at the save.
    floating->parentItem = man;
    floating->attachType = BaseItem::AttachType::Place;
    // Only this world has a live lift and live items on map 101. Otherwise that map has just the
    // two container records set above.
    if (elevator == Elevator::Here) {
        BaseItem* lift = live("lift", 1006, 1, 0);
        live("chair", 1007, 101, 0)->parentItem = lift;
        live("bread", 1008, 101, 0);
    }
    live("chair", 1009, 1, 0);

    // A record of map 1 that this run could not build goes back between the items it was tried with.
    model->unbuiltRecords.Tried(1001);
    model->unbuiltRecords.Tried(1010);
    model->unbuiltRecords.Tried(1009);
    model->unbuiltRecords.Keep(FullRecord(*model, "board", 1010, 1), SceneModel::KEY_MAPS_DATA);
}

// Passes the model's own highest index back to it, so the save brings in no new one.
void ArchiveScene::Save() { model->SaveArchiveData(1, items, 4.5f, model->maxItemIndex); }

void ArchiveScene::ParseKinds(SceneModel& model) {
    // The kinds take the way through the packed table and ParseItemConfig instead of being set in
    // the model directly, so they arrive as parsed data.
    const std::vector<std::uint8_t> table = PackTable(Kinds(), Packer::WriteItemData);
    Game::Utils::ByteStream stream(table);
    model.ParseItemConfig(stream);
}

SceneModel::Json ArchiveScene::Packed(const ArchiveList& list) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    SceneModel::Json array = SceneModel::Json::array();
    for (const auto& record : list) {
        SceneModel::Json object = SceneModel::Json::object();
        record->PackData(object);
        array.push_back(std::move(object));
    }
    return array;
}

std::string ArchiveScene::Describe(const SceneModel& model) {
    using Json = SceneModel::Json;
    Json memory = Json::object();
    for (const SceneModel::MapArchive& map : model.mapsData) {
        // The first push_back turns the missing member into an array, so a model without maps has
        // no "maps" key at all, whereas an empty storage box still shows as []. The records
        // pointer is dereferenced and must be set.
        memory["maps"].push_back({{"mapId", map.mapId}, {"records", Packed(*map.records)}});
    }
    memory["storageBox"] = Packed(model.storageboxData);
    for (const auto& container : model.archiveContainerData) memory[container.key] = Packed(container.archiveData);
    for (const SceneModel::MapCamera& camera : model.mapBasicData) {
        memory["cameras"].push_back({{"mapId", camera.mapId}, {"cameraX", camera.cameraX}});
    }
    memory["maxItemIndex"] = model.maxItemIndex;
    return memory.dump(1);
}

// Names the compressed save of a world; LoadedName gives the plain text of Describe after loading
// it. Both must choose by the same state, or a load is compared with the other world.
const char* ArchiveScene::FixtureName(Elevator elevator) {
    return elevator == Elevator::Here ? "elevator-here.json.gz" : "elevator-away.json.gz";
}

const char* ArchiveScene::LoadedName(Elevator elevator) {
    return elevator == Elevator::Here ? "elevator-here.loaded.json" : "elevator-away.loaded.json";
}

}  // namespace TestSupport
