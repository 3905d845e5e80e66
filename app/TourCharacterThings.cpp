#include <string>

#include "app/Tour.h"
#include "game/managers/CameraManager.h"

namespace {

constexpr int HOME_MAP_ID = 1;
// The camera x that shows the living room's seats, and the clinic's beds.
constexpr float LIVING_ROOM_X = 17;
constexpr float CLINIC_X = 15.5f;

}  // namespace

bool Tour::CharacterThingsInPlace(const Place& place) {
    const bool home = place.mapId == HOME_MAP_ID;
    if (!home && place.mapId != CLINIC_MAP_ID) return true;
    const float start = Game::Manager::CameraManager::Instance()->GetPosition().x;
    const std::string name = "scene" + std::to_string(place.mapId) + (home ? "-seats" : "-clinic");
    return PanTo(home ? LIVING_ROOM_X : CLINIC_X) && Shoot(name) && PanTo(start);
}
