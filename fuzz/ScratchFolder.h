#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace FuzzSupport {

// A folder of this process for the files a target reads back, in memory
// (/dev/shm) where there is one: a file per input must not cost a disk sync.
// It goes when the process exits.
inline std::string ScratchFolder(const std::string& name) {
    static std::filesystem::path folder;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    folder = base / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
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
