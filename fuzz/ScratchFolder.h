#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace FuzzSupport {

// A folder of this process for the files a target reads back, in memory
// (/dev/shm) where there is one: a file per input must not cost a disk sync.
inline std::string ScratchFolder(const std::string& name) {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

// A plain write: the reader under test reads the file, so nothing here needs to survive a crash.
inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace FuzzSupport
