#pragma once

class Client;

namespace Game::Core {

// The first scene: the main camera, then the start-up component that brings the game up.
Client* BuildStartUpScene();

}  // namespace Game::Core
