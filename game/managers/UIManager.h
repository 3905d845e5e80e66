#pragma once

#include "game/core/Singleton.h"

namespace Game::Manager {

// The interface layer and its open views; built with the interface layer.
class UIManager : public Core::Singleton<UIManager> {};

}  // namespace Game::Manager
