/*
 * Builds a folder under a sibling name and swaps it in by renaming. The caller runs Begin, fills
 * Path() and then calls Commit. Commit parks the old folder as ".old" until the new one is in
 * place.
 */
#include "tools/packer/StagedFolder.h"

namespace Packer {

namespace fs = std::filesystem;

namespace {

// "out/" and "out" name the same folder; its siblings are made from the name.
fs::path WithoutTrailingSeparator(fs::path path) {
    // Normalising "out/" keeps an empty filename, so parent_path is what yields "out".
    path = path.lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

fs::path Sibling(const fs::path& path, const std::string& suffix) {
    return path.parent_path() / (path.filename().string() + suffix);
}

}  // namespace

// Members initialise in declaration order, so target must stay declared before the two siblings
// derived from it.
StagedFolder::StagedFolder(fs::path folder)
    : target(WithoutTrailingSeparator(std::move(folder))),
      staging(Sibling(target, ".tmp")),
      previous(Sibling(target, ".old")) {}

StagedFolder::~StagedFolder() {
    std::error_code ignored;
    if (!committed) fs::remove_all(staging, ignored);
}

bool StagedFolder::Begin(std::string& error) {
    std::error_code failure;
    fs::remove_all(staging, failure);
    if (!failure) fs::create_directories(staging, failure);
    if (failure) error = "cannot prepare " + staging.string() + ": " + failure.message();
    return !failure;
}

bool StagedFolder::Commit(std::string& error) {
    std::error_code failure;
    // A leftover ".old" folder with content would block the rename below.
    fs::remove_all(previous, failure);
    const bool hadTarget = fs::exists(target, failure);
    if (hadTarget) fs::rename(target, previous, failure);
    if (failure) {
        error = "cannot move " + target.string() + " aside: " + failure.message();
        return false;
    }
    fs::rename(staging, target, failure);
    if (failure) {
        error = "cannot put " + staging.string() + " in place: " + failure.message();
        std::error_code ignored;
        // The second rename failed, so the old folder gets its name back.
        if (hadTarget) fs::rename(previous, target, ignored);
        return false;
    }
    committed = true;
    fs::remove_all(previous, failure);
    return true;
}

}  // namespace Packer
