/*
 * Builds the game's content folder in two phases: first every bundle is planned in memory, then
 * the plans are written to a staging folder that is committed at the end. Source bundles, the
 * config tables, the fonts and the manifest each become a BundlePlan in the shared list plans, and
 * the checks run over that list before a StagedFolder is begun. The order matters, because the
 * manifest lists the plans made before it and the reference check relies on the dependency check.
 * Failures travel up as false with a message in error, while remarks about font coverage go to
 * notes and do not stop the packing.
 */
#include "tools/packer/ContentPacker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/JsonRead.h"
#include "engine/platform/FileSystem.h"
#include "game/managers/AssetBundleManager.h"
#include "game/managers/ConfigManager.h"
#include "tools/packer/FontCoverage.h"
#include "tools/packer/SoundGenerator.h"
#include "tools/packer/SourceBundle.h"
#include "tools/packer/StagedFolder.h"
#include "tools/packer/SvgRasterizer.h"
#include "tools/packer/TableSource.h"

namespace Packer {

namespace {

namespace fs = std::filesystem;
using Game::Manager::AssetBundleManager;
using Game::Manager::ConfigManager;
using Json = nlohmann::ordered_json;

// Used both as the payload's file name and in the entry that points to it, so the two cannot
// differ.
constexpr const char* MANIFEST_FILE = "manifest.json";

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Two-space indents and a final newline: stable bytes that read well in a diff.
std::vector<std::uint8_t> JsonBytes(const Json& document) { return Bytes(document.dump(2) + "\n"); }

// A braced list of pairs that each start with a string becomes a JSON object, and ordered_json
// keeps the keys in the order written here.
Json Entry(const std::string& name, const std::string& type, const std::string& file) {
    return {{"name", name}, {"type", type}, {"file", file}};
}

bool WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    // Binary mode keeps the bytes as they are; text mode would change line ends on Windows.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

// Bundle folders in path order, so every run sees them in the same order.
std::vector<fs::path> BundleFolders(const fs::path& root, std::error_code& failure) {
    std::vector<fs::path> folders;
    // The iterator reports problems through failure instead of throwing, and the loop then ends
    // with a partial list, so the caller must test failure before it uses the result. The root
    // itself is not visited: a bundle file directly in it makes no bundle. The search goes on
    // below a bundle folder, so bundles may be nested.
    for (fs::recursive_directory_iterator it(root, failure), end; !failure && it != end; it.increment(failure)) {
        const bool isBundle = it->is_directory() && fs::is_regular_file(it->path() / Engine::AssetBundle::BUNDLE_FILE);
        if (isBundle) folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

struct DefaultFont {
    const char* path;
    const char* package;
};

// Pairs each default font path with the package to name when that file is missing; only RemedyFor
// reads it.
constexpr DefaultFont DEFAULT_FONTS[] = {
    {PackOptions::DEFAULT_FONT, "fonts-dejavu-core"},
    {PackOptions::DEFAULT_FALLBACK_FONT, "fonts-droid-fallback"},
    {PackOptions::DEFAULT_HANGUL_FONT, "fonts-nanum"},
};

// "myfont.ttf", the name the game looks up, then "myfont_fallback.ttf", "myfont_fallback2.ttf" ...
// with the extension of the font's file, which need not be a TrueType one.
std::string FontAssetName(size_t index, const fs::path& font) {
    // The first font gets the fixed name whatever its file is called. Index 1 gives "_fallback"
    // without a number and index 2 gives "_fallback2", so the numbering has no "_fallback1".
    if (index == 0) return AssetBundleManager::FONT_ASSET;
    const std::string fileName = font.filename().string();
    const size_t dot = fileName.find('.');
    const std::string extension = dot == std::string::npos ? "" : fileName.substr(dot);
    const std::string stem = fs::path(AssetBundleManager::FONT_ASSET).stem().string();
    return stem + "_fallback" + (index == 1 ? "" : std::to_string(index)) + extension;
}

// A default font is recognised by its path as written, so another spelling of the same file gets
// the general advice.
std::string RemedyFor(const fs::path& font) {
    for (const DefaultFont& known : DEFAULT_FONTS) {
        if (font == known.path) return std::string("install ") + known.package + " or pass --font PATH";
    }
    return "check the --font PATH";
}

}  // namespace

bool ContentPacker::Pack(std::string& error) {
    // Results of an earlier run are dropped, so the same packer can run again without finding its
    // own old plans as path clashes.
    plans.clear();
    notes.clear();
    if (!ReadSourceBundles(error) || !AddConfigBundle(error) || !AddFontBundle(error)) return false;
    // Has to come after the other plans, since it lists what is in plans at this moment, and
    // before CheckPaths, so that a source bundle using the manifest's path is caught as well.
    AddManifestBundle();
    if (!CheckPaths(error) || !CheckDependencies(error) || !CheckReferences(error)) return false;
    // Nothing has been written up to here, so faulty content is refused before the stage begins.
    StagedFolder stage(options.outDir);
    if (!stage.Begin(error)) return false;
    for (const BundlePlan& plan : plans) {
        if (!WriteBundle(plan, stage.Path(), error)) return false;
    }
    if (!SoundGenerator::WriteAll(stage.Path() / SoundGenerator::AUDIO_FOLDER, error)) return false;
    // Runs before the commit but has no say in it: gaps in the fonts and even a failed check only
    // add notes.
    NoteFontCoverage();
    return stage.Commit(error);
}

bool ContentPacker::ReadSourceBundles(std::string& error) {
    const fs::path root = options.contentDir / "bundles";
    std::error_code failure;
    std::vector<fs::path> folders = BundleFolders(root, failure);
    if (failure) {
        error = root.string() + ": " + failure.message();
        return false;
    }
    // The first bundle that cannot be read ends the run. Since the folders are sorted, the same
    // faulty content reports the same bundle each time.
    for (const fs::path& folder : folders) {
        std::optional<BundlePlan> plan = SourceBundle::Read(root, folder, error);
        if (!plan) return false;
        plans.push_back(std::move(*plan));
    }
    return true;
}

bool ContentPacker::AddConfigBundle(std::string& error) {
    BundlePlan plan;
    plan.path = ConfigManager::CONFIG_BUNDLE;
    plan.sourceFile = options.contentDir / "tables";
    for (const std::string& name : TableSource::Names()) {
        const fs::path file = plan.sourceFile / (name + ".json");
        std::optional<std::string> text = Engine::FileSystem::ReadText(file.string());
        // This text stays in place only when the file could not be read. Each step below runs only
        // if the one before it succeeded, and a step that fails puts its own reason into problem,
        // so one check at the end serves reading, parsing and packing.
        std::string problem = "cannot be read";
        std::optional<Json> rows = text ? Engine::JsonRead::Parse(*text, problem) : std::nullopt;
        std::optional<std::vector<std::uint8_t>> table = rows ? TableSource::Pack(name, *rows, problem) : std::nullopt;
        if (!table) {
            error = file.string() + ": " + problem;
            return false;
        }
        plan.assets.push_back(Entry(name, "text", name + ".bytes"));
        // The payload holds what DeEncrypt returns for the packed table. Its source stays empty,
        // which tells WritePayload to write these bytes instead of copying a file.
        plan.payloads.push_back({name + ".bytes", {}, false, std::move(ConfigManager::DeEncrypt(*table))});
    }
    plans.push_back(std::move(plan));
    return true;
}

bool ContentPacker::AddFontBundle(std::string& error) {
    if (options.fontPaths.empty()) {
        error = "no font given (pass --font PATH)";
        return false;
    }
    BundlePlan plan;
    plan.path = AssetBundleManager::FONT_BUNDLE;
    plan.sourceFile = options.fontPaths.front();
    for (size_t index = 0; index < options.fontPaths.size(); ++index) {
        const fs::path& font = options.fontPaths[index];
        std::error_code failure;
        // Checked while planning, so a missing font is reported with advice on what to do and not
        // as a failed copy later. The error_code version returns false instead of throwing if the
        // path cannot be examined.
        if (!fs::is_regular_file(font, failure)) {
            error = "font " + font.string() + ": no such file (" + RemedyFor(font) + ")";
            return false;
        }
        const std::string name = FontAssetName(index, font);
        plan.assets.push_back(Entry(name, "font", name));
        plan.payloads.push_back({name, font, false, {}});
    }
    plans.push_back(std::move(plan));
    return true;
}

// Lists every bundle, the manifest included, in path order.
void ContentPacker::AddManifestBundle() {
    // The map sorts by path, which makes the manifest independent of the order of plans. Two plans
    // with one path would share an entry here, but CheckPaths refuses that case before anything is
    // written.
    std::map<std::string, std::vector<std::string>> byPath;
    for (const BundlePlan& plan : plans) byPath[plan.path] = plan.dependencies;
    byPath[AssetBundleManager::DEFAULT_MANIFEST_BUNDLE] = {};
    Json bundles = Json::object();
    for (const auto& [path, dependencies] : byPath) bundles[path] = dependencies;
    BundlePlan plan;
    plan.path = AssetBundleManager::DEFAULT_MANIFEST_BUNDLE;
    plan.sourceFile = options.contentDir / "bundles";
    plan.assets.push_back(Entry(AssetBundleManager::DEFAULT_MANIFEST_ASSET, "manifest", MANIFEST_FILE));
    plan.payloads.push_back({MANIFEST_FILE, {}, false, JsonBytes({{"bundles", bundles}})});
    plans.push_back(std::move(plan));
}

// Source bundles come first, so a clash names the source bundle that takes a generated bundle's path.
bool ContentPacker::CheckPaths(std::string& error) const {
    std::set<std::string> seen;
    for (const BundlePlan& plan : plans) {
        // insert() reports false in second when the path was seen before. FindPlan then returns
        // the earliest plan with that path, so the dereference cannot hit null.
        if (seen.insert(plan.path).second) continue;
        const BundlePlan& first = *FindPlan(plan.path);
        error = first.sourceFile.string() + ": bundle path '" + plan.path + "' is also written by the packer";
        return false;
    }
    return true;
}

bool ContentPacker::CheckDependencies(std::string& error) const {
    for (const BundlePlan& plan : plans) {
        for (const std::string& dependency : plan.dependencies) {
            if (dependency == plan.path) {
                error = plan.sourceFile.string() + ": the bundle depends on itself";
                return false;
            }
            // The list already contains the config, font and manifest bundles, so a source bundle
            // may depend on these too.
            if (!FindPlan(dependency)) {
                error = plan.sourceFile.string() + ": dependency '" + dependency + "' is no bundle";
                return false;
            }
        }
    }
    return true;
}

bool ContentPacker::CheckReferences(std::string& error) const {
    for (const BundlePlan& plan : plans) {
        for (const AssetReference& reference : plan.references) {
            if (!CheckReference(plan, reference, error)) return false;
        }
    }
    return true;
}

// A reference to another bundle must name one of the bundle's dependencies,
// which the game opens before the bundle itself.
bool ContentPacker::CheckReference(const BundlePlan& plan, const AssetReference& reference, std::string& error) const {
    // "ui/common#button" splits at the first '#' into bundle "ui/common" and asset "button".
    // Without a '#' the whole text is a name in the referring bundle. A bundle cannot use the long
    // form for its own assets, because it would have to list itself as a dependency and
    // CheckDependencies refuses that.
    const std::string& text = reference.reference;
    const size_t hash = text.find('#');
    const BundlePlan* owner = &plan;
    std::string name = text;
    if (hash != std::string::npos) {
        const std::string bundlePath = text.substr(0, hash);
        name = text.substr(hash + 1);
        const auto& dependencies = plan.dependencies;
        if (std::find(dependencies.begin(), dependencies.end(), bundlePath) == dependencies.end()) {
            error = reference.file.string() + ": '" + text + "' refers to bundle '" + bundlePath +
                    "', which is not among the dependencies of " + plan.path;
            return false;
        }
        // Cannot be null: the path is among the dependencies, and CheckDependencies has already
        // found a plan for each of them. That check must therefore stay ahead of this one.
        owner = FindPlan(bundlePath);
    }
    if (!owner->FindAsset(name)) {
        error = reference.file.string() + ": '" + text + "': bundle " + owner->path + " has no asset '" + name + "'";
        return false;
    }
    return true;
}

// The pointer leads into the plans vector, so adding a plan can invalidate it. The callers run
// after the last plan has been added.
const BundlePlan* ContentPacker::FindPlan(const std::string& path) const {
    auto found =
        std::find_if(plans.begin(), plans.end(), [&path](const BundlePlan& plan) { return plan.path == path; });
    return found == plans.end() ? nullptr : &*found;
}

bool ContentPacker::WriteBundle(const BundlePlan& plan, const fs::path& root, std::string& error) {
    // Bundle paths may contain slashes, so all missing parent folders are created with it.
    const fs::path folder = root / plan.path;
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) {
        error = "cannot create " + folder.string() + ": " + failure.message();
        return false;
    }
    for (const Payload& payload : plan.payloads) {
        if (!WritePayload(payload, folder, error)) return false;
    }
    return WriteBytes(folder / Engine::AssetBundle::BUNDLE_FILE, JsonBytes({{"assets", plan.assets}}), error);
}

bool ContentPacker::WritePayload(const Payload& payload, const fs::path& folder, std::string& error) {
    const fs::path target = folder / payload.file;
    std::error_code failure;
    // The payload's path may name subfolders of the bundle. A failure is not reported here, as the
    // copy below sets failure anew and gives its own message.
    fs::create_directories(target.parent_path(), failure);
    if (payload.rasterise) {
        std::string problem;
        if (SvgRasterizer::ToPng(payload.source, target, problem)) return true;
        error = payload.source.string() + ": " + problem;
        return false;
    }
    // An empty source means that the bytes are the payload, even when there are none: that writes
    // an empty file.
    if (payload.source.empty()) return WriteBytes(target, payload.bytes, error);
    fs::copy_file(payload.source, target, fs::copy_options::overwrite_existing, failure);
    if (failure) error = "cannot copy " + payload.source.string() + ": " + failure.message();
    return !failure;
}

void ContentPacker::NoteFontCoverage() {
    const std::vector<std::string> texts = FontCoverage::AgeGateTexts();
    std::vector<std::string> paths;
    std::string fonts = "fonts";
    for (const fs::path& font : options.fontPaths) {
        paths.push_back(font.string());
        // The path was just added, so a size of 1 marks the first font: two fonts read "fonts
        // a.ttf + b.ttf".
        fonts += (paths.size() == 1 ? " " : " + ") + font.string();
    }
    std::string problem;
    // The fonts are checked together, so a gap is reported against the whole list. An empty
    // optional means that the check itself failed, while an empty list means that nothing is
    // missing.
    std::optional<std::vector<ScriptGap>> gaps = FontCoverage::Check(paths, texts, problem);
    const std::string lines = std::to_string(texts.size()) + " age-gate lines";
    if (!gaps) {
        notes.push_back(fonts + ": coverage not checked: " + problem);
        return;
    }
    if (gaps->empty()) notes.push_back(fonts + " draw every character of the " + lines);
    for (const ScriptGap& gap : *gaps) {
        notes.push_back(fonts + " have no glyphs for " + gap.script + ", used by " + std::to_string(gap.textCount) +
                        " of the " + lines + ": " + gap.characters);
    }
}

}  // namespace Packer
