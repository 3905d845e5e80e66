#include "tools/packer/BundlePlan.h"

#include <algorithm>
#include <cctype>

namespace Packer {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string WithoutExtension(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

const nlohmann::ordered_json* BundlePlan::FindAsset(const std::string& name) const {
    const std::string wanted = Lower(name);
    for (const auto& entry : assets) {
        if (Lower(entry["name"].get<std::string>()) == wanted) return &entry;
    }
    for (const auto& entry : assets) {
        if (WithoutExtension(Lower(entry["name"].get<std::string>())) == wanted) return &entry;
    }
    return nullptr;
}

}  // namespace Packer
