#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Packer {

// One payload file of a bundle as it will be written.
struct Payload {
    // Its path inside the bundle folder.
    std::string file;
    // The file it is copied or rasterised from; empty when `bytes` are the payload.
    std::filesystem::path source;
    // The source is SVG art that is written as a PNG texture.
    bool rasterise = false;
    std::vector<std::uint8_t> bytes;
};

// An {"asset": ...} of a template or a sprite of a sprite list: a name of the
// same bundle or "bundle/path#name".
struct AssetReference {
    // The file that holds the reference, for messages.
    std::filesystem::path file;
    std::string reference;
};

// A bundle as the packer will write it: the entries of its bundle.json, the
// bundles it depends on and where every payload comes from.
struct BundlePlan {
    std::string path;
    // The file that messages about the bundle name.
    std::filesystem::path sourceFile;
    nlohmann::ordered_json assets = nlohmann::ordered_json::array();
    std::vector<std::string> dependencies;
    std::vector<Payload> payloads;
    std::vector<AssetReference> references;

    // The entry the game would find under the name (case-insensitive, with or
    // without its extension, an exact match first), or null.
    const nlohmann::ordered_json* FindAsset(const std::string& name) const;
};

}  // namespace Packer
