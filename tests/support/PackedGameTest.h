#pragma once

#include <string>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "tests/support/GameTest.h"

namespace Game::Component {
class BaseItem;
}

namespace TestSupport {

// The packed game started up on the headless runner and driven by the tour's touches.
class PackedGameTest : public GameTest {
protected:
    PackedGameTest();

    // Title, map, the first place (the only one open at first) and back to the map.
    void OpenEveryPlace();
    // From the map into the place and back out to the map; the place is saved when it is left.
    void Enter(const Tour::Place& place);
    void Leave();

    Tour tour{Runner()};
};

// The warnings and errors of the log, one per line.
std::string Problems(const Engine::LogCapture& log);
const Tour::Place& PlaceOf(int mapId);
// The first item of the kind that hangs on an item of the other kind (or on none for an empty holder kind).
Game::Component::BaseItem* ItemOn(const std::string& kind, const std::string& holderKind);

}  // namespace TestSupport
