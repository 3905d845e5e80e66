#pragma once

namespace Engine {

// Registers the engine's own component types by name for templates (the
// transform is part of every object and needs none). Safe to call again.
void RegisterEngineComponents();

}  // namespace Engine
