#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace Game::Manager {

// One player of the audio manager: a ring player for short sounds or an
// owner-bound player lent out to an item. The manager owns it; borrowers hold
// an Engine::Ref to it, which turns null once the manager drops the player.
class AudioPlayer : public Engine::Object {
public:
    Engine::Ref<Engine::AudioSource> source;
    // The priority of the sound it last started (ring players only).
    int priority = 0;
    // Lent out (owner-bound players only).
    bool inUse = false;
    // The volume follows the owner's distance from the camera.
    bool is3DAudio = false;
    Engine::Ref<Engine::Transform> owner;
};

}  // namespace Game::Manager
