#pragma once

#include "game/core/Singleton.h"

namespace Game::Manager {

// The archive file and the preference keys.
class SaveManager : public Core::Singleton<SaveManager> {};

}  // namespace Game::Manager
