#include "app/Tour.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameScreen.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/ViewRect.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ErrorScreen.h"
#include "engine/ui/Image.h"
#include "game/core/ClientConfig.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/PromoView.h"
#include "game/main/view/ValidationView.h"
#include "game/managers/UIManager.h"

namespace {

// The same finger the window gives the mouse.
constexpr int TOUCH_FINGER = 0;
constexpr int AGE_GATE_FOR_RECOMMENDATIONS = 3;
constexpr const char* BIRTH_YEAR_KEYS[] = {"1", "9", "8", "5"};
constexpr int ICON_WAIT_PAUSE_MS = 5;
constexpr const char* APP_ROWS = "PromoView/Content/ScrollView/Viewport/Content";

struct SampleApp {
    const char* id;
    const char* title;
    const char* description;
    int star;
    // A picture of the game's data standing in for the app's icon.
    const char* iconFile;
};

constexpr SampleApp SAMPLE_APPS[] = {
    {"demo.garden", "Garden Friends", "Grow flowers with the bees", 5, "assets/sprite/items/art/pottedflower.png"},
    {"demo.sunny", "Sunny Days", "Paint the sky and chase the clouds", 4, "assets/ui/views/art/sun_face.png"},
    {"demo.clock", "Tick Tock", "Learn the time with a friendly clock", 3, "assets/sprite/maps/art/clock.png"},
};

}  // namespace

Tour::Tour(Engine::Runner& runner) : runner(runner) {}

bool Tour::Play(const std::string& screenshotFolder) {
    folder = screenshotFolder;
    if (!Engine::FileSystem::CreateDirectories(folder)) return Fail("the folder " + folder + " cannot be made");
    if (!WaitForTitle() || !Shoot("title") || !TapStart() || !WaitForMap() || !Shoot("map")) {
        return false;
    }
    for (const Place& place : PLACES) {
        if (!TapPlace(place) || !WaitForScene() || !Shoot("scene" + std::to_string(place.mapId)) || !TapGameBack() ||
            !WaitForMap()) {
            return false;
        }
    }
    return TapMapBack() && WaitForTitle() && VisitRecommendations();
}

// Without a network the title view fetches no promotion, so the tour supplies a list and opens the
// age gate as the recommend button does.
bool Tour::VisitRecommendations() {
    Game::Main::Model::SceneModel::Instance()->promoTxt = SampleApps();
    GameScreen::Controller()->OCValidationView(true, false, AGE_GATE_FOR_RECOMMENDATIONS);
    if (!WaitUntil("waiting for the age gate",
                   [] { return GameScreen::IsShown(GameScreen::Controller()->validationView); }) ||
        !Shoot("agegate")) {
        return false;
    }
    for (const char* key : BIRTH_YEAR_KEYS) {
        if (!Tap(std::string("ValidationView/Nums/") + key)) return false;
    }
    return WaitUntil("waiting for the recommended apps",
                     [] { return GameScreen::IsShown(GameScreen::Controller()->promoView); }) &&
           WaitUntil(
               "waiting for the apps' icons", [this] { return IconsShown(); }, ICON_WAIT_PAUSE_MS) &&
           Shoot("recommendations");
}

std::string Tour::SampleApps() {
    std::map<std::string, HttpRoute> icons;
    for (const SampleApp& app : SAMPLE_APPS) {
        const auto picture = Engine::FileSystem::ReadText(BasicScript::ClientConfig::GetPath(app.iconFile));
        icons.emplace(std::string("/") + app.id + ".png", HttpRoute(200, picture.value_or(""), "image/png"));
    }
    iconServer = std::make_unique<LocalHttpServer>(std::move(icons));
    nlohmann::json list = nlohmann::json::array();
    for (const SampleApp& app : SAMPLE_APPS) {
        list.push_back({{"id", app.id},
                        {"title", app.title},
                        {"des", app.description},
                        {"star", app.star},
                        {"icon", iconServer->Url(std::string("/") + app.id + ".png")},
                        {"url", std::string("https://example.com/") + app.id}});
    }
    return list.dump();
}

bool Tour::IconsShown() const {
    Engine::Transform* layer = Game::Manager::UIManager::Instance()->uiLayer.Get();
    Engine::Transform* rows = layer ? layer->Find(APP_ROWS) : nullptr;
    if (!rows) return false;
    for (int row = 0; row < static_cast<int>(std::size(SAMPLE_APPS)); ++row) {
        Engine::Transform* icon = rows->Find(std::to_string(row) + "/Icon");
        auto* image = icon ? icon->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
        if (!image || !image->GetSprite()) return false;
    }
    return true;
}

bool Tour::WaitForTitle() { return WaitUntil("waiting for the title view", GameScreen::IsTitleShown); }

bool Tour::WaitForMap() { return WaitUntil("waiting for the map view", GameScreen::IsMapShown); }

bool Tour::WaitForScene() { return WaitUntil("waiting for the scene", GameScreen::IsPlaceShown); }

bool Tour::TapStart() { return Tap(GameScreen::START_BUTTON); }

bool Tour::TapPlace(const Place& place) { return Tap(GameScreen::PlaceButton(place.button)); }

bool Tour::TapGameBack() { return Tap(GameScreen::GAME_BACK_BUTTON); }

bool Tour::TapMapBack() { return Tap(GameScreen::MAP_BACK_BUTTON); }

bool Tour::WaitUntil(const std::string& step, const std::function<bool()>& ready, int pauseMilliseconds) {
    for (int frame = 0; frame < MAX_WAIT_FRAMES; ++frame) {
        if (Engine::ErrorScreen::IsShown()) return StopOnErrorScreen();
        if (GameScreen::Controller() && ready()) return true;
        if (pauseMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
        runner.Frame(FRAME_DELTA);
    }
    return Fail(step + ": not reached after " + std::to_string(MAX_WAIT_FRAMES) + " frames");
}

bool Tour::StopOnErrorScreen() {
    const std::string sentence = Engine::ErrorScreen::GetSentence();
    Shoot("error");
    return Fail(sentence);
}

bool Tour::Tap(const std::string& path) {
    const std::optional<Engine::Vector2> centre = GameScreen::InterfaceCenter(path);
    if (!centre) return Fail("tapping " + path + ": no such interface object");
    Engine::Input::PointerDown(TOUCH_FINGER, *centre);
    runner.Frame(FRAME_DELTA);
    Engine::Input::PointerUp(TOUCH_FINGER, *centre);
    runner.Frame(FRAME_DELTA);
    return true;
}

bool Tour::Screenshot(const std::string& path) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return Fail("screenshot " + path + ": no main camera");
    Engine::SoftwareRenderer frame;
    frame.Render(Engine::FrameRecorder::Record(runner.GetWorld()), Engine::ViewRect::Of(*camera),
                 camera->GetBackgroundColor());
    frame.RenderUi(Engine::FrameRecorder::RecordUi(runner.GetWorld()));
    if (Engine::ErrorScreen::IsShown())
        frame.RenderUi(Engine::ErrorScreen::Record(frame.GetWidth(), frame.GetHeight()));
    if (!frame.SavePng(path)) return Fail("screenshot " + path + ": the file cannot be written");
    return true;
}

bool Tour::Shoot(const std::string& name) {
    if (folder.empty()) return true;
    const std::string number = std::to_string(++shots);
    return Screenshot(folder + "/" + (number.size() < 2 ? "0" : "") + number + "-" + name + ".png");
}

bool Tour::Fail(const std::string& reason) {
    failure = reason;
    return false;
}
