#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The apps installed on this device. There is no package manager here: the
// "installedApps" setting lists the package names, comma-separated.
class InstalledApps {
public:
    struct Result {
        // The names read before any failure.
        std::vector<std::string> names;
        // Empty when the query succeeded.
        std::string error;
    };

    static Result Query();
    // For tests: the next query fails with this error, as a package manager that cannot be reached would.
    static void FailNextQuery(std::string error) { nextFailure = std::move(error); }

private:
    static inline std::optional<std::string> nextFailure;
};

}  // namespace Engine
