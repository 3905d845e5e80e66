#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FileSystem {
public:
    enum class WriteStep { Write, Flush, Rename };

    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes a temporary file beside the target, syncs it, renames it over
    // the target and syncs the folder. On failure the old file stays.
    static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteAtomic(const std::string& path, const std::string& text);
    // The same write, logging nothing: gives the failure's message, or none once written.
    static std::optional<std::string> TryWriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    // For tests: the next atomic write fails at the given step, as if the system call had.
    static void FailNextWriteAt(std::optional<WriteStep> step) { failNextWriteAt = step; }
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    static bool CreateDirectories(const std::string& path);

private:
    static inline std::optional<WriteStep> failNextWriteAt;
};

}  // namespace Engine
