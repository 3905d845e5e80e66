#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "game/items/character/CharacterComponent.h"
#include "game/items/character/CharacterType.h"

namespace Game::Component::Character {

// The front or the back hair, drawn before and behind the head.
class Hair : public CharacterComponent {
public:
    enum class Dir { Front = 0, Back = 1 };

    // Local z, in inside gaps.
    static constexpr int FRONT_Z = -4;
    static constexpr int BACK_Z = 14;

    Hair(Engine::Transform* node, CharacterType type, Dir dir);

    // Does nothing for the id already set; id 0 is looked up like any other.
    void SetHair(int id, const std::string& prefix);
    void SetHairColor(Color32 value);

    CharacterType type;
    Dir dir;
    int hairId = 0;
    Color32 color;
    Engine::Vector3 originalScale;
    // How far the hair's top lies above the hair node.
    float hairHeight = 0;
};

}  // namespace Game::Component::Character
