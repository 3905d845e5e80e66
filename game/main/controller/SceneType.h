#pragma once

namespace Game::Main::Controller {

// The places: the title view, the five scenes by map id and the map view.
enum class SceneType { MAIN_VIEW = 0, SCENE_1 = 1, SCENE_2 = 2, SCENE_3 = 3, SCENE_4 = 4, SCENE_5 = 5, MAP_VIEW = 20 };

}  // namespace Game::Main::Controller
