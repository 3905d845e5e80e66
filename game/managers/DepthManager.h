#pragma once

#include "game/core/Singleton.h"

namespace Game::Manager {

// The three root nodes of the front-to-back ordering; built with the depth tree.
class DepthManager : public Core::Singleton<DepthManager> {};

}  // namespace Game::Manager
