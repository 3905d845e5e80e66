#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/packer/BundlePlan.h"

namespace Packer {

// A bundle folder of the content: a bundle.json in the game's format plus an
// optional "dependencies": ["bundle/path", ...], and the payload files it names.
class SourceBundle {
public:
    // The bundle folder's plan, its path relative to the bundles root. Nullopt
    // with the reason, naming the faulty file, when bundle.json, a payload or a
    // template breaks the format.
    static std::optional<BundlePlan> Read(const std::filesystem::path& bundlesRoot, const std::filesystem::path& folder,
                                          std::string& error);

private:
    static bool ReadDependencies(const std::string& text, BundlePlan& plan, std::string& problem);
    static bool AddPayload(const std::filesystem::path& folder, nlohmann::ordered_json& entry, BundlePlan& plan,
                           std::string& error);
    static bool ReadTemplate(const std::filesystem::path& file, BundlePlan& plan, std::string& error);
    static bool CheckSprites(BundlePlan& plan, std::string& problem);
};

}  // namespace Packer
