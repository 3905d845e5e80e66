#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/BaseEvent.h"

namespace Game::Core::Loader {
class ResourceLoader;
}
namespace Game::Main::Controller {
class SceneController;
}
namespace Game::Manager {
class AssetBundleManager;
class AudioManager;
class CameraManager;
class DepthManager;
class EffectManager;
class GamePoolManager;
class LightManager;
class SaveManager;
class UIManager;
}  // namespace Game::Manager

// The start-up component: brings the game up, then serves the throttled
// load queue and hosts the game's stepwise tasks.
class Client : public Engine::Component {
public:
    Client();
    ~Client() override;
    static inline Client* Instance = nullptr;

    static std::string ChooseIntroMovie(int screenHeight);

    void AddResourceLoaderLoader(std::shared_ptr<Game::Core::Loader::ResourceLoader> loader);
    void OnABManagerInit(Game::Core::BaseEvent& evt);
    void OnParseConfig(Game::Core::BaseEvent& evt);
    void InitController();

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;
    void LateTick() override;
    void OnFocusChanged(bool focus) override;
    void OnDestroyed() override;

    Game::Manager::AssetBundleManager* abManager = nullptr;
    Game::Manager::AudioManager* audioManager = nullptr;
    Game::Manager::UIManager* uiManager = nullptr;
    Game::Manager::EffectManager* effectManager = nullptr;
    Game::Manager::CameraManager* cameraManager = nullptr;
    Game::Manager::GamePoolManager* templatePoolManager = nullptr;
    Game::Manager::SaveManager* saveManager = nullptr;
    Game::Manager::DepthManager* depthManager = nullptr;
    Game::Manager::LightManager* lightManager = nullptr;
    std::unique_ptr<Game::Main::Controller::SceneController> sceneClr;
    // The load queue in request order; a started load leaves an empty slot until the walk ends.
    std::vector<std::shared_ptr<Game::Core::Loader::ResourceLoader>> loaders;

private:
    void CreateManagers();
    void StartQueuedLoads();
};
