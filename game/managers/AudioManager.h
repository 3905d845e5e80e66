#pragma once

#include "game/core/Singleton.h"

namespace Game::Manager {

// Sounds and music; its players come with the audio layer.
class AudioManager : public Core::Singleton<AudioManager> {};

}  // namespace Game::Manager
