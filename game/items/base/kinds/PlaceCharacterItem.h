#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A movable seat (a wheelchair, a rolling stool) for characters. Standing free it takes them by the base rules,
// and so it does on a platform that takes anything; anywhere else it takes no further character, and while it
// carries one it may be put only on a platform that takes anything.
class PlaceCharacterItem : public BaseItem {
public:
    bool CanSit(const BaseItem* item) const override;
    // May this carrier be put on the platform.
    bool CanPlaceOnItem(const BaseItem* platform) const override;
    // May the item be attached to this carrier.
    bool CanAttatchItem(const BaseItem* item) const override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    // The characters attached to it, each once; rebuilt by the attachments when the scene is restored.
    std::vector<Engine::Ref<BaseItem>> characters;

private:
    bool CarriesCharacter() const;
    // Characters may join unless the carrier stands on a platform that does not take anything.
    bool CharactersMayJoin() const;
    static bool TakesAnything(const BaseItem* platform);
};

}  // namespace Game::Component
