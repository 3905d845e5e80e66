#pragma once

namespace Game::Component::Character {

// The three kinds of character; the parts build their trees and sprite keys by it.
enum class CharacterType { Adult = 0, Child = 1, Baby = 2 };

}  // namespace Game::Component::Character
