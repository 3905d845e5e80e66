#pragma once

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// An item on a horizontal rail (a curtain): while a finger moves over it, it slides by the finger's sideways
// steps, kept between two world x limits, and it remembers its place once it has been touched. Without two
// limits in its parameters it is a plain item.
class DragHorizontalMoveItem : public BaseItem {
public:
    void Init(ArchivePtr archive) override;
    void TouchDown(const TouchEventData& touch) override;
    void TouchMove(const TouchEventData& touch) override;
    void PackData(Json& object) override;

    // Touched at least once, in this visit or an earlier one.
    bool isInited = false;
    float minX = 0;
    float maxX = 0;
    // The finger's world x at the last step.
    float lastTouchX = 0;

private:
    // The limits from the parameters; false, logged, when they are not two ordered numbers.
    bool ReadRail();
    bool hasRail = false;
};

}  // namespace Game::Component
