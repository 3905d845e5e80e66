/*
 * Turns JSON into one-line text; replacing bad bytes keeps dump from throwing on them, as its
 * default handling would, even while an error is being logged.
 */
#include "game/main/model/ArchiveJson.h"

namespace Game::Main::Model {

std::string ArchiveJson::Text(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ArchiveJson::BadRecordsLine(const std::exception& failure, const std::string& arrayText) {
    return std::string("存档数据异常：") + failure.what() + "  ->  " + arrayText;
}

}  // namespace Game::Main::Model
