#pragma once

#include "game/core/Singleton.h"

namespace Game::Manager {

// Short-lived pooled effects; built with the object pool.
class EffectManager : public Core::Singleton<EffectManager> {};

}  // namespace Game::Manager
