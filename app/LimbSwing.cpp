/*
 * Tells whether an arm or leg has visibly left its rest pose, by comparing upper angles only.
 */
#include "app/LimbSwing.h"

#include <cmath>

#include "game/items/character/CharacterItem.h"

namespace {

// Works in both directions, and exactly LEAST_DEGREES still counts as rest.
bool AwayFromRest(float angle, float rest) { return std::fabs(angle - rest) > LimbSwing::LEAST_DEGREES; }

}  // namespace

bool LimbSwing::IsSeen(const Game::Component::CharacterItem& character) {
    // A limb the character lacks is null and skipped.
    for (const auto* hand : {character.leftHand.get(), character.rightHand.get()}) {
        if (hand && AwayFromRest(hand->upperAngle, hand->normalUpperAngle)) return true;
    }
    for (const auto* leg : {character.leftLeg.get(), character.rightLeg.get()}) {
        if (leg && AwayFromRest(leg->upperAngle, leg->normalUpperAngle)) return true;
    }
    return false;
}
