/*
 * Brings the game up in stages chained by events, then drives it once per frame. OnStart creates
 * the managers and starts the asset bundles; their completion event starts the configuration, and
 * its parse event creates the scene controller. Until that last step sceneClr is null, so the
 * frame, focus and teardown calls must cope without it. Loaders queued by other code wait in a
 * shared list, from which Tick starts as many as the platform's limit leaves room for.
 */
#include "game/core/Client.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/ErrorScreen.h"
#include "game/core/ClientConfig.h"
#include "game/core/EventObjectHandler.h"
#include "game/core/GameComponents.h"
#include "game/core/LoadEvent.h"
#include "game/core/const/TextConst.h"
#include "game/core/loader/ResourceLoader.h"
#include "game/main/GameEvent.h"
#include "game/main/controller/SceneController.h"
#include "game/managers/AssetBundleManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/CameraManager.h"
#include "game/managers/ConfigManager.h"
#include "game/managers/DepthManager.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GamePoolManager.h"
#include "game/managers/LightManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UIManager.h"

using BasicScript::ClientConfig;
using BasicScript::PlatformType;
using Game::Core::EventObjectHandler;
using Game::Main::Event::GameEvent;
using Game::Main::Event::LoadEvent;

namespace {
constexpr int SLEEP_TIMEOUT_SECONDS = 300;
constexpr int TARGET_FRAME_RATE = 60;
// Counted in frames: 3000 frames at the target rate of 60 per second is about 50 seconds.
constexpr uint64_t MEMORY_COLLECTION_INTERVAL = 3000;
constexpr int LOAD_LIMIT = 12;
constexpr int LOAD_LIMIT_IOS = 10;
}  // namespace

// Defined here with the destructor because the header only forward-declares SceneController, and
// unique_ptr needs the complete type to delete it.
Client::Client() = default;

// The controller's views and bindings go before the rest of the client.
Client::~Client() = default;

// The bounds are exclusive: 500 gives the L movie, 501 to 700 the M movie, and 701 or more the H
// movie.
std::string Client::ChooseIntroMovie(int screenHeight) {
    if (screenHeight < 501) return "OvraL.mp4";
    if (screenHeight < 701) return "OvraM.mp4";
    return "OvraH.mp4";
}

void Client::OnCreate() {
    Instance = this;
    Game::Core::RegisterGameComponents();
}

void Client::OnStart() {
    Engine::Screen::SetSleepTimeout(SLEEP_TIMEOUT_SECONDS);
    Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    Engine::Video::PlayFullScreen(ChooseIntroMovie(Engine::Screen::GetHeight()));
    Engine::CrashReporter::Start(ClientConfig::CrashReportAppId(), ClientConfig::PERSISTENT_PATH());
    Engine::FileSystem::RemoveWriteTemporaries(ClientConfig::PERSISTENT_PATH());
    // Leaving here keeps the manager pointers null and the start-up chain unstarted, so no scene
    // controller is created.
    if (!Engine::FileSystem::IsDirectory(ClientConfig::ROOT_PATH())) {
        // Named as it was given, without the separator the data folders add.
        std::string folder = ClientConfig::ROOT_PATH();
        // A lone separator is kept: "/data/game/" becomes "/data/game", but "/" stays as it is.
        if (folder.size() > 1) folder.pop_back();
        Engine::ErrorScreen::Show("The game's data folder was not found at " + folder + ".", false);
        return;
    }
    CreateManagers();
    Game::Const::TextConst::InitLanguage();
    // Bound before Init, so the event is caught even if it fires before Init returns.
    // CreateManagers must have run, as it sets abManager.
    abManager->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Client::OnABManagerInit));
    abManager->Init();
}

void Client::CreateManagers() {
    audioManager = Game::Manager::AudioManager::Instance();
    uiManager = Game::Manager::UIManager::Instance();
    effectManager = Game::Manager::EffectManager::Instance();
    abManager = Game::Manager::AssetBundleManager::Instance();
    cameraManager = Game::Manager::CameraManager::Instance();
    saveManager = Game::Manager::SaveManager::Instance();
    templatePoolManager = Game::Manager::GamePoolManager::Instance();
    depthManager = Game::Manager::DepthManager::Instance();
    lightManager = Game::Manager::LightManager::Instance();
}

void Client::OnABManagerInit(Game::Core::BaseEvent&) {
    // One-shot: a later completion must not start the configuration again. The new handler equals
    // the bound one because both name the same object and method.
    abManager->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &Client::OnABManagerInit));
    auto* configManager = Game::Manager::ConfigManager::Instance();
    configManager->Bind(GameEvent::PARSE_CONFIG, EventObjectHandler(this, &Client::OnParseConfig));
    configManager->Init();
}

// Unbinds first, so parsing the configuration again does not replace a running scene controller.
void Client::OnParseConfig(Game::Core::BaseEvent&) {
    Game::Manager::ConfigManager::Instance()->UnBind(GameEvent::PARSE_CONFIG,
                                                     EventObjectHandler(this, &Client::OnParseConfig));
    InitController();
}

void Client::InitController() { sceneClr = std::make_unique<Game::Main::Controller::SceneController>(); }

// Acts only when focus is lost and a scene exists; touches are released before the archive is
// saved.
void Client::OnFocusChanged(bool focus) {
    if (focus || !sceneClr) return;
    sceneClr->ReleaseAllTouch();
    sceneClr->SaveSceneArchive();
}

void Client::AddResourceLoaderLoader(std::shared_ptr<Game::Core::Loader::ResourceLoader> loader) {
    loaders.push_back(std::move(loader));
}

// The scene ticks before the queue is served, so a load it requests can start in the same frame.
void Client::Tick() {
    if (Engine::Time::GetFrameCount() % MEMORY_COLLECTION_INTERVAL == 0) Engine::Application::CollectMemory();
    if (sceneClr) sceneClr->Tick();
    StartQueuedLoads();
}

void Client::LateTick() {
    if (sceneClr) sceneClr->LateTick();
}

void Client::StartQueuedLoads() {
    if (loaders.empty()) return;
    // With 9 resources loading and a limit of 12, up to 3 slots are walked. The result may be zero
    // or negative, which is why the loop compares signed values.
    int limit = (ClientConfig::PLATFORM == PlatformType::IOS ? LOAD_LIMIT_IOS : LOAD_LIMIT) - abManager->loadingResNum;
    bool visited = false;
    // The length is read on every step: a load started here may queue another one.
    for (size_t i = 0; static_cast<int>(i) < limit && i < loaders.size(); ++i) {
        visited = true;
        // Moved out before the call: BeginLoad may grow the vector and invalidate references into
        // it, and the local pointer keeps the loader alive meanwhile.
        std::shared_ptr<Game::Core::Loader::ResourceLoader> loader = std::move(loaders[i]);
        loaders[i] = nullptr;
        if (loader) loader->BeginLoad();
    }
    // Empty slots are removed only after the walk, so indexes stay valid during it; the remaining
    // loads keep their order.
    if (visited) std::erase(loaders, nullptr);
}

void Client::OnDestroyed() {
    // The controller goes first, while Instance and the managers can still be reached from its
    // teardown.
    sceneClr.reset();
    if (lightManager) lightManager->SetSceneLight(0.5f);
    // A newer client may have taken over Instance in its OnCreate; that one must stay registered.
    if (Instance == this) Instance = nullptr;
}
