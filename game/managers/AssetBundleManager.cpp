/*
 * Opens the manifest and font bundles at start-up, then on request loads one character model whose
 * child objects supply the sprite lists. Start-up is a chain of tasks ending in LOAD_COMPLETE; the
 * character load runs through loader events and ends in the same event. The sprite getters only
 * search the lists taken from that model, so they find nothing before it has arrived. Clean-ups
 * share one function that also stamps the time, which spaces out the unforced ones.
 */
#include "game/managers/AssetBundleManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/ui/ErrorScreen.h"
#include "game/components/SpriteAssets.h"
#include "game/core/Client.h"
#include "game/core/ClientConfig.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/LoadEvent.h"
#include "game/core/Trace.h"
#include "game/core/const/PathConst.h"
#include "game/core/const/ShaderConst.h"

namespace Game::Manager {

using BasicScript::ClientConfig;
using Core::Loader::ResourceLoader;
using Main::Event::LoadEvent;

namespace {

const Engine::SettingKey MANIFEST_BUNDLE{"manifestBundle", AssetBundleManager::DEFAULT_MANIFEST_BUNDLE,
                                         "the bundle path of the bundle manifest"};
const Engine::SettingKey MANIFEST_ASSET{"manifestAsset", AssetBundleManager::DEFAULT_MANIFEST_ASSET,
                                        "the manifest's asset name in its bundle"};

// Linear search by exact name: the first match wins, null entries are skipped, and no match gives
// null.
std::shared_ptr<Engine::Sprite> FindByName(const SpriteList& list, const std::string& id) {
    for (const auto& sprite : list) {
        if (sprite && sprite->GetName() == id) return sprite;
    }
    return nullptr;
}

// Every font of the font bundle but the main one, in bundle order: the order they are tried in.
std::vector<std::shared_ptr<Engine::Font>> FallbackFonts(Engine::AssetBundle& bundle) {
    std::vector<std::shared_ptr<Engine::Font>> fallbacks;
    for (const std::string& name : bundle.GetAllAssetNames()) {
        if (name == AssetBundleManager::FONT_ASSET) continue;
        // The cast leaves out assets of the bundle that are not fonts.
        if (auto fallback = std::dynamic_pointer_cast<Engine::Font>(bundle.LoadAsset(name)))
            fallbacks.push_back(fallback);
    }
    return fallbacks;
}

}  // namespace

AssetBundleManager::AssetBundleManager() {
    for (const char* name : {Const::ShaderConst::Lit, Const::ShaderConst::FILL, Const::ShaderConst::WATER,
                             Const::ShaderConst::WATER_FILL}) {
        shaders[name] = Engine::Shader::Find(name);
    }
    // The null entry matters: LoadFonts walks the keys of this map, so without it no font would be
    // opened.
    commonResources[FONT_BUNDLE] = nullptr;
}

void AssetBundleManager::FireEvent(const char* eventName) {
    Core::BaseEvent evt(eventName);
    Fire(evt);
}

void AssetBundleManager::Init() { Client::Instance->StartTask(InitTask()); }

// On failure LoadManifest returns only from its own task, so the fonts are still loaded and
// LOAD_COMPLETE still follows its LOAD_ERROR.
Engine::Task AssetBundleManager::InitTask() {
    co_await LoadManifest();
    loadedResources.clear();
    co_await LoadFonts();
    FireEvent(LoadEvent::LOAD_COMPLETE);
}

Engine::Task AssetBundleManager::LoadManifest() {
    std::string bundleName = Engine::Settings::Get(MANIFEST_BUNDLE);
    auto opening = Engine::AssetBundle::LoadFromFileAsync(ClientConfig::GetPath(bundleName));
    co_await *opening;
    if (!opening->bundle) {
        FireEvent(LoadEvent::LOAD_ERROR);
        co_return;
    }
    mainAssetBundle = opening->bundle;
    auto loading = mainAssetBundle->LoadAssetAsync(Engine::Settings::Get(MANIFEST_ASSET));
    co_await *loading;
    manifest = std::dynamic_pointer_cast<Engine::BundleManifest>(loading->asset);
    // The manifest has been taken out by now, so its bundle can be closed; a font bundle is kept
    // open in commonResources instead.
    mainAssetBundle->Unload();
    mainAssetBundle.reset();
}

Engine::Task AssetBundleManager::LoadFonts() {
    for (auto& [key, bundle] : commonResources) {
        if (!key.starts_with("assets/font")) continue;
        // Texts are not drawn without it; the rest of the game goes on.
        const std::string missing = "The game's font was not found in " + ClientConfig::GetPath(key) + ".";
        auto opening = Engine::AssetBundle::LoadFromFileAsync(ClientConfig::GetPath(key));
        co_await *opening;
        if (!opening->bundle) {
            Trace::Log("字体资源加载失败");
            Engine::ErrorScreen::Show(missing, true);
            continue;
        }
        auto loading = opening->bundle->LoadAssetAsync(FONT_ASSET);
        co_await *loading;
        font = std::dynamic_pointer_cast<Engine::Font>(loading->asset);
        if (font) {
            font->fallbacks = FallbackFonts(*opening->bundle);
        } else {
            Engine::ErrorScreen::Show(missing, true);
        }
        bundle = opening->bundle;
    }
}

// When the model already exists, LOAD_COMPLETE fires inside this call, so a caller has to be
// listening before it calls.
void AssetBundleManager::LoadCharacterResources() {
    if (characterResModel) {
        FireEvent(LoadEvent::LOAD_COMPLETE);
        return;
    }
    needLoadResNum = 0;
    std::vector<std::shared_ptr<ResourceLoader>> made;
    for (const std::string& name : {std::string(CHARACTER_MODEL)}) {
        auto loader =
            std::make_shared<ResourceLoader>(std::string(Const::PathConst::MODEL) + name, name + ".prefab", false);
        loader->Bind(LoadEvent::LOAD_COMPLETE,
                     Core::EventObjectHandler(this, &AssetBundleManager::OnCharacterResLoadComplete));
        // A failed load counts as done, so a scene build waiting for it goes on without the sprites.
        loader->Bind(LoadEvent::LOAD_ERROR,
                     Core::EventObjectHandler(this, &AssetBundleManager::OnCharacterResLoadComplete));
        ++needLoadResNum;
        made.push_back(loader);
    }
    // Loaders are counted and stored before the first one starts. If Load finishes inside the
    // call, the handler at once lowers the count and erases from characterLoaders; the count must
    // be complete by then, and looping over the separate list keeps that erase from disturbing the
    // iteration.
    characterLoaders.insert(characterLoaders.end(), made.begin(), made.end());
    for (const auto& loader : made) loader->Load();
}

// Runs for success and failure alike; without a Template as the resource, the cast gives null and
// the sprite lists stay as they were. The sender must be a ResourceLoader, because its cast is
// unchecked.
void AssetBundleManager::OnCharacterResLoadComplete(Core::BaseEvent& evt) {
    --needLoadResNum;
    auto* loader = static_cast<ResourceLoader*>(evt.sender);
    if (loader->path.find(CHARACTER_MODEL) != std::string::npos) {
        if (auto model = std::dynamic_pointer_cast<Engine::Template>(loader->resource)) {
            Engine::GameObject* instance = Engine::Instantiate(*model);
            if (instance) {
                // Setting this makes later LoadCharacterResources calls finish at once. The
                // instance is hidden because it is needed here only for its sprite lists.
                characterResModel = instance;
                instance->SetActive(false);
                TakeCharacterSprites(instance->GetTransform());
            }
        }
    }
    // Erasing may free the loader, so Destroy comes first and the pointer is not used after the
    // erase.
    loader->Destroy();
    std::erase_if(characterLoaders, [loader](const auto& held) { return held.get() == loader; });
    if (needLoadResNum <= 0) FireEvent(LoadEvent::LOAD_COMPLETE);
}

void AssetBundleManager::TakeCharacterSprites(Engine::Transform* model) {
    const std::pair<const char*, SpriteList*> lists[] = {
        {"Clothing", &clothingSprites},           {"Face", &faceSprites},           {"Hair", &hairSprites},
        {"ChildClothing", &childClothingSprites}, {"ChildFace", &childFaceSprites}, {"ChildHair", &childHairSprites},
        {"BabyClothing", &babyClothingSprites},   {"BabyFace", &babyFaceSprites},
    };
    for (auto [childName, list] : lists) {
        Engine::Transform* child = model->Find(childName);
        auto* assets = child ? child->GetGameObject()->GetComponent<BasicScript::Component::SpriteAssets>() : nullptr;
        // A missing child, component or data leaves that list unchanged.
        if (assets && assets->data) *list = assets->data->sprites;
    }
}

// The prefix picks the list but stays part of the searched name: child_01 is looked for as
// child_01 among the child sprites.
std::shared_ptr<Engine::Sprite> AssetBundleManager::GetClothingSprite(const std::string& id) const {
    if (id.empty()) return nullptr;
    if (id.starts_with(CHILD_RES_PREFIX)) return FindByName(childClothingSprites, id);
    if (id.starts_with(BABY_RES_PREFIX)) return FindByName(babyClothingSprites, id);
    return FindByName(clothingSprites, id);
}

std::shared_ptr<Engine::Sprite> AssetBundleManager::GetFaceSprite(const std::string& id) const {
    if (id.empty()) return nullptr;
    if (id.starts_with(CHILD_RES_PREFIX)) return FindByName(childFaceSprites, id);
    if (id.starts_with(BABY_RES_PREFIX)) return FindByName(babyFaceSprites, id);
    return FindByName(faceSprites, id);
}

std::shared_ptr<Engine::Sprite> AssetBundleManager::GetHairSprite(const std::string& id) const {
    if (id.empty()) return nullptr;
    if (id.starts_with(CHILD_RES_PREFIX)) return FindByName(childHairSprites, id);
    // There is no baby hair list, so a baby_ id is searched among the adult hair too.
    return FindByName(hairSprites, id);
}

std::shared_ptr<Engine::Sprite> AssetBundleManager::GetTopsIcon(const std::string&) const { return nullptr; }

std::shared_ptr<Engine::Shader> AssetBundleManager::GetShader(const std::string& name) const {
    auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

void AssetBundleManager::ClearAssets(bool isDisposeResources) {
    loadingResNum = 0;
    if (isDisposeResources) {
        // Bundles are closed before the records are dropped, since the records are how they are
        // reached here.
        for (auto& [url, record] : loadedResources) {
            if (record->assetBundle) record->assetBundle->Unload();
        }
        loadedResources.clear();
    }
    FreeUnusedAssets();
}

void AssetBundleManager::UnloadUnusedAssets(bool isForce) {
    // With the last clean-up at 10, an unforced call at 15 is ignored (5 <= 5) and one at 15.5
    // runs. As lastUnloadTime starts at 0, unforced calls also do nothing while the time is at
    // most 5.
    if (!isForce && Engine::Time::GetTime() - lastUnloadTime <= UNLOAD_INTERVAL) return;
    FreeUnusedAssets();
}

void AssetBundleManager::FreeUnusedAssets() {
    // Stamped here so that forced clean-ups and ClearAssets also restart the interval.
    lastUnloadTime = Engine::Time::GetTime();
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace Game::Manager
