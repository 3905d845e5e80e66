#pragma once

#include <string>

#include "game/items/character/CharacterComponent.h"
#include "game/items/character/CharacterType.h"

namespace Game::Component::Character {

// The head sprite and the node that hats and glasses hang on.
class Head : public CharacterComponent {
public:
    static constexpr int CHARACTER_DEPTH = -12;

    Head(Engine::Transform* node, CharacterType type, int depth);

    // Does nothing for the id already set.
    void SetHead(int id, const std::string& prefix);

    CharacterType type;
    int headId = 0;
    // An adult's head node itself, else its child "AttachPoint".
    Engine::Ref<Engine::Transform> attachPoint;
};

}  // namespace Game::Component::Character
