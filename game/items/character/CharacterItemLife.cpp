#include "game/items/character/CharacterItem.h"

namespace Game::Component {

using Character::Face;

void CharacterItem::ChangeFaceAnimation(Face::State state) {
    if (face) face->ChangeAnimation(state);
}

void CharacterItem::SetMouthState(Face::MouthState state) {
    if (!face || face->mouthState == state) return;
    face->mouthState = state;
    face->ResetMouth();
}

void CharacterItem::ChangeMouth(int id) {
    if (face) face->SetMouth(id, resPrefix);
}

bool CharacterItem::CanEatThings() const { return !face || face->state != Face::State::Sleep; }

}  // namespace Game::Component
