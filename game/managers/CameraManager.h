#pragma once

#include "game/core/Singleton.h"

namespace Game::Manager {

// The main camera and its scrolling; built with the camera.
class CameraManager : public Core::Singleton<CameraManager> {};

}  // namespace Game::Manager
