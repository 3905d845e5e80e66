#pragma once

namespace Game::Component {
class CharacterItem;
}

// What a person sees of a character's limbs.
class LimbSwing {
public:
    // Degrees away from rest that show a limb swinging.
    static constexpr float LEAST_DEGREES = 5;

    // An arm or a leg of the character is that far away from its rest angle.
    static bool IsSeen(const Game::Component::CharacterItem& character);
};
