#pragma once

#include <string>
#include <vector>

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A platform that takes only items of the script types its parameters list ("36,256": cups and dishes).
class ScriptTypePlatformItem : public BaseItem {
public:
    void Init(ArchivePtr archive) override;
    // Instead of the accepted place types: the item's script type in decimal equals an entry.
    bool CanPlaceItem(const BaseItem* item) const override;

    std::vector<std::string> types;
};

}  // namespace Game::Component
