#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace Engine {

// An object tree as JSON, with the assets it refers to resolved when it was
// loaded (its bundle may be closed before it is instantiated).
//
// Node: {"name", "active", "layer", "transform": {"position": [x, y, z],
// "rotation": degrees, "scale": [x, y, z]}, "components": [{"type",
// "enabled", "fields": {...}}], "children": [...]}. Every key is optional;
// "layer" is 0..31. Unknown keys are ignored. An interface node gives
// "rectTransform": {"anchorMin", "anchorMax", "pivot", "sizeDelta",
// "anchoredPosition": [x, y], "rotation", "scale", "z"} instead of "transform".
// In fields, {"asset": "name"} or {"asset": "bundle/path#name"} refers to an
// asset and {"object": "Child/Path"} to an object of the same tree ("" is its root).
class Template : public Asset {
public:
    Template(std::string name, nlohmann::ordered_json root, std::map<std::string, std::shared_ptr<Asset>> references)
        : Asset(std::move(name), AssetKind::Template), root(std::move(root)), references(std::move(references)) {}

    // The text of a template file as a checked tree, or nullopt with the reason.
    static std::optional<nlohmann::ordered_json> ParseTree(std::string_view text, std::string& error);
    // False with the reason (naming the node) when the tree breaks the format above.
    static bool CheckTree(const nlohmann::ordered_json& root, std::string& error);
    // Every {"asset": ...} reference in the components' fields, each once, in file order.
    static std::vector<std::string> CollectReferences(const nlohmann::ordered_json& root);

    const nlohmann::ordered_json& GetRoot() const { return root; }
    // Null when the reference could not be resolved at load time.
    std::shared_ptr<Asset> FindReference(const std::string& reference) const;

private:
    nlohmann::ordered_json root;
    std::map<std::string, std::shared_ptr<Asset>> references;
};

}  // namespace Engine
