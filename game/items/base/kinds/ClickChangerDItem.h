#pragma once

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Turns into a random kind of its changeIds on a tap; the new item drops from where this one stood.
class ClickChangerDItem : public BaseItem {
public:
    void QuicklyTouch(const TouchEventData& touch) override;
};

}  // namespace Game::Component
