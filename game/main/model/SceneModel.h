#pragma once

#include "engine/core/Object.h"
#include "game/core/ByteStream.h"
#include "game/core/Singleton.h"
#include "game/main/model/ArchiveContainerData.h"
#include "game/main/model/BodyData.h"
#include "game/main/model/ComposeData.h"
#include "game/main/model/ItemArchiveData.h"
#include "game/main/model/ItemData.h"
#include "game/main/model/MapData.h"
#include "game/main/model/PantsData.h"
#include "game/main/model/RecordFields.h"
#include "game/main/model/RedundantData.h"
#include "game/main/model/ShoesData.h"
#include "game/main/model/TopsData.h"
#include "game/main/model/UnbuiltRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Component {
class BaseItem;
}

namespace Game::Main::Model {

// The game's data model: the configuration tables, parsed once at start-up
// and read-only afterwards, and the archive of everything the player changed.
// Lookups scan in table order, so the first of two records with one id wins;
// the records they point to live until their table is parsed again.
class SceneModel : public Core::Singleton<SceneModel> {
public:
    static constexpr int MAP_COUNT = 5;

    SceneModel();

    // Each replaces its table with the records of the stream, in file order.
    // A table that is cut short or corrupt keeps the records before the bad
    // one, logs the table's name and answers false.
    bool ParseItemConfig(Utils::ByteStream& stream);
    bool ParseComposeConfig(Utils::ByteStream& stream);
    bool ParseTopsConfig(Utils::ByteStream& stream);
    bool ParsePantsConfig(Utils::ByteStream& stream);
    bool ParseShoesConfig(Utils::ByteStream& stream);
    bool ParseBodyConfig(Utils::ByteStream& stream);

    // nullptr when no record has the id.
    const ItemData* GetItemData(std::string_view id) const;
    // Every recipe with id as its first or second kind; none when there is none.
    std::optional<std::vector<ComposeData>> GetComposeData(std::string_view id) const;
    const TopsData* GetTopsData(std::string_view id) const;
    const PantsData* GetPantsData(std::string_view id) const;
    const ShoesData* GetShoesData(int id) const;
    const BodyData* GetBodyData(std::string_view id) const;

    // The garment kind to create for a piece taken off; tops and pants
    // number 0 means no piece and answers nullptr, shoes number 0 is a pair.
    const ItemData* GetClothingDataByTopsId(int topsId) const;
    const ItemData* GetChildClothingDataByTopsId(int topsId) const;
    const ItemData* GetBabyClothingDataByTopsId(int topsId) const;
    const ItemData* GetItemDataByPantsId(int pantsId) const;
    const ItemData* GetItemDataByShoesId(int shoesId) const;

    // Scene type SCENE_n is built from mapConfig[n - 1].
    const std::array<MapData, MAP_COUNT> mapConfig;

    // The archive: root keys in file order, the containers' map ids and the
    // keys of the basic data.
    using Json = nlohmann::ordered_json;
    static constexpr const char* KEY_MAPS_DATA = "mapsData";
    static constexpr const char* KEY_SB_DATA = "sbData";
    static constexpr const char* KEY_ARCHIVE_CONTAINER_1_DATA = "ac1Data";
    static constexpr const char* KEY_ARCHIVE_CONTAINER_2_DATA = "ac2Data";
    static constexpr const char* KEY_ARCHIVE_CONTAINER_3_DATA = "ac3Data";
    static constexpr const char* KEY_MAP_BASIC_DATA = "mapBasicData";
    static constexpr int MAP_ARCHIVE_CONTAINER_1 = 101;
    static constexpr int MAP_ARCHIVE_CONTAINER_2 = 102;
    static constexpr int MAP_ARCHIVE_CONTAINER_3 = 103;
    static constexpr const char* MAP_ID = "mapId";
    static constexpr const char* CAMERA_X = "cameraX";
    static constexpr const char* MAX_ITEM_INDEX = "maxItemIndex";
    static constexpr const char* MAP_BASIC_DATA = "mapBasicData";
    static constexpr std::uint32_t MIN_INDEX = 1000;

    // The saved records of one map, kept in the order maps were first stored, with the text they
    // were read from or last written as while they have not changed since: a save writes that text
    // instead of packing the records again. Whoever changes the records drops the text.
    struct MapArchive {
        int mapId = 0;
        std::shared_ptr<ArchiveList> records;
        std::optional<std::string> text{};
    };
    struct MapCamera {
        int mapId = 0;
        float cameraX = 0;
    };

    // Rebuilds the whole archive from the file.
    void LoadArchiveData();
    // The same from the file's bytes; false when they hold no archive (not gzip, not JSON, no object).
    bool LoadArchiveBytes(std::span<const std::uint8_t> bytes);
    // Selects the map a scene is built for.
    void LoadArchiveData(int mapId);
    // A visit starts with a fresh list of its own; the stored list stays in mapsData.
    void InitData();
    // Packs the running scene, the records it could not build and the rest of memory and
    // writes the file. A refused save leaves memory as the file holds it.
    void SaveArchiveData(int mapId, const std::vector<Engine::Ref<Component::BaseItem>>& items, float cameraX,
                         std::uint32_t maxItemIndex);
    void ResetArchiveData();
    std::shared_ptr<ItemArchiveData> GetItemArchiveData(std::string_view id) const;
    // Clears a creator link in the first record outside the running scene that holds it.
    void CheckRedundantData(int mapId, std::uint32_t index, RedundantData::DataType type, std::uint32_t relateIndex);
    // The records of an array up to the first bad one, which is logged with the array.
    ArchiveList ParseItemArchiveData(const Json& array);
    // One record with its kind; null, with a line, for a kind the item table does not list.
    // Throws ArchiveValueError on a value of the wrong type.
    std::shared_ptr<ItemArchiveData> UnpackRecord(const RecordFields& fields) const;
    // The camera of a map, replaced in place or added last.
    void SetCamera(int mapId, float cameraX);
    // Null when the map was never saved.
    std::shared_ptr<ArchiveList> FindMapArchive(int mapId) const;

    std::vector<MapArchive> mapsData;
    std::shared_ptr<ArchiveList> itemArchiveData = std::make_shared<ArchiveList>();
    ArchiveList storageboxData;
    std::vector<ArchiveContainerData> archiveContainerData;
    std::vector<MapCamera> mapBasicData;
    bool isEmptyScene = true;
    bool isSBArchiveExist = false;
    std::uint32_t maxItemIndex = MIN_INDEX;
    float cameraX = 0;
    bool isElevatorTransfer = false;
    std::string promoTxt;
    // Of the scene being played; emptied when a visit starts.
    UnbuiltRecords unbuiltRecords;

private:
    const ItemData* FindGarmentByTopsId(int scriptType, int topsId) const;

    std::vector<ComposeData> composeConfig;
    std::vector<ItemData> itemConfig;
    std::vector<TopsData> topsConfig;
    std::vector<PantsData> pantsConfig;
    std::vector<ShoesData> shoesConfig;
    std::vector<BodyData> bodyConfig;
};

}  // namespace Game::Main::Model
