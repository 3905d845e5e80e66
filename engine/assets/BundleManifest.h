#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

// The dependency lists of every bundle, in build order. Its file is JSON:
// {"bundles": {"bundle/path": ["dependency/path", ...]}}.
class BundleManifest : public Asset {
public:
    BundleManifest(std::string name, std::map<std::string, std::vector<std::string>> dependencies)
        : Asset(std::move(name), AssetKind::Manifest), dependencies(std::move(dependencies)) {}

    // Null with the reason when the text breaks the format above.
    static std::shared_ptr<BundleManifest> Parse(const std::string& name, std::string_view text, std::string& error);

    // The bundle's listed dependencies, then the indirect ones depth first;
    // each once, never the bundle itself; empty when unknown.
    std::vector<std::string> GetAllDependencies(const std::string& bundlePath) const;

private:
    const std::vector<std::string>& DirectDependencies(const std::string& bundlePath) const;

    std::map<std::string, std::vector<std::string>> dependencies;
};

}  // namespace Engine
