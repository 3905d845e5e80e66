#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/main/model/ChildNodeData.h"
#include "game/main/model/Color32.h"
#include "game/main/model/ItemData.h"

namespace Game::Main::Model {

// The saved state of one item. Shared between a live item and the model's
// lists until the next save gives the model fresh copies.
struct ItemArchiveData {
    std::uint32_t index = 0;
    int mapId = 0;
    float x = 0;
    float y = 0;
    int layer = 0;
    int dirX = 0;
    std::vector<ChildNodeData> frontNodes;
    std::vector<ChildNodeData> aheadNodes;
    std::vector<ChildNodeData> behindNodes;
    std::vector<ChildNodeData> backNodes;
    bool forceStand = false;
    std::uint32_t createParentIndex = 0;
    std::vector<std::uint32_t> createIndexs;
    // The kind; records are only made for kinds of the item table.
    const ItemData* itemData = nullptr;
    float floatValue = 0;
    float floatY = 0;
    float floatRange = 0;
    float waterY = 0;
    float waterHeight = 0;
    std::uint8_t inElevator = 0;
    float localX = 0;
    float localY = 0;
    bool resetPlace = false;
    float placeX = 0;
    float placeY = 0;
    std::uint32_t putParentItemIndex = 0;
    int putParentItemAttachType = 0;
    int putParentItemDepthType = 0;
    int headId = 0;
    int hairId = 0;
    int bodyId = 0;
    int topsId = 0;
    int topsIconId = 0;
    int pantsId = 0;
    int shoesId = 0;
    int browId = 0;
    int eyeId = 0;
    int noseId = 0;
    int mouthId = 0;
    int featureId = 0;
    Color32 hairColor;
    Color32 bodyColor;
    float mapX = 0;
    float mapY = 0;
    int state = 0;
    int intParam1 = 0;
    int intParam2 = 0;
    float floatParam1 = 0;
    float floatParam2 = 0;
    std::string stringParam;
    float modelX = 0;
    float modelY = 0;
    Color32 color;
    std::vector<int> intList;
    std::vector<std::string> strList;
    std::string pixels;

    // The writer for records that are not live in the running scene: every
    // key the record holds a value for.
    void PackData(nlohmann::ordered_json& object) const;
};

using ArchiveList = std::vector<std::shared_ptr<ItemArchiveData>>;

}  // namespace Game::Main::Model
