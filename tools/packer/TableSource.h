#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Packer {

// The readable source of the configuration tables: a JSON array of records
// keyed by the records' field names. An absent key keeps the record's
// default, lists are JSON arrays (an empty one is stored as absent, as the
// reader gives it back) and colours are [r, g, b] bytes.
class TableSource {
public:
    // The six tables, by the names the game loads them under.
    static const std::vector<std::string>& Names();

    // The records of the rows, or nullopt with the reason naming the row and the field.
    // Defined for the six record types of the tables.
    template <typename Record>
    static std::optional<std::vector<Record>> ReadRows(const nlohmann::ordered_json& rows, std::string& error);

    // The named table as its parser reads it (the stored bit not yet inverted),
    // or nullopt with the reason.
    static std::optional<std::vector<std::uint8_t>> Pack(const std::string& name, const nlohmann::ordered_json& rows,
                                                         std::string& error);
};

}  // namespace Packer
