#pragma once

namespace Game::Core {

// Makes the game's components known by name, so templates can carry them. Idempotent.
void RegisterGameComponents();

}  // namespace Game::Core
