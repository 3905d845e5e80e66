/*
 * Loads clips by relative path and shares them while someone holds them. Load asks the weak cache
 * first, then vets the path, then lets ReadFile check the size and hand the bytes to WavReader.
 */
#include "engine/audio/AudioClips.h"

#include <filesystem>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"

namespace Engine {

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    // The lookup inserts an empty entry for a new path; the erase below removes it again when
    // loading fails.
    if (auto clip = loaded[path].lock()) return clip;
    std::shared_ptr<const AudioClip> clip = IsSafePath(path) ? ReadFile(path) : nullptr;
    if (clip) {
        loaded[path] = clip;
    } else {
        loaded.erase(path);
    }
    return clip;
}

// Relative and inside the data folder: names may come from content tables.
bool AudioClips::IsSafePath(const std::string& path) {
    // A refused path gives null without a warning. Parts are compared whole, so "a/../b" is
    // refused while "a..b" passes.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::shared_ptr<const AudioClip> AudioClips::ReadFile(const std::string& path) {
    const std::string file = DataFolders::GetReadOnlyPath() + path + EXTENSION;
    std::error_code failure;
    // The error_code overloads report failure instead of throwing; a missing file or a folder ends
    // here silently.
    if (!std::filesystem::is_regular_file(file, failure)) return nullptr;
    // Checked before reading, so a huge file is never loaded into memory.
    const uintmax_t size = std::filesystem::file_size(file, failure);
    const std::string name = std::filesystem::path(path).filename().string();
    std::string error;
    std::shared_ptr<const AudioClip> clip;
    if (failure) {
        error = failure.message();
    } else if (size > WavReader::MAX_FILE_BYTES) {
        error = "larger than " + std::to_string(WavReader::MAX_FILE_BYTES) + " bytes";
    } else if (auto bytes = FileSystem::ReadAll(file)) {
        clip = WavReader::Read(name, *bytes, error);
    } else {
        error = "cannot be read";
    }
    // Every failure past the regular-file check arrives here with its reason in error.
    if (!clip) Log::Warning("audio clip " + file + ": " + error);
    return clip;
}

}  // namespace Engine
