#pragma once

#include "game/core/Singleton.h"

namespace Game::Manager {

// The one object pool; built with the pool.
class GamePoolManager : public Core::Singleton<GamePoolManager> {};

}  // namespace Game::Manager
