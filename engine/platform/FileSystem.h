#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FileSystem {
public:
    // Link is the hard link of a copy, failing as on a file system that makes none.
    enum class WriteStep { Write, Flush, Rename, Link };

    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes a temporary file beside the target ("<target>.tmp-" and six letters or digits), syncs it, renames
    // it over the target and syncs the folder. On failure the old file stays; a killed process leaves the
    // temporary file behind.
    static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteAtomic(const std::string& path, const std::string& text);
    // The same write, logging nothing: gives the failure's message, or none once written.
    static std::optional<std::string> TryWriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    // For tests: the next atomic write (or, for Link, copy) fails at the given step, as if
    // the system call had.
    static void FailNextWriteAt(std::optional<WriteStep> step) { failNextWriteAt = step; }
    // Whether a file name is that of an atomic write's temporary file.
    static bool IsWriteTemporary(const std::string& fileName);
    // Removes the temporary files that interrupted atomic writes left directly in the folder; how many went.
    static int RemoveWriteTemporaries(const std::string& folder);
    // Makes target a complete copy of the existing file, replacing what target was in one
    // rename: a second name of it (a hard link), or where the file system makes none an
    // atomic write of its bytes. Gives the failure's message, or none once done.
    static std::optional<std::string> TryCopyAtomic(const std::string& existing, const std::string& target);
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static bool Remove(const std::string& path);
    static bool CreateDirectories(const std::string& path);

private:
    static inline std::optional<WriteStep> failNextWriteAt;
};

}  // namespace Engine
