#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestSupport {

using BundleDependencies = std::map<std::string, std::vector<std::string>>;
using SpriteLists = std::map<std::string, std::vector<std::string>>;

// Writes bundle folders under a data folder as the bundle build lays them out.
class BundleWriter {
public:
    static constexpr const char* FONT_BYTES = "font bytes";

    explicit BundleWriter(std::filesystem::path root) : root(std::move(root)) {}

    void WriteFile(const std::string& relativePath, const std::string& text) const;
    // An opaque square; the game tests never look at the pixels.
    void WritePng(const std::string& relativePath, int width, int height) const;
    // bundle.json listing these asset entries.
    void WriteBundle(const std::string& bundlePath, const nlohmann::json& assets) const;
    // The manifest bundle the bundle manager reads at start-up: each bundle's direct dependencies.
    void WriteManifest(const BundleDependencies& dependencies) const;
    // "assets/font/myfont" holding "myfont.ttf" with FONT_BYTES.
    void WriteFontBundle() const;
    // A bundle holding one template asset.
    void WriteTemplateBundle(const std::string& bundlePath, const std::string& assetName,
                             const nlohmann::json& tree) const;
    // A bundle with one texture, a sprite over it for every name the lists use, and the lists.
    void WriteSpriteBundle(const std::string& bundlePath, const SpriteLists& lists) const;
    // The same with a template beside the sprites, which names them without a bundle path.
    void WriteTemplateBundle(const std::string& bundlePath, const std::string& assetName, const nlohmann::json& tree,
                             const SpriteLists& lists) const;

private:
    // The texture written into the bundle, and the entries of the texture, the sprites and the lists.
    nlohmann::json SpriteEntries(const std::string& bundlePath, const SpriteLists& lists) const;
    std::filesystem::path root;
};

}  // namespace TestSupport
