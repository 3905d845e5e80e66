#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Key-value store of strings, integers and floats, kept as JSON in the
// writable folder and rewritten atomically on every change. Absent keys (or
// keys of another type) read as 0 or "". An unreadable file starts empty
// and is first copied aside, so the next save loses nothing for good.
class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

    static std::string GetString(const std::string& key);
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Drops what is in memory so the next access reads the current writable folder.
    static void Reload();

private:
    static nlohmann::json& Values();
    static void Store(const std::string& key, nlohmann::json value);
    static void KeepAside(const std::string& text, const std::string& reason);
    static void Save();
    static std::string FilePath();

    static inline nlohmann::json values;
    static inline bool loaded = false;
};

}  // namespace Engine
