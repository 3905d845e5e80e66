/*
 * Holds two tables: the values set by name, and the keys declared by SettingKey objects as they
 * are constructed. Get joins them by looking up the key's name and falling back to the default the
 * key carries. Set and LoadFile accept undeclared names too; IsKnown tells whether a name was
 * declared.
 */
#include "engine/platform/Settings.h"

#include <optional>
#include <utility>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/FileSystem.h"

namespace Engine {

SettingKey::SettingKey(std::string name, std::string defaultValue, std::string meaning)
    : name(std::move(name)), defaultValue(std::move(defaultValue)), meaning(std::move(meaning)) {
    // The parameter called name has been moved from, so the member is read through this. The table
    // keeps its own copy of the key, and emplace leaves the first one in place when a name is
    // declared twice.
    Settings::Declared().emplace(this->name, *this);
}

std::map<std::string, std::string>& Settings::Table() {
    static std::map<std::string, std::string> table;
    return table;
}

// Filled while the program's static objects are made, so it must exist before any of them.
std::map<std::string, SettingKey>& Settings::Declared() {
    static std::map<std::string, SettingKey> declared;
    return declared;
}

std::string Settings::Get(const SettingKey& key) {
    auto found = Table().find(key.name);
    // A value set to empty text still counts as set and hides the default.
    return found == Table().end() ? key.defaultValue : found->second;
}

int Settings::GetInt(const SettingKey& key) {
    // With a default of "5", a set value of "abc" gives 5.
    return ParseNumber<int>(Get(key)).value_or(ParseNumber<int>(key.defaultValue).value_or(0));
}

void Settings::Set(const std::string& name, const std::string& value) { Table()[name] = value; }

void Settings::Clear() { Table().clear(); }

std::vector<SettingKey> Settings::Known() {
    std::vector<SettingKey> known;
    for (const auto& [name, key] : Declared()) known.push_back(key);
    return known;
}

bool Settings::IsKnown(const std::string& name) { return Declared().contains(name); }

bool Settings::LoadFile(const std::string& path) {
    std::optional<std::string> text = FileSystem::ReadText(path);
    if (!text) return false;
    std::string error;
    std::optional<nlohmann::ordered_json> root = JsonRead::Parse(*text, error);
    if (!root || !root->is_object()) {
        Log::Warning("settings file is not a JSON object: " + path + (root ? "" : " (" + error + ")"));
        return false;
    }
    // Entries already in the table stay unless the file names them again. Numbers and booleans
    // become their JSON text, such as true to "true"; null, arrays and nested objects are skipped.
    for (const auto& [key, value] : root->items()) {
        if (value.is_string())
            Set(key, value.get<std::string>());
        else if (value.is_number() || value.is_boolean())
            Set(key, value.dump());
    }
    return true;
}

}  // namespace Engine
