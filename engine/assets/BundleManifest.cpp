/*
 * Turns manifest JSON into a map from bundle path to dependency list, then answers which bundles
 * another one needs, directly or through others. Parsing is all or nothing: the first malformed
 * entry gives null and a reason. The dependency walk reads the map through pointers and references
 * and leaves it unchanged.
 */
#include "engine/assets/BundleManifest.h"

#include <set>
#include <utility>

#include "engine/assets/JsonRead.h"

namespace Engine {

std::shared_ptr<BundleManifest> BundleManifest::Parse(const std::string& name, std::string_view text,
                                                      std::string& error) {
    std::optional<nlohmann::ordered_json> document = JsonRead::Parse(text, error);
    if (!document) return nullptr;
    const nlohmann::ordered_json* bundles = JsonRead::Member(*document, "bundles");
    if (!bundles || !bundles->is_object()) {
        error = "\"bundles\" must be an object";
        return nullptr;
    }
    std::map<std::string, std::vector<std::string>> dependencies;
    for (const auto& [bundlePath, list] : bundles->items()) {
        if (!list.is_array()) {
            error = "dependencies of \"" + bundlePath + "\" must be a list";
            return nullptr;
        }
        std::vector<std::string>& names = dependencies[bundlePath];
        for (const auto& dependency : list) {
            if (!dependency.is_string()) {
                error = "dependencies of \"" + bundlePath + "\" must be strings";
                return nullptr;
            }
            names.push_back(dependency.get<std::string>());
        }
    }
    return std::make_shared<BundleManifest>(name, std::move(dependencies));
}

const std::vector<std::string>& BundleManifest::DirectDependencies(const std::string& bundlePath) const {
    // Static, so the reference returned for an unknown bundle stays valid after the call.
    static const std::vector<std::string> NONE;
    auto found = dependencies.find(bundlePath);
    return found == dependencies.end() ? NONE : found->second;
}

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundlePath) const {
    std::vector<std::string> all;
    // Starting with the bundle itself keeps it out of the result even when a cycle leads back to
    // it.
    std::set<std::string> seen{bundlePath};
    for (const std::string& direct : DirectDependencies(bundlePath)) {
        if (seen.insert(direct).second) all.push_back(direct);
    }
    // Depth first without recursion: a long chain in a manifest must not exhaust the stack.
    std::vector<std::pair<const std::vector<std::string>*, size_t>> stack;
    // With A: [B, C], B: [D], D: [C, A], the loop above gives B, C and this one adds D; C and A
    // are already seen, so the cycle ends.
    for (const std::string& direct : DirectDependencies(bundlePath)) {
        stack.emplace_back(&DirectDependencies(direct), 0);
        while (!stack.empty()) {
            auto& [list, next] = stack.back();
            if (next == list->size()) {
                stack.pop_back();
                continue;
            }
            // Step next before the push below: emplace_back can move the stack's storage and leave
            // list and next dangling, while dependency refers into the manifest's own list.
            const std::string& dependency = (*list)[next++];
            if (!seen.insert(dependency).second) continue;
            all.push_back(dependency);
            stack.emplace_back(&DirectDependencies(dependency), 0);
        }
    }
    return all;
}

}  // namespace Engine
