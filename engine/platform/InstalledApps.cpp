#include "engine/platform/InstalledApps.h"

#include <sstream>

#include "engine/platform/Settings.h"

namespace Engine {

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

InstalledApps::Result InstalledApps::Query() {
    Result result;
    result.error = Settings::Get("installedAppsFail");
    if (!result.error.empty()) return result;
    std::istringstream list(Settings::Get("installedApps"));
    for (std::string item; std::getline(list, item, ',');) {
        std::string name = Trimmed(item);
        if (!name.empty()) result.names.push_back(std::move(name));
    }
    return result;
}

}  // namespace Engine
