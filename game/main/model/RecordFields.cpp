/*
 * Turns a JSON object into a fixed array indexed by record key, which Set fills and Get reads,
 * both through Slot. A key that Slot rejects is dropped by Set and absent in Get, so neither can
 * index past the array.
 */
#include "game/main/model/RecordFields.h"

namespace Game::Main::Model {

namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

RecordFields RecordFields::Of(const nlohmann::ordered_json& object) {
    RecordFields record;
    for (const auto& [key, value] : object.items()) record.Set(key, ArchiveField::Of(value));
    return record;
}

void RecordFields::Set(std::string_view key, const ArchiveField& value) {
    const std::size_t slot = Slot(key);
    if (slot < KEY_COUNT) fields[slot] = value;
}

ArchiveField RecordFields::Get(const char* key) const {
    const std::size_t slot = Slot(key);
    ArchiveField field = slot < KEY_COUNT ? fields[slot] : ArchiveField{};
    // Stamped on the returned copy, absent fields included, because Of builds each field from its
    // value alone.
    field.key = key;
    return field;
}

std::size_t RecordFields::Slot(std::string_view key) {
    if (key.size() == 1 && IsDigit(key[0])) return static_cast<std::size_t>(key[0] - '0');
    if (key.size() == 2 && key[0] != '0' && IsDigit(key[0]) && IsDigit(key[1])) {
        // "42" gives 4 * 10 + 2 = 42; "74" passes the digit tests but equals KEY_COUNT and is
        // rejected.
        const auto number = static_cast<std::size_t>((key[0] - '0') * 10 + (key[1] - '0'));
        return number < KEY_COUNT ? number : KEY_COUNT;
    }
    return KEY_COUNT;
}

}  // namespace Game::Main::Model
