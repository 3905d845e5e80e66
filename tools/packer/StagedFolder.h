#pragma once

#include <filesystem>
#include <string>

namespace Packer {

// A folder written beside its final place ("<target>.tmp") and swapped in
// whole by Commit, so a run that fails halfway leaves the old folder as it was.
class StagedFolder {
public:
    explicit StagedFolder(std::filesystem::path target);
    // Removes the staging folder unless it was committed.
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Starts an empty staging folder (a stale one from a failed run is removed).
    bool Begin(std::string& error);
    const std::filesystem::path& Path() const { return staging; }
    // Puts the staging folder in the target's place; on failure the old target stays.
    bool Commit(std::string& error);

private:
    std::filesystem::path target;
    std::filesystem::path staging;
    std::filesystem::path previous;
    bool committed = false;
};

}  // namespace Packer
