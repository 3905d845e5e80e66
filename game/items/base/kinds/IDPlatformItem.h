#pragma once

#include <string>
#include <vector>

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A platform that takes only the item kinds whose ids its parameters list.
class IDPlatformItem : public BaseItem {
public:
    void Init(ArchivePtr archive) override;
    // Instead of the accepted place types: the item's kind id equals an entry.
    bool CanPlaceItem(const BaseItem* item) const override;

    std::vector<std::string> ids;
};

}  // namespace Game::Component
