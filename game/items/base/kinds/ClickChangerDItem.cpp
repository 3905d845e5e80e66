/*
 * A tap runs the base handling, then ItemMaker swaps the item; unset or empty changeIds end it
 * there.
 */
#include "game/items/base/kinds/ClickChangerDItem.h"

#include "game/items/base/kinds/ItemMaker.h"

namespace Game::Component {

void ClickChangerDItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    const auto& ids = itemData().changeIds;
    if (ids && !ids->empty()) ItemMaker::ChangeInto(*this, ItemMaker::RandomOf(*ids));
}

}  // namespace Game::Component
