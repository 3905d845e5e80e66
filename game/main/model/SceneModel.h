#pragma once

#include "game/core/ByteStream.h"
#include "game/core/Singleton.h"
#include "game/main/model/BodyData.h"
#include "game/main/model/ComposeData.h"
#include "game/main/model/ItemData.h"
#include "game/main/model/MapData.h"
#include "game/main/model/PantsData.h"
#include "game/main/model/ShoesData.h"
#include "game/main/model/TopsData.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Game::Main::Model {

// The game's data model: the configuration tables, parsed once at start-up
// and read-only afterwards, and the five places.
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
