#include "engine/platform/Settings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Engine {

std::map<std::string, std::string>& Settings::Table() {
    static std::map<std::string, std::string> table;
    return table;
}

std::string Settings::Get(const std::string& key, const std::string& fallback) {
    auto found = Table().find(key);
    return found == Table().end() ? fallback : found->second;
}

int Settings::GetInt(const std::string& key, int fallback) { return ParseNumber<int>(Get(key)).value_or(fallback); }

void Settings::Set(const std::string& key, const std::string& value) { Table()[key] = value; }

void Settings::Clear() { Table().clear(); }

bool Settings::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return false;
    nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (!root.is_object()) {
        Log::Warning("settings file is not a JSON object: " + path);
        return false;
    }
    for (auto& [key, value] : root.items()) {
        if (value.is_string())
            Set(key, value.get<std::string>());
        else if (value.is_number() || value.is_boolean())
            Set(key, value.dump());
    }
    return true;
}

}  // namespace Engine
