/*
 * Builds a BundlePlan from one bundle folder: its asset entries, the payload files behind them,
 * its dependencies and the references made by templates and sprite lists. Read drives the helpers
 * in a fixed order and stops at the first problem with nullopt and a reason. The helpers append to
 * the one plan being built, and AddPayload also rewrites texture entries inside it. References are
 * gathered here without being resolved; a sprite's texture is the exception, looked up in its own
 * bundle.
 */
#include "tools/packer/SourceBundle.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/Template.h"
#include "engine/platform/FileSystem.h"

namespace Packer {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The lambda takes unsigned char because isupper is undefined for negative char values, which
// bytes outside ASCII can be. Digits, separators and an empty text pass.
bool IsLowerCase(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isupper(c); });
}

// Indexing a const entry by an absent key is undefined in nlohmann json, so "name" must already be
// known to exist.
std::string AssetName(const Json& entry) { return entry["name"].get<std::string>(); }

std::string TypeOf(const Json& entry) { return entry["type"].get<std::string>(); }

// Sprites and sprite lists are made of other assets; every other kind has a payload file.
bool HasPayload(const Json& entry) { return TypeOf(entry) != "sprite" && TypeOf(entry) != "spritelist"; }

}  // namespace

std::optional<BundlePlan> SourceBundle::Read(const fs::path& bundlesRoot, const fs::path& folder, std::string& error) {
    BundlePlan plan;
    plan.sourceFile = folder / Engine::AssetBundle::BUNDLE_FILE;
    // With root "content" and folder "content/ui/shop" this gives "ui/shop", with forward slashes
    // on every platform.
    plan.path = fs::relative(folder, bundlesRoot).generic_string();
    const std::string where = plan.sourceFile.string() + ": ";
    // The game lower-cases the bundle paths it opens.
    if (!IsLowerCase(plan.path)) {
        error = where + "bundle folder '" + plan.path + "' must be lower case";
        return std::nullopt;
    }
    std::optional<std::string> text = Engine::FileSystem::ReadText(plan.sourceFile.string());
    if (!text) {
        error = where + "cannot be read";
        return std::nullopt;
    }
    std::string problem;
    std::optional<Json> assets = Engine::AssetBundle::ParseEntries(*text, problem);
    // The same text is parsed for entries and again for dependencies; the short circuit keeps the
    // first failure's reason in problem.
    if (!assets || !ReadDependencies(*text, plan, problem)) {
        error = where + problem;
        return std::nullopt;
    }
    // The entries move into the plan before the loop, because AddPayload edits them in place and
    // the edits must end up in the plan.
    plan.assets = std::move(*assets);
    for (Json& entry : plan.assets) {
        // AddPayload fills error with the file name included, so nothing is prefixed here.
        if (HasPayload(entry) && !AddPayload(folder, entry, plan, error)) return std::nullopt;
    }
    if (!CheckSprites(plan, problem)) {
        error = where + problem;
        return std::nullopt;
    }
    return plan;
}

bool SourceBundle::ReadDependencies(const std::string& text, BundlePlan& plan, std::string& problem) {
    std::optional<Json> document = Engine::JsonRead::Parse(text, problem);
    const Json* dependencies = document ? Engine::JsonRead::Member(*document, "dependencies") : nullptr;
    // A null pointer has two causes: text that did not parse fails, while a document without the
    // key succeeds with no dependencies.
    if (!dependencies) return document.has_value();
    if (!dependencies->is_array()) {
        problem = "\"dependencies\" must be a list of bundle paths";
        return false;
    }
    for (const Json& dependency : *dependencies) {
        if (!dependency.is_string() || dependency.get<std::string>().empty()) {
            problem = "\"dependencies\" must be a list of bundle paths";
            return false;
        }
        plan.dependencies.push_back(dependency.get<std::string>());
    }
    return true;
}

bool SourceBundle::AddPayload(const fs::path& folder, Json& entry, BundlePlan& plan, std::string& error) {
    Payload payload;
    payload.file = entry["file"].get<std::string>();
    payload.source = folder / payload.file;
    const std::string where = plan.sourceFile.string() + ": asset '" + AssetName(entry) + "': ";
    std::error_code failure;
    // The error_code overload reports a missing file or a directory as false instead of throwing.
    if (!fs::is_regular_file(payload.source, failure)) {
        error = where + "no file " + payload.source.string();
        return false;
    }
    if (TypeOf(entry) == "template" && !ReadTemplate(payload.source, plan, error)) return false;
    if (TypeOf(entry) == "texture") {
        // The comparison is case-sensitive, so ".PNG" is refused.
        const std::string extension = payload.source.extension().string();
        if (extension != ".png" && extension != ".svg") {
            error = where + "a texture is a .png or .svg file";
            return false;
        }
        // For "icons/star.svg", rasterise becomes true and both payload.file and the entry become
        // "icons/star.png", while source still points at the SVG to read.
        payload.rasterise = extension == ".svg";
        payload.file = fs::path(payload.file).replace_extension(".png").generic_string();
        entry["file"] = payload.file;
    }
    plan.payloads.push_back(std::move(payload));
    return true;
}

bool SourceBundle::ReadTemplate(const fs::path& file, BundlePlan& plan, std::string& error) {
    std::optional<std::string> text = Engine::FileSystem::ReadText(file.string());
    // This preset text survives when the file cannot be read, since ParseTree then never runs to
    // replace it.
    std::string problem = "cannot be read";
    std::optional<Json> tree = text ? Engine::Template::ParseTree(*text, problem) : std::nullopt;
    if (!tree) {
        error = file.string() + ": " + problem;
        return false;
    }
    for (const std::string& reference : Engine::Template::CollectReferences(*tree)) {
        plan.references.push_back({file, reference});
    }
    return true;
}

// A sprite's texture is an asset of its own bundle; a sprite list's sprites are checked with the other references.
bool SourceBundle::CheckSprites(BundlePlan& plan, std::string& problem) {
    for (const Json& entry : plan.assets) {
        const std::string type = TypeOf(entry);
        if (type == "spritelist") {
            for (const Json& sprite : entry["sprites"]) {
                plan.references.push_back({plan.sourceFile, sprite.get<std::string>()});
            }
        }
        if (type != "sprite") continue;
        // The lookup covers the complete asset list, so a sprite may stand before its texture in
        // the file.
        const Json* texture = plan.FindAsset(entry["texture"].get<std::string>());
        if (!texture || (*texture)["type"] != "texture") {
            problem = "sprite '" + AssetName(entry) + "': no texture '" + entry["texture"].get<std::string>() +
                      "' in the bundle";
            return false;
        }
    }
    return true;
}

}  // namespace Packer
