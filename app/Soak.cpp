/*
 * Plays random gestures on the running game, one frame at a time, and stops at the first rule
 * found broken. Run asks NextGesture for a new gesture when the last one is over, plays a frame of
 * it, advances the runner, and then lets FollowTheGame and the soak rules judge the result. The
 * choices made here draw from one seeded generator that is also handed to the gesture maker, so
 * adding, dropping or reordering a draw changes what a seed plays.
 */
#include "app/Soak.h"

#include <algorithm>

#include "app/GameScreen.h"
#include "app/SoakRules.h"
#include "app/Tour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Device.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "game/items/base/BaseItem.h"
#include "game/main/view/Scene.h"
#include "game/main/view/StorageBox.h"

namespace {

using Game::Component::BaseItem;
using Game::Main::View::Scene;

// How often a gesture presses a button of what is shown; otherwise it is fingers anywhere.
constexpr float TITLE_PRESS = 0.5f;
constexpr float MAP_PRESS = 0.5f;
// Low, so that a place is played for a while before its back button leaves it.
constexpr float PLACE_PRESS = 0.15f;
// Which button of the map: a place, the back button, the sun, else the reset button.
constexpr float MAP_PLACE = 0.6f;
constexpr float MAP_BACK = 0.15f;
constexpr float MAP_SUN = 0.15f;
constexpr float LEAST_VISITED_PLACE = 0.5f;
// Which button of a place: the back button, else the storage box's.
constexpr float PLACE_BACK = 0.5f;
constexpr const char* SUN_BUTTON = "MapView/MainContent/BtnSun";
constexpr const char* RESET_BUTTON = "MapView/BtnReset";

// Both the counting of visits and the search for the least visited place use this name, so their
// keys agree.
std::string PlaceName(int mapId) { return "place " + std::to_string(mapId); }

// Empty under the curtain.
std::string ShownName() {
    if (GameScreen::IsTitleShown()) return "title";
    if (GameScreen::IsMapShown()) return "map";
    if (GameScreen::IsPlaceShown()) return PlaceName(Scene::Instance()->GetMapId());
    return "";
}

// The offset is local to the collider's object, so that object's transform carries it into the
// world before it becomes a screen point.
std::optional<Engine::Vector2> ColliderMiddle(const Engine::BoxCollider2D& collider) {
    const Engine::Transform& holder = *collider.GetGameObject()->GetTransform();
    return GameScreen::ScreenPointOf(holder.TransformPoint({collider.GetOffset().x, collider.GetOffset().y, 0}));
}

// The box's button is a collider in the world, under the scene's own touch handling.
std::optional<Engine::Vector2> StorageBoxButton() {
    const Game::Main::View::StorageBox* box = Scene::Instance()->storageBox.get();
    const Engine::Transform* button = box ? box->btnTrans.Get() : nullptr;
    // Takes the first child that has a collider and is active; without a box or a button node the
    // loop body is not entered and nothing is found.
    for (int face = 0; button && face < button->GetChildCount(); ++face) {
        const Engine::GameObject& object = *button->GetChild(face)->GetGameObject();
        const auto* collider = object.GetComponent<Engine::BoxCollider2D>();
        if (collider && object.IsActiveInHierarchy()) return ColliderMiddle(*collider);
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> ItemPoint(const BaseItem& item) {
    // An item without a collider is aimed at by its position.
    return item.coll ? ColliderMiddle(*item.coll) : GameScreen::ScreenPointOf(item.GetPosition());
}

}  // namespace

// The maker gets the generator, so random must stay declared before maker. The screen size is read
// once here and must be set by then.
Soak::Soak(Engine::Runner& runner, uint64_t seed)
    : runner(runner),
      seed(seed),
      random(seed),
      maker(random, {static_cast<float>(Engine::Screen::GetWidth()), static_cast<float>(Engine::Screen::GetHeight())}) {
}

// The number of frames is a total for the object, not for the call: after a clean Run(100),
// Run(150) plays 50 more.
bool Soak::Run(int frames) {
    while (framesRun < frames) {
        if (gesture.IsOver()) gesture = NextGesture();
        gesture.PlayFrame();
        runner.Frame(FRAME_DELTA);
        ++framesRun;
        FollowTheGame();
        // FollowTheGame may have found a broken archive in this frame; that finding is kept and
        // the frame rules are not asked.
        if (brokenRule.empty()) brokenRule = SoakRules::FirstBroken();
        if (!brokenRule.empty()) return false;
    }
    return true;
}

Gesture Soak::NextGesture() {
    // Fingers are also the way out when a button was wanted but could not be found.
    if (const std::optional<Engine::Vector2> button = ChooseButton()) return maker.Press(*button);
    return maker.Fingers([this] { return ChooseItemPoint(); });
}

std::optional<Engine::Vector2> Soak::ChooseButton() {
    if (GameScreen::IsTitleShown() && Chance(TITLE_PRESS)) return GameScreen::InterfaceCenter(GameScreen::START_BUTTON);
    if (GameScreen::IsMapShown() && Chance(MAP_PRESS)) return ChooseMapButton();
    if (GameScreen::IsPlaceShown() && Chance(PLACE_PRESS)) {
        // Of the gestures chosen while a place is shown, 15 in 100 get here, and half of those,
        // 7.5 in 100, aim at the back button.
        return Chance(PLACE_BACK) ? GameScreen::InterfaceCenter(GameScreen::GAME_BACK_BUTTON) : StorageBoxButton();
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> Soak::ChooseMapButton() {
    // One draw is held against stacked shares: below 0.6 a place, from there to 0.75 the back
    // button, to 0.9 the sun, and above that the reset button.
    const float button = random.Value01Exclusive();
    if (button < MAP_PLACE) return ChoosePlaceButton();
    if (button < MAP_PLACE + MAP_BACK) return GameScreen::InterfaceCenter(GameScreen::MAP_BACK_BUTTON);
    return GameScreen::InterfaceCenter(button < MAP_PLACE + MAP_BACK + MAP_SUN ? SUN_BUTTON : RESET_BUTTON);
}

std::optional<Engine::Vector2> Soak::ChoosePlaceButton() {
    const auto& places = Tour::PLACES;
    const auto timesVisited = [this](const Tour::Place& place) {
        const auto found = visits.find(PlaceName(place.mapId));
        return found == visits.end() ? 0 : found->second;
    };
    const Tour::Place* place = &places[random.RangeExclusive(0, static_cast<int>(places.size()))];
    if (Chance(LEAST_VISITED_PLACE)) {
        // With equal counts the earliest entry of Tour::PLACES wins. A place not reached yet
        // counts as 0 and so goes ahead of those already seen.
        place = &*std::min_element(places.begin(), places.end(), [&timesVisited](const auto& a, const auto& b) {
            return timesVisited(a) < timesVisited(b);
        });
    }
    return GameScreen::InterfaceCenter(GameScreen::PlaceButton(place->button));
}

// Also under the curtain, whose fingers must not reach the items.
std::optional<Engine::Vector2> Soak::ChooseItemPoint() {
    const auto& items = Scene::Instance()->items;
    if (items.empty()) return std::nullopt;
    const BaseItem* item = items[random.RangeExclusive(0, static_cast<int>(items.size()))].Get();
    return item ? ItemPoint(*item) : std::nullopt;
}

void Soak::FollowTheGame() {
    const std::string now = ShownName();
    // The curtain gives an empty name and leaves shown alone, so place 1, curtain, place 1 is one
    // visit, while place 1, map, place 1 is two.
    if (!now.empty() && now != shown) {
        ++visits[now];
        shown = now;
    }
    const Scene& scene = *Scene::Instance();
    // The map id is noted in each frame the scene runs. The first frame in which it no longer runs
    // checks the archive of the noted place, and the reset keeps that to once per leaving.
    if (scene.isGameStart) {
        builtMapId = scene.GetMapId();
    } else if (builtMapId) {
        brokenRule = SoakRules::BrokenArchive(*builtMapId);
        builtMapId.reset();
    }
}

bool Soak::Chance(float probability) { return random.Value01Exclusive() < probability; }

// The visits come in the map's key order, not in the order of arrival, as in "map (3), place 1
// (2), title (1)".
std::string Soak::Report() const {
    std::string visited;
    for (const auto& [name, times] : visits) {
        visited += (visited.empty() ? "" : ", ") + name + " (" + std::to_string(times) + ")";
    }
    return "Soak with seed " + std::to_string(seed) + ": " + std::to_string(framesRun) + " frames run.\n" +
           "Visited: " + (visited.empty() ? "nothing" : visited) + ".\n" +
           (brokenRule.empty() ? std::string("Every rule held.\n")
                               : "Broken at frame " + std::to_string(framesRun) + ": " + brokenRule + "\n");
}
