#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/main/model/ItemArchiveData.h"

namespace Game::Main::Model {

// Records that belong to no map and travel with the item of one item type
// (the elevator's riders).
struct ArchiveContainerData {
    bool isExist = false;
    bool isSceneExist = false;
    int layer = 0;
    bool hadOriginalData = false;
    std::string templatePath;
    std::string templateName;
    std::string key;
    int itemType = 0;
    int mapId = 0;
    ArchiveList archiveData;
    nlohmann::ordered_json jsonArr = nlohmann::ordered_json::array();
};

}  // namespace Game::Main::Model
