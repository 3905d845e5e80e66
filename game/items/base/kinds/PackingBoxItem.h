#pragma once

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A box whose packed items are hidden inside it. A tap opens it: the items drop out and the box goes; an empty
// box turns into another item instead.
class PackingBoxItem : public BaseItem {
public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void QuicklyTouch(const TouchEventData& touch) override;

private:
    // Each gives whether it happened.
    bool Open(Engine::Vector3 at);
    bool ChangeIntoItsOtherItem();
};

}  // namespace Game::Component
