/*
 * Splits the setting's text into names afresh on each query, unless a queued test failure is used
 * up in its place.
 */
#include "engine/platform/InstalledApps.h"

#include <sstream>
#include <utility>

#include "engine/platform/Settings.h"

namespace Engine {

namespace {

const SettingKey INSTALLED_APPS{"installedApps", "", "the installed apps' package names, comma-separated"};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of spaces alone has no first character to start from, and substr would throw on npos.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

InstalledApps::Result InstalledApps::Query() {
    Result result;
    if (nextFailure) {
        result.error = *std::exchange(nextFailure, std::nullopt);
        return result;
    }
    std::istringstream list(Settings::Get(INSTALLED_APPS));
    for (std::string item; std::getline(list, item, ',');) {
        std::string name = Trimmed(item);
        // Empty items are dropped, so "a, ,b," gives a and b.
        if (!name.empty()) result.names.push_back(std::move(name));
    }
    return result;
}

}  // namespace Engine
