#pragma once

#include "engine/assets/Asset.h"

namespace BasicScript::Component {

// The stored, ordered sprite list behind a frame animation or a sprite list
// component: the engine's sprite list asset, with its `sprites`.
using AtlasData = Engine::SpriteList;

}  // namespace BasicScript::Component
