#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "game/main/controller/SceneController.h"

// What the running game shows, as the scripted runs find it.
class GameScreen {
public:
    static constexpr const char* START_BUTTON = "MainView/BtnStart";
    static constexpr const char* MAP_BACK_BUTTON = "MapView/BtnBack";
    static constexpr const char* GAME_BACK_BUTTON = "GameView/BtnBack";
    // The place buttons of the map are named "BtnSceneA" to "BtnSceneE".
    static std::string PlaceButton(const std::string& name) { return "MapView/MainContent/" + name + "/Image"; }

    // Null until the game has made its controller.
    static Game::Main::Controller::SceneController* Controller();

    // Built, and no curtain covers it.
    template <typename View>
    static bool IsShown(const std::shared_ptr<View>& view) {
        return view && view->isInitComplete && !Controller()->loadingView;
    }
    static bool IsTitleShown();
    static bool IsMapShown();
    // The scene is built and the curtain gone.
    static bool IsPlaceShown();

    // Where a finger taps the interface object at this path under the interface layer, in screen pixels;
    // none when there is no such object.
    static std::optional<Engine::Vector2> InterfaceCenter(const std::string& path);
    // Where a world point is seen through the main camera, in screen pixels; none when it is off the screen.
    static std::optional<Engine::Vector2> ScreenPointOf(Engine::Vector3 world);
};
