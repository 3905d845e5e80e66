/*
 * Looks up an asset entry by name in two passes over the bundle, so a full match late in the list
 * still wins over an earlier one that matches only without its extension.
 */
#include "tools/packer/BundlePlan.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cctype>

namespace Packer {

namespace {

// Only the last extension goes: "a.b.png" gives "a.b". A leading dot does not count, so ".png"
// stays whole.
std::string WithoutExtension(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

const nlohmann::ordered_json* BundlePlan::FindAsset(const std::string& name) const {
    const std::string wanted = Engine::ToLower(name);
    for (const auto& entry : assets) {
        if (Engine::ToLower(entry["name"].get<std::string>()) == wanted) return &entry;
    }
    for (const auto& entry : assets) {
        if (WithoutExtension(Engine::ToLower(entry["name"].get<std::string>())) == wanted) return &entry;
    }
    return nullptr;
}

}  // namespace Packer
