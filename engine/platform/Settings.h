#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

// A setting the program reads, declared once at namespace scope beside the code that reads it. Declaring it
// makes it known, so the list of known settings is exactly what the linked program reads.
class SettingKey {
public:
    SettingKey(std::string name, std::string defaultValue, std::string meaning);

    const std::string name;
    // Read while the setting is not set; empty when there is none.
    const std::string defaultValue;
    const std::string meaning;
};

// Build and user settings: a flat table of text values, read from a JSON
// object file and overridable by the program (tests, command line).
class Settings {
public:
    // The value set, else the key's default.
    static std::string Get(const SettingKey& key);
    // The value set when it is a whole number, else the default's, else 0.
    static int GetInt(const SettingKey& key);
    static void Set(const std::string& name, const std::string& value);
    static void Clear();
    // Merges the string, number and bool members of a JSON object file; false when unreadable.
    static bool LoadFile(const std::string& path);

    // Every declared setting, ordered by name.
    static std::vector<SettingKey> Known();
    static bool IsKnown(const std::string& name);

private:
    friend class SettingKey;
    static std::map<std::string, std::string>& Table();
    static std::map<std::string, SettingKey>& Declared();
};

}  // namespace Engine
