/*
 * Names each folder by process id and a running counter, so that neither parallel processes nor
 * several objects in one process share a folder.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <atomic>

namespace TestSupport {

TempFolder::TempFolder() {
    static std::atomic<int> counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("playbuilding-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids recur, so a folder left by an earlier run may still be there.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace TestSupport
