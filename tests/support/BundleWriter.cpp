/*
 * Writes small asset bundles to disk for tests. A bundle is a folder with a bundle.json that lists
 * its assets, next to the files those entries name. The public writers build the entries and pass
 * them to WriteBundle, while WriteFile and WritePng put the bytes on disk. WriteBundle replaces
 * the whole listing, so all assets of a bundle have to go into one call.
 */
#include "tests/support/BundleWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "game/managers/AssetBundleManager.h"

namespace TestSupport {

using Game::Manager::AssetBundleManager;

// Creates missing parent folders and replaces an existing file; binary mode keeps the text byte
// for byte.
void BundleWriter::WriteFile(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path path = root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void BundleWriter::WritePng(const std::string& relativePath, int width, int height) const {
    std::filesystem::path path = root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A fatal assertion returns from this method only; the caller carries on with the failure
    // recorded.
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    // Not fatal, so the surface is still freed when saving fails.
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

void BundleWriter::WriteBundle(const std::string& bundlePath, const nlohmann::json& assets) const {
    WriteFile(bundlePath + "/bundle.json", nlohmann::json{{"assets", assets}}.dump());
}

void BundleWriter::WriteManifest(const BundleDependencies& dependencies) const {
    const std::string bundle = AssetBundleManager::DEFAULT_MANIFEST_BUNDLE;
    // A map of "a" to ["b"] becomes {"bundles": {"a": ["b"]}}.
    WriteFile(bundle + "/manifest.json", nlohmann::json{{"bundles", dependencies}}.dump());
    // The outer braces hold a single object, which makes the JSON an array of one entry. With one
    // pair fewer it would be the bare object.
    WriteBundle(
        bundle,
        {{{"name", AssetBundleManager::DEFAULT_MANIFEST_ASSET}, {"type", "manifest"}, {"file", "manifest.json"}}});
}

void BundleWriter::WriteFontBundle() const {
    const std::string bundle = AssetBundleManager::FONT_BUNDLE;
    WriteFile(bundle + "/myfont.ttf", FONT_BYTES);
    WriteBundle(bundle, {{{"name", AssetBundleManager::FONT_ASSET}, {"type", "font"}, {"file", "myfont.ttf"}}});
}

void BundleWriter::WriteTemplateBundle(const std::string& bundlePath, const std::string& assetName,
                                       const nlohmann::json& tree) const {
    // The asset name doubles as the file name, so it has to work as a path inside the bundle.
    WriteFile(bundlePath + "/" + assetName, tree.dump());
    WriteBundle(bundlePath, {{{"name", assetName}, {"type", "template"}, {"file", assetName}}});
}

void BundleWriter::WriteSpriteBundle(const std::string& bundlePath, const SpriteLists& lists) const {
    WriteBundle(bundlePath, SpriteEntries(bundlePath, lists));
}

void BundleWriter::WriteTemplateBundle(const std::string& bundlePath, const std::string& assetName,
                                       const nlohmann::json& tree, const SpriteLists& lists) const {
    WriteFile(bundlePath + "/" + assetName, tree.dump());
    nlohmann::json assets = SpriteEntries(bundlePath, lists);
    assets.push_back({{"name", assetName}, {"type", "template"}, {"file", assetName}});
    WriteBundle(bundlePath, assets);
}

// Lists x: [a, b] and y: [b] give five entries: the texture, the sprites a and b, then the lists x
// and y.
nlohmann::json BundleWriter::SpriteEntries(const std::string& bundlePath, const SpriteLists& lists) const {
    WritePng(bundlePath + "/sheet.png", 4, 4);
    nlohmann::json assets = {{{"name", "sheet"}, {"type", "texture"}, {"file", "sheet.png"}}};
    // The set gives a sprite used by several lists just one entry.
    std::set<std::string> spriteNames;
    for (const auto& [listName, sprites] : lists) spriteNames.insert(sprites.begin(), sprites.end());
    for (const std::string& sprite : spriteNames)
        assets.push_back({{"name", sprite}, {"type", "sprite"}, {"texture", "sheet"}});
    for (const auto& [listName, sprites] : lists)
        assets.push_back({{"name", listName}, {"type", "spritelist"}, {"sprites", sprites}});
    return assets;
}

}  // namespace TestSupport
