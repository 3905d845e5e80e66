#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"

namespace Engine {

class AssetBundle;

// Completes on a later frame (the "bundleLatencyFrames" setting, at least 1).
// Its result fields stay empty until then: the runner fills them in as that
// frame begins, and from then on IsDone is true.
class DelayedOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done; }

    // The runner calls it at the start of every frame.
    static void RevealDue();
    // Forgets every operation still pending (a new runner starts clean).
    static void DropPending();

protected:
    DelayedOperation();
    static void Schedule(std::shared_ptr<DelayedOperation> operation);
    virtual void Reveal() = 0;

private:
    uint64_t readyFrame;
    bool done = false;
};

class BundleRequest : public DelayedOperation {
public:
    // Null until done, and when the bundle could not be opened.
    std::shared_ptr<AssetBundle> bundle;

private:
    friend class AssetBundle;
    static std::shared_ptr<BundleRequest> Start(std::shared_ptr<AssetBundle> result);
    void Reveal() override;
    std::shared_ptr<AssetBundle> result;
};

class AssetRequest : public DelayedOperation {
public:
    // Null until done, and when the asset is missing or unreadable; for
    // load-all requests, the first asset.
    std::shared_ptr<Asset> asset;
    // For load-all requests: every asset of the kind that loaded, in bundle order.
    std::vector<std::shared_ptr<Asset>> allAssets;

private:
    friend class AssetBundle;
    static std::shared_ptr<AssetRequest> Start(std::vector<std::shared_ptr<Asset>> result);
    void Reveal() override;
    std::vector<std::shared_ptr<Asset>> result;
};

// A folder holding "bundle.json": {"assets": [{"name", "type", "file", ...}]}
// with type one of "template", "texture", "sprite", "spritelist", "text",
// "font", "manifest". Every type but sprites and sprite lists names its
// payload "file", a relative path inside the folder; textures are PNG files.
// Sprites give "texture" (an asset of the bundle) and optionally "rect":
// [x, y, w, h] in pixels from the texture's top left (default: the whole
// texture) and "pivot": [x, y] (default [0.5, 0.5]); sprite lists give
// "sprites": a list of sprite names ("bundle/path#name" for another open bundle).
// Asset names match case-insensitively, with or without their extension; an
// exact match wins over one without the extension.
//
// A "bundle/path#name" reference finds the open bundle whose folder is
// "bundle/path" or ends with "/bundle/path" (folders are ROOT_PATH + bundle path).
class AssetBundle : public Object {
public:
    static constexpr const char* BUNDLE_FILE = "bundle.json";
    // Cap for bundle.json and every payload file but textures.
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;

    // Reads and checks bundle.json now; the request reveals the bundle on a
    // later frame. A folder that is already open gives that same bundle.
    static std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::string& folder);
    // The open bundle at this folder (as given to LoadFromFileAsync, a trailing "/" aside), or null.
    static std::shared_ptr<AssetBundle> FindOpen(const std::string& folder);
    // The open bundle for a "bundle/path" reference, or null.
    static std::shared_ptr<AssetBundle> FindOpenByPath(const std::string& bundlePath);
    // Closes every open bundle.
    static void UnloadAll();
    // The checked "assets" list of a bundle.json text, or nullopt with the reason.
    static std::optional<nlohmann::ordered_json> ParseEntries(std::string_view text, std::string& error);

    // Decoded now (once: later loads share the same asset), revealed on a later frame.
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& name);
    std::shared_ptr<AssetRequest> LoadAllAssetsAsync(AssetKind kind);
    std::shared_ptr<Asset> LoadAsset(const std::string& name);
    std::vector<std::string> GetAllAssetNames() const;
    // Closes the bundle; assets already taken from it stay usable.
    void Unload();
    bool IsOpen() const { return open; }
    const std::string& GetFolder() const { return folder; }

    AssetBundle(std::string folder, nlohmann::ordered_json entries);

private:
    const nlohmann::ordered_json* FindEntry(const std::string& name) const;
    std::shared_ptr<Asset> LoadEntry(const nlohmann::ordered_json& entry);
    std::shared_ptr<Asset> Decode(const nlohmann::ordered_json& entry);
    std::shared_ptr<Asset> DecodeTexture(const std::string& name, const nlohmann::ordered_json& entry);
    std::shared_ptr<Asset> DecodeSprite(const std::string& name, const nlohmann::ordered_json& entry);
    std::shared_ptr<Asset> DecodeSpriteList(const std::string& name, const nlohmann::ordered_json& entry);
    std::shared_ptr<Asset> DecodeTemplate(const std::string& name, const nlohmann::ordered_json& entry);
    std::shared_ptr<Asset> DecodeManifest(const std::string& name, const nlohmann::ordered_json& entry);
    // A name of this bundle, or "bundle/path#name" of another open one.
    std::shared_ptr<Asset> Resolve(const std::string& reference);
    std::optional<std::vector<uint8_t>> ReadPayload(const nlohmann::ordered_json& entry, size_t maxBytes) const;

    std::string folder;
    nlohmann::ordered_json entries;
    std::map<std::string, std::shared_ptr<Asset>> loaded;
    // Entries being decoded: a reference back to one of them is a cycle.
    std::set<std::string> decoding;
    bool open = true;
};

}  // namespace Engine
