#pragma once

namespace Game::Main::Model {

// One of the five places.
struct MapData {
    int id = 0;
    float basicLight = 0;
    float sunLight = 0;
    // Where a visit starts when the archive holds no camera position for the map.
    float cameraX = 0;
};

}  // namespace Game::Main::Model
