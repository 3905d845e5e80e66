#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "game/core/Singleton.h"
#include "game/core/loader/AssetBundleData.h"
#include "game/core/loader/ResourceLoader.h"

namespace Game::Manager {

using SpriteList = std::vector<std::shared_ptr<Engine::Sprite>>;

// The registry of open asset bundles with their users, the manifest, the
// font bundle and the sprite lists of the dress-up characters.
class AssetBundleManager : public Core::Singleton<AssetBundleManager> {
public:
    static constexpr const char* CHILD_RES_PREFIX = "child_";
    static constexpr const char* BABY_RES_PREFIX = "baby_";
    static constexpr const char* CHARACTER_MODEL = "characterresmodel";
    static constexpr const char* FONT_BUNDLE = "assets/font/myfont";
    // The font texts are drawn with; the bundle's other fonts become its fallbacks, in bundle order.
    static constexpr const char* FONT_ASSET = "myfont.ttf";
    // The bundle build names the manifest bundle and its asset; both are settings.
    static constexpr const char* DEFAULT_MANIFEST_BUNDLE = "manifest";
    static constexpr const char* DEFAULT_MANIFEST_ASSET = "manifest";
    static constexpr float UNLOAD_INTERVAL = 5;

    AssetBundleManager();

    // Starts the start-up task on the start-up component; it ends with "load.load_complete".
    void Init() override;
    void LoadCharacterResources();
    void OnCharacterResLoadComplete(Core::BaseEvent& evt);

    std::shared_ptr<Engine::Sprite> GetClothingSprite(const std::string& id) const;
    std::shared_ptr<Engine::Sprite> GetFaceSprite(const std::string& id) const;
    std::shared_ptr<Engine::Sprite> GetHairSprite(const std::string& id) const;
    // Garments have no icon sprites.
    std::shared_ptr<Engine::Sprite> GetTopsIcon(const std::string& id) const;
    // One of the four cached sprite shaders, or null.
    std::shared_ptr<Engine::Shader> GetShader(const std::string& name) const;

    void ClearAssets(bool isDisposeResources);
    void UnloadUnusedAssets(bool isForce);

    std::shared_ptr<Engine::AssetBundle> mainAssetBundle;
    std::shared_ptr<Engine::BundleManifest> manifest;
    std::map<std::string, std::shared_ptr<Engine::AssetBundle>> commonResources;
    std::map<std::string, std::shared_ptr<Core::Loader::AssetBundleData>> loadedResources;
    std::map<std::string, std::shared_ptr<Engine::Shader>> shaders;
    Engine::Ref<Engine::GameObject> characterResModel;
    SpriteList clothingSprites, faceSprites, hairSprites;
    SpriteList childClothingSprites, childFaceSprites, childHairSprites;
    SpriteList babyClothingSprites, babyFaceSprites;
    std::shared_ptr<Engine::Font> font;
    int loadingResNum = 0;
    float lastUnloadTime = 0;
    int needLoadResNum = 0;

private:
    Engine::Task InitTask();
    Engine::Task LoadManifest();
    Engine::Task LoadFonts();
    void TakeCharacterSprites(Engine::Transform* model);
    void FireEvent(const char* eventName);
    void FreeUnusedAssets();
    // Keeps the character loader alive until its completion has been handled.
    std::vector<std::shared_ptr<Core::Loader::ResourceLoader>> characterLoaders;
};

}  // namespace Game::Manager
