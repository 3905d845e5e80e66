#pragma once

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A water surface: its platform areas take dropped items, which float on them.
class WaterItem : public BaseItem {
public:
    void Init(ArchivePtr archive) override;
    // What the water takes is in water from then on, with a water line unless the kind has none.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
};

}  // namespace Game::Component
