#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace Game::Component::Character {

// One face sprite and where its node sits while it shows; the empty record shows nothing.
struct FaceSpriteData {
    std::shared_ptr<Engine::Sprite> sprite;
    float x = 0;
    float y = 0;

    bool IsEmpty() const { return !sprite && x == 0 && y == 0; }
};

}  // namespace Game::Component::Character
