#pragma once

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Shows one child of its model at a time and moves on to the next on each tap, back to the first after the last.
class ClickChangerHItem : public BaseItem {
public:
    void Init(ArchivePtr archive) override;
    // All three empty: the tap plays its own sound and the item has no loop.
    void PlayQuicklyClickSound() override;
    void PlayDragSound() override;
    void StopDragSound() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    // The index of the child shown.
    void PackData(Json& object) override;

    // An index outside the model's children shows the first.
    void SetIndex(int value);

    int index = 0;
};

}  // namespace Game::Component
