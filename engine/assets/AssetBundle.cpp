/*
 * Opens bundle folders and turns the entries of their JSON list into shared assets. Opening checks
 * the whole list first, so the decoding code can read the fields of an entry without testing them
 * again. Assets are decoded when first asked for and cached in their bundle, and sprites, sprite
 * lists and templates pull in the entries they refer to on the way. The work is done inside the
 * call that asks for it; the request objects only hold the result back until RevealDue runs in a
 * later frame. The open bundles and the waiting requests are kept in two process-wide lists.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/assets/JsonRead.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const SettingKey BUNDLE_LATENCY_FRAMES{"bundleLatencyFrames", "1",
                                       "frames a bundle opening or an asset load takes, at least 1"};

struct KindName {
    const char* type;
    AssetKind kind;
};
// The spellings accepted in an entry's "type", compared with case. A kind without a row here is
// refused by EntryCheck as unknown.
constexpr KindName KINDS[] = {
    {"template", AssetKind::Template},     {"texture", AssetKind::Texture}, {"sprite", AssetKind::Sprite},
    {"spritelist", AssetKind::SpriteList}, {"text", AssetKind::Text},       {"font", AssetKind::Font},
    {"manifest", AssetKind::Manifest},
};

std::optional<AssetKind> KindOf(const std::string& type) {
    for (const KindName& known : KINDS) {
        if (type == known.type) return known.kind;
    }
    return std::nullopt;
}

// Dereferences without a test, so it may only be given entries that passed EntryCheck.
AssetKind KindOfEntry(const Json& entry) { return *KindOf(entry["type"].get<std::string>()); }

std::string NameOfEntry(const Json& entry) { return entry["name"].get<std::string>(); }

// Sprites and sprite lists are put together from other entries of the list, so they have no "file"
// of their own.
bool HasPayloadFile(AssetKind kind) { return kind != AssetKind::Sprite && kind != AssetKind::SpriteList; }

// Cuts at the last dot only: "chair.old.png" becomes "chair.old". A name whose only dot is its
// first character stays whole, since cutting it would leave nothing.
std::string WithoutExtension(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Makes "packs/main/" and "packs/main" the same registry key; a lone "/" is kept.
std::string NormalizeFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Keyed by normalized folder. The map shares ownership, so an open bundle lives on without other
// holders until Unload takes it out.
std::map<std::string, std::shared_ptr<AssetBundle>>& OpenBundles() {
    static std::map<std::string, std::shared_ptr<AssetBundle>> open;
    return open;
}

std::vector<std::shared_ptr<DelayedOperation>>& PendingOperations() {
    static std::vector<std::shared_ptr<DelayedOperation>> pending;
    return pending;
}

// Gives the bytes, or nothing with the reason in error. The size is checked before reading, so a
// file that is too large is never pulled into memory. The error_code overloads are used so that a
// file system failure comes back as a value instead of an exception.
std::optional<std::vector<uint8_t>> ReadCapped(const fs::path& path, size_t maxBytes, std::string& error) {
    std::error_code failure;
    if (!fs::is_regular_file(path, failure)) {
        error = fs::exists(path, failure) ? "not a file" : "missing";
        return std::nullopt;
    }
    uintmax_t size = fs::file_size(path, failure);
    if (failure) {
        error = failure.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = FileSystem::ReadAll(path.string());
    if (!bytes) error = "unreadable";
    return bytes;
}

fs::path PayloadPath(const std::string& folder, const Json& entry) {
    return fs::path(folder) / entry["file"].get<std::string>();
}

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Payloads stay inside the bundle folder: relative, without "..".
bool IsInsideFolder(const std::string& file) {
    // The root test matters because joining a folder with an absolute path drops the folder. The
    // check looks at the written path alone, so "a/../b.png" is refused although it would end up
    // inside.
    fs::path path(file);
    if (file.empty() || path.has_root_path()) return false;
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Checks the form of the list and stops at the first problem, which it describes in the caller's
// string. It does not check that a named texture or sprite exists; that is found out when the
// entry is decoded.
class EntryCheck {
public:
    explicit EntryCheck(std::string& error) : error(error) {}

    bool List(const Json& document) {
        const Json* assets = JsonRead::Member(document, "assets");
        if (!assets || !assets->is_array()) {
            error = "\"assets\" must be a list";
            return false;
        }
        std::set<std::string> names;
        for (const Json& entry : *assets) {
            if (!Entry(entry)) return false;
            // Names are compared in lower case because lookup and cache ignore case too: "Chair"
            // and "chair" would share one cache slot. "chair.png" and "chair.prefab" may stand
            // side by side.
            if (!names.insert(ToLower(NameOfEntry(entry))).second) return Fail(NameOfEntry(entry), "listed twice");
        }
        return true;
    }

private:
    bool Entry(const Json& entry) {
        if (!entry.is_object()) return Fail("entry", "is not an object");
        const Json* name = JsonRead::Member(entry, "name");
        if (!name || !name->is_string() || name->get<std::string>().empty()) return Fail("entry", "has no \"name\"");
        // The name is settled first so that the later messages can say which asset is wrong.
        std::string where = name->get<std::string>();
        const Json* type = JsonRead::Member(entry, "type");
        std::optional<AssetKind> kind = type && type->is_string() ? KindOf(type->get<std::string>()) : std::nullopt;
        if (!kind) return Fail(where, "unknown \"type\"");
        if (HasPayloadFile(*kind)) return File(entry, where);
        if (*kind == AssetKind::Sprite) return Sprite(entry, where);
        return SpriteList(entry, where);
    }

    bool File(const Json& entry, const std::string& where) {
        const Json* file = JsonRead::Member(entry, "file");
        if (!file || !file->is_string()) return Fail(where, "has no \"file\"");
        if (!IsInsideFolder(file->get<std::string>()))
            return Fail(where, "\"file\" '" + file->get<std::string>() + "' leaves the bundle folder");
        return true;
    }

    bool Sprite(const Json& entry, const std::string& where) {
        const Json* texture = JsonRead::Member(entry, "texture");
        if (!texture || !texture->is_string()) return Fail(where, "has no \"texture\"");
        // "rect" and "pivot" are optional. Whether the rect fits its texture can only be tested in
        // DecodeSprite, where the texture's size is known.
        if (const Json* rect = JsonRead::Member(entry, "rect"); rect && !Rect(*rect))
            return Fail(where, "\"rect\" must be [x, y, w, h], w and h above 0");
        const Json* pivot = JsonRead::Member(entry, "pivot");
        if (pivot && !JsonRead::IsFloatArray(*pivot, 2)) return Fail(where, "\"pivot\" must be [x, y]");
        return true;
    }

    bool SpriteList(const Json& entry, const std::string& where) {
        const Json* sprites = JsonRead::Member(entry, "sprites");
        if (!sprites || !sprites->is_array()) return Fail(where, "\"sprites\" must be a list");
        for (const Json& sprite : *sprites) {
            if (!sprite.is_string()) return Fail(where, "\"sprites\" must be names");
        }
        return true;
    }

    // x and y from 0, width and height from 1.
    static bool Rect(const Json& rect) {
        if (!rect.is_array() || rect.size() != 4) return false;
        for (size_t i = 0; i < 4; ++i) {
            std::optional<int> value = JsonRead::Int(rect[i]);
            if (!value || *value < (i < 2 ? 0 : 1)) return false;
        }
        return true;
    }

    // Returns false every time, so a check can report and leave in one statement.
    bool Fail(const std::string& where, const std::string& problem) {
        error = "asset '" + where + "': " + problem;
        return false;
    }

    std::string& error;
};

}  // namespace

// The due frame is fixed at creation. A setting of 0 or below counts as 1, so a request made in
// frame 10 is due in frame 11 at the earliest and its caller cannot get the result in the same
// frame.
DelayedOperation::DelayedOperation()
    : readyFrame(Time::GetFrameCount() + static_cast<uint64_t>(std::max(1, Settings::GetInt(BUNDLE_LATENCY_FRAMES)))) {}

void DelayedOperation::Schedule(std::shared_ptr<DelayedOperation> operation) {
    PendingOperations().push_back(std::move(operation));
}

// Reveals what is due in the order it was scheduled. A Reveal must not schedule another operation,
// because that would grow the list while this loop walks it.
void DelayedOperation::RevealDue() {
    auto& pending = PendingOperations();
    for (const auto& operation : pending) {
        if (operation->readyFrame > Time::GetFrameCount()) continue;
        operation->Reveal();
        // Set after Reveal, so whoever sees the operation done also finds its result in place. The
        // finished ones are removed only after the loop.
        operation->done = true;
    }
    std::erase_if(pending, [](const auto& operation) { return operation->done; });
}

// Requests dropped here are not revealed any more, even if a caller still holds them.
void DelayedOperation::DropPending() { PendingOperations().clear(); }

// A null bundle stands for a failed opening and is delivered with the same delay as a good one.
std::shared_ptr<BundleRequest> BundleRequest::Start(std::shared_ptr<AssetBundle> bundle) {
    auto request = std::make_shared<BundleRequest>();
    request->result = std::move(bundle);
    Schedule(request);
    return request;
}

void BundleRequest::Reveal() { bundle = std::move(result); }

std::shared_ptr<AssetRequest> AssetRequest::Start(std::vector<std::shared_ptr<Asset>> assets) {
    auto request = std::make_shared<AssetRequest>();
    request->result = std::move(assets);
    Schedule(request);
    return request;
}

void AssetRequest::Reveal() {
    // The first asset must be copied out before the next line moves the list away. An empty result
    // gives a null asset and an empty list.
    asset = result.empty() ? nullptr : result.front();
    allAssets = std::move(result);
}

// The base is initialized first and copies the folder as the object's name; only then is the
// parameter moved into the member.
AssetBundle::AssetBundle(std::string folder, Json entries)
    : Object(folder), folder(std::move(folder)), entries(std::move(entries)) {}

// Gives the "assets" list alone, moved out of the document, and only after every entry has passed
// the check.
std::optional<Json> AssetBundle::ParseEntries(std::string_view text, std::string& error) {
    std::optional<Json> document = JsonRead::Parse(text, error);
    if (!document || !EntryCheck(error).List(*document)) return std::nullopt;
    return std::move((*document)["assets"]);
}

// The file is read and checked at once; only the answer waits. A failure is logged here and
// reaches the caller as a request whose bundle is null. A folder that is already open gives the
// same bundle again, without reading the file a second time.
std::shared_ptr<BundleRequest> AssetBundle::LoadFromFileAsync(const std::string& folder) {
    std::string key = NormalizeFolder(folder);
    if (auto already = FindOpen(key)) return BundleRequest::Start(already);
    fs::path file = fs::path(key) / BUNDLE_FILE;
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = ReadCapped(file, MAX_FILE_BYTES, error);
    if (!bytes) {
        Log::Error("cannot open asset bundle " + file.string() + ": " + error);
        return BundleRequest::Start(nullptr);
    }
    std::optional<Json> parsed = ParseEntries(AsText(*bytes), error);
    if (!parsed) {
        Log::Error("malformed asset bundle " + file.string() + ": " + error);
        return BundleRequest::Start(nullptr);
    }
    auto bundle = std::make_shared<AssetBundle>(key, std::move(*parsed));
    // Registered before the request is revealed, so a second call in the meantime gets this bundle
    // and references from other bundles can already find it.
    OpenBundles()[key] = bundle;
    return BundleRequest::Start(bundle);
}

std::shared_ptr<AssetBundle> AssetBundle::FindOpen(const std::string& folder) {
    auto found = OpenBundles().find(NormalizeFolder(folder));
    return found == OpenBundles().end() ? nullptr : found->second;
}

// Accepts the tail of a folder path, matched at a slash: "main" finds "data/main" but not
// "data/domain". If several folders match, the first in sorted order is taken.
std::shared_ptr<AssetBundle> AssetBundle::FindOpenByPath(const std::string& bundlePath) {
    std::string path = NormalizeFolder(bundlePath);
    if (path.empty()) return nullptr;
    for (const auto& [folder, bundle] : OpenBundles()) {
        if (folder == path || folder.ends_with("/" + path)) return bundle;
    }
    return nullptr;
}

void AssetBundle::UnloadAll() {
    // Works on a copy, because Unload erases from the registry and would invalidate the iterator
    // of a loop over it. The copy also keeps the bundles alive until the loop ends.
    auto open = OpenBundles();
    for (const auto& [folder, bundle] : open) bundle->Unload();
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    std::shared_ptr<Asset> asset = LoadAsset(name);
    // A failed load becomes an empty list, which the request reveals as a null asset.
    return AssetRequest::Start(asset ? std::vector{asset} : std::vector<std::shared_ptr<Asset>>{});
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAllAssetsAsync(AssetKind kind) {
    std::vector<std::shared_ptr<Asset>> all;
    if (!open) {
        Log::Error("asset bundle " + folder + " is closed: cannot load its assets");
        return AssetRequest::Start(std::move(all));
    }
    for (const Json& entry : entries) {
        if (KindOfEntry(entry) != kind) continue;
        // An entry that fails to load is left out and the rest still load, so the result can be
        // shorter than the number of matching entries. The order is that of the bundle's list.
        if (auto asset = LoadEntry(entry)) all.push_back(std::move(asset));
    }
    return AssetRequest::Start(std::move(all));
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name) {
    if (!open) {
        Log::Error("asset bundle " + folder + " is closed: cannot load '" + name + "'");
        return nullptr;
    }
    const Json* entry = FindEntry(name);
    if (!entry) {
        Log::Warning("asset bundle " + folder + " has no asset '" + name + "'");
        return nullptr;
    }
    return LoadEntry(*entry);
}

// Still answers after Unload, which leaves the entries in place.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Json& entry : entries) names.push_back(NameOfEntry(entry));
    return names;
}

void AssetBundle::Unload() {
    if (!open) return;
    open = false;
    // Drops only the bundle's own hold on its assets; those held elsewhere stay usable.
    loaded.clear();
    auto registered = OpenBundles().find(folder);
    // Compares the pointer so that only this bundle's own registration is removed. The erase may
    // release the last owner and destroy this object, so it has to stay the last step.
    if (registered != OpenBundles().end() && registered->second.get() == this) OpenBundles().erase(registered);
}

// Finds an entry without regard to case, in two passes so that a full name wins over one that
// matches only without its extension. With "chair.prefab" listed before "chair", asking for
// "chair" gives the second. If only "chair.png" and "chair.prefab" exist, the one listed first is
// taken. The pointer leads into the bundle's entries and is valid only as long as they are.
const Json* AssetBundle::FindEntry(const std::string& name) const {
    std::string wanted = ToLower(name);
    for (const Json& entry : entries) {
        if (ToLower(NameOfEntry(entry)) == wanted) return &entry;
    }
    for (const Json& entry : entries) {
        if (WithoutExtension(ToLower(NameOfEntry(entry))) == wanted) return &entry;
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetBundle::LoadEntry(const Json& entry) {
    std::string key = ToLower(NameOfEntry(entry));
    if (auto cached = loaded.find(key); cached != loaded.end()) return cached->second;
    // The names being decoded are kept in a set, so a template that leads back to itself through
    // its references ends here with null instead of recursing without end. A circle through
    // another bundle is caught as well, since it comes back to this set.
    if (!decoding.insert(key).second) {
        Log::Error("asset bundle " + folder + ": '" + NameOfEntry(entry) + "' refers back to itself");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = Decode(entry);
    decoding.erase(key);
    // A failure is not cached, so the next request for the entry tries again and logs again.
    if (asset) loaded[key] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetBundle::Decode(const Json& entry) {
    std::string name = NameOfEntry(entry);
    switch (KindOfEntry(entry)) {
        case AssetKind::Template:
            return DecodeTemplate(name, entry);
        case AssetKind::Texture:
            return DecodeTexture(name, entry);
        case AssetKind::Sprite:
            return DecodeSprite(name, entry);
        case AssetKind::SpriteList:
            return DecodeSpriteList(name, entry);
        case AssetKind::Manifest:
            return DecodeManifest(name, entry);
        case AssetKind::Text: {
            auto bytes = ReadPayload(entry, MAX_FILE_BYTES);
            return bytes ? std::make_shared<TextAsset>(name, std::move(*bytes)) : nullptr;
        }
        // The font file's bytes are kept as they are, and no fallbacks are set here.
        case AssetKind::Font: {
            auto bytes = ReadPayload(entry, MAX_FILE_BYTES);
            return bytes ? std::make_shared<Font>(name, std::move(*bytes)) : nullptr;
        }
    }
    return nullptr;
}

// Logs the reason itself, so callers only have to pass the null on.
std::optional<std::vector<uint8_t>> AssetBundle::ReadPayload(const Json& entry, size_t maxBytes) const {
    fs::path file = PayloadPath(folder, entry);
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = ReadCapped(file, maxBytes, error);
    if (!bytes) Log::Error("cannot read asset '" + NameOfEntry(entry) + "' from " + file.string() + ": " + error);
    return bytes;
}

std::shared_ptr<Asset> AssetBundle::DecodeTexture(const std::string& name, const Json& entry) {
    auto bytes = ReadPayload(entry, TextureDecoder::MAX_FILE_BYTES);
    if (!bytes) return nullptr;
    const std::string file = PayloadPath(folder, entry).string();
    std::string error;
    std::shared_ptr<Texture> texture = TextureCache::Decode(file, name, *bytes, error);
    if (!texture) Log::Error("cannot decode texture " + file + ": " + error);
    return texture;
}

std::shared_ptr<Asset> AssetBundle::DecodeSprite(const std::string& name, const Json& entry) {
    std::string textureName = entry["texture"].get<std::string>();
    const Json* textureEntry = FindEntry(textureName);
    // The kind is tested before loading, so an entry of another kind is not decoded for nothing.
    // Since LoadEntry caches, the sprites cut from one sheet share a single texture. The texture
    // is looked up in this bundle only.
    auto texture = textureEntry && KindOfEntry(*textureEntry) == AssetKind::Texture
                       ? std::dynamic_pointer_cast<Texture>(LoadEntry(*textureEntry))
                       : nullptr;
    if (!texture) {
        Log::Error("sprite '" + name + "' of " + folder + ": no texture '" + textureName + "'");
        return nullptr;
    }
    // Without a "rect" the sprite covers the whole texture.
    PixelRect rect{0, 0, texture->width, texture->height};
    if (const Json* given = JsonRead::Member(entry, "rect")) {
        rect = {*JsonRead::Int((*given)[0]), *JsonRead::Int((*given)[1]), *JsonRead::Int((*given)[2]),
                *JsonRead::Int((*given)[3])};
    }
    // Added in 64 bits because x plus width could overflow an int. In a texture 100 wide, x 60
    // with width 40 just fits and x 61 is refused.
    if (int64_t(rect.x) + rect.width > texture->width || int64_t(rect.y) + rect.height > texture->height) {
        Log::Error("sprite '" + name + "' of " + folder + ": rect outside texture '" + textureName + "'");
        return nullptr;
    }
    Vector2 pivot{0.5f, 0.5f};
    if (const Json* given = JsonRead::Member(entry, "pivot"))
        pivot = {*JsonRead::Float((*given)[0]), *JsonRead::Float((*given)[1])};
    return std::make_shared<Sprite>(name, std::move(texture), rect, pivot);
}

std::shared_ptr<Asset> AssetBundle::DecodeSpriteList(const std::string& name, const Json& entry) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Json& reference : entry["sprites"]) {
        auto sprite = std::dynamic_pointer_cast<Sprite>(Resolve(reference.get<std::string>()));
        if (!sprite)
            Log::Warning("sprite list '" + name + "' of " + folder + ": no sprite '" + reference.get<std::string>() +
                         "'");
        // A sprite that cannot be found is stored as null to keep the positions of the others:
        // with the second of three names unknown, the list still has three slots and slot 1 is
        // null. Users of the list must expect that.
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SpriteList>(name, std::move(sprites));
}

std::shared_ptr<Asset> AssetBundle::DecodeTemplate(const std::string& name, const Json& entry) {
    auto bytes = ReadPayload(entry, MAX_FILE_BYTES);
    if (!bytes) return nullptr;
    std::string error;
    std::optional<Json> root = Template::ParseTree(AsText(*bytes), error);
    if (!root) {
        Log::Error("malformed template " + PayloadPath(folder, entry).string() + ": " + error);
        return nullptr;
    }
    std::map<std::string, std::shared_ptr<Asset>> references;
    // The referenced assets are loaded together with the template, which then holds them. One that
    // cannot be resolved is only warned about and stored as null under its name, so the template
    // itself still loads.
    for (const std::string& reference : Template::CollectReferences(*root)) {
        std::shared_ptr<Asset> asset = Resolve(reference);
        if (!asset) Log::Warning("template '" + name + "' of " + folder + ": cannot resolve '" + reference + "'");
        references[reference] = std::move(asset);
    }
    return std::make_shared<Template>(name, std::move(*root), std::move(references));
}

std::shared_ptr<Asset> AssetBundle::DecodeManifest(const std::string& name, const Json& entry) {
    auto bytes = ReadPayload(entry, MAX_FILE_BYTES);
    if (!bytes) return nullptr;
    std::string error;
    std::shared_ptr<BundleManifest> manifest = BundleManifest::Parse(name, AsText(*bytes), error);
    if (!manifest) Log::Error("malformed manifest " + PayloadPath(folder, entry).string() + ": " + error);
    return manifest;
}

// A plain name is looked up in this bundle. In "packs/main#chair" the part before the first '#'
// names another bundle, which must be open already, as nothing is opened here; with that part
// empty the result is null.
std::shared_ptr<Asset> AssetBundle::Resolve(const std::string& reference) {
    size_t hash = reference.find('#');
    if (hash == std::string::npos) {
        const Json* entry = FindEntry(reference);
        return entry ? LoadEntry(*entry) : nullptr;
    }
    std::shared_ptr<AssetBundle> other = FindOpenByPath(reference.substr(0, hash));
    const Json* entry = other ? other->FindEntry(reference.substr(hash + 1)) : nullptr;
    // Loaded by the other bundle, so the asset lands in that bundle's cache and is shared with its
    // own users.
    return entry ? other->LoadEntry(*entry) : nullptr;
}

}  // namespace Engine
