#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FileSystem {
public:
    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes a temporary file beside the target, syncs it, renames it over
    // the target and syncs the folder. On failure the old file stays.
    static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteAtomic(const std::string& path, const std::string& text);
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    static bool CreateDirectories(const std::string& path);
};

}  // namespace Engine
