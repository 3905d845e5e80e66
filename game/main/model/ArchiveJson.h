#pragma once

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

namespace Game::Main::Model {

// The archive's text as it is written and logged, the same from both readers.
class ArchiveJson {
public:
    ArchiveJson() = delete;

    // Compact, with any text that is not UTF-8 replaced.
    static std::string Text(const nlohmann::ordered_json& value);
    // The line for an array of records that ends at a bad one.
    static std::string BadRecordsLine(const std::exception& failure, const std::string& arrayText);
};

}  // namespace Game::Main::Model
