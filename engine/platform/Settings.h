#pragma once

#include <map>
#include <string>

namespace Engine {

// Build and user settings: a flat table of text values, read from a JSON
// object file and overridable by the program (tests, command line).
class Settings {
public:
    static std::string Get(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback);
    static void Set(const std::string& key, const std::string& value);
    static void Clear();
    // Merges the string, number and bool members of a JSON object file; false when unreadable.
    static bool LoadFile(const std::string& path);

private:
    static std::map<std::string, std::string>& Table();
};

}  // namespace Engine
