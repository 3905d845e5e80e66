/*
 * Puts rules for characters in front of the base's placing rules. Sitting and attaching depend on
 * the platform the carrier stands on now, and moving a loaded carrier depends on the platform it
 * would go to. AttachItem and ReleaseAttachItem keep the list of characters that tells whether it
 * is loaded.
 */
#include "game/items/base/kinds/PlaceCharacterItem.h"

#include <algorithm>

namespace Game::Component {

// Where characters may not join, none sits; where they may, the seat's own rule still holds, so two never share
// one seat.
bool PlaceCharacterItem::CanSit(const BaseItem* item) const {
    if (item && item->IsCharacter() && !CharactersMayJoin()) return false;
    return BaseItem::CanSit(item);
}

bool PlaceCharacterItem::CanPlaceOnItem(const BaseItem* platform) const {
    if (CarriesCharacter() && !TakesAnything(platform)) return false;
    return BaseItem::CanPlaceOnItem(platform);
}

bool PlaceCharacterItem::CanAttatchItem(const BaseItem* item) const {
    // For a character this answer is final and the base is not asked, unlike in CanSit, where the
    // base can still refuse.
    if (item && item->IsCharacter()) return CharactersMayJoin();
    return BaseItem::CanAttatchItem(item);
}

bool PlaceCharacterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    const bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    // The base's answer stands first, so a refused item is not looked at, and attaching a
    // character again adds no second entry.
    if (attached && item->IsCharacter() && std::find(characters.begin(), characters.end(), item) == characters.end()) {
        characters.emplace_back(item);
    }
    return attached;
}

void PlaceCharacterItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    std::erase(characters, item);
}

bool PlaceCharacterItem::CarriesCharacter() const {
    // A reference that has gone empty does not count, so a character that vanished without a
    // release does not hold the carrier back.
    return std::ranges::any_of(characters, [](const Engine::Ref<BaseItem>& character) { return bool(character); });
}

bool PlaceCharacterItem::CharactersMayJoin() const {
    const BaseItem* parent = parentItem.Get();
    return !parent || TakesAnything(parent);
}

bool PlaceCharacterItem::TakesAnything(const BaseItem* platform) {
    if (!platform || !platform->archiveData) return false;
    const auto& types = platform->itemData().canPlaceTypes;
    // Only the first entry is looked at; the all type further down the list does not count.
    return types && !types->empty() && types->front() == PLACE_TYPE_ALL;
}

}  // namespace Game::Component
