#pragma once

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Dips its model once on a tap, half a unit down and back up along a sine.
class ClickFloatItem : public BaseItem {
public:
    static constexpr float DIP_DEPTH = 0.5f;
    // The dip's phase runs from 0 to pi at twice the frame time, so it lasts pi/2 s.
    static constexpr float DIP_RATE = 2;

    void Init(ArchivePtr archive) override;
    void LateTick() override;
    // A tap during a dip only plays the base tap.
    void QuicklyTouch(const TouchEventData& touch) override;

    bool isPlayAnim = false;
    float animTimer = 0;
    float originalY = 0;
};

}  // namespace Game::Component
