#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/main/model/ArchiveField.h"

namespace Game::Main::Model {

// The members of one item record, gathered in a single pass so that the record's reader finds
// each key at once. The record keys are the decimal numbers 0 to 73; any other member is
// ignored, and of a key written twice the later value counts, as a JSON object keeps it.
class RecordFields {
public:
    static constexpr std::size_t KEY_COUNT = 74;

    static RecordFields Of(const nlohmann::ordered_json& object);

    void Set(std::string_view key, const ArchiveField& value);
    // Absent for a key the record does not hold.
    ArchiveField Get(const char* key) const;

private:
    // The slot of a record key; KEY_COUNT for anything else, "07" and " 7" included.
    static std::size_t Slot(std::string_view key);

    std::array<ArchiveField, KEY_COUNT> fields{};
};

}  // namespace Game::Main::Model
