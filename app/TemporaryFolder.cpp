/*
 * Makes a uniquely named folder for the life of an object and keeps the reason as a text when that
 * fails.
 */
#include "app/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code failure;
    const std::filesystem::path base = std::filesystem::temp_directory_path(failure);
    if (failure) {
        error = "there is no temporary folder: " + failure.message();
        return;
    }
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    // mkdtemp writes the final name over the six X's, so it needs a writable buffer that ends in a
    // zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error = "a folder cannot be made in " + base.string() + ": " + std::strerror(errno);
        return;
    }
    path = name.data();
}

TemporaryFolder::~TemporaryFolder() {
    if (path.empty()) return;
    // A destructor must not throw, so the error of a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
