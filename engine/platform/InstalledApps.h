#pragma once

#include <string>
#include <vector>

namespace Engine {

// The apps installed on this device. There is no package manager here: the
// "installedApps" setting lists the package names, comma-separated. A non-empty
// "installedAppsFail" setting makes the query fail with that text as the error.
class InstalledApps {
public:
    struct Result {
        // The names read before any failure.
        std::vector<std::string> names;
        // Empty when the query succeeded.
        std::string error;
    };

    static Result Query();
};

}  // namespace Engine
