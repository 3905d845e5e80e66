#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"
#include "game/items/base/kinds/WaitPackItem.h"

namespace Game::Component {

// A packing machine: an item resting on it near its pack point for a while is wrapped into a new packing box.
class PackerItem : public BaseItem {
public:
    // Seconds an item rests before it is wrapped.
    static constexpr float PACK_TIME = 0.6f;

    void Init(ArchivePtr archive) override;
    // Only the waiting: a packer does not follow a finger, fall or float.
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    Engine::Ref<Engine::Transform> packPoint;
    // Half the width of the pack zone around the pack point.
    float range = 0;
    std::vector<WaitPackItem> waitPackItems;

private:
    bool CanPack() const;
    bool InPackZone(const BaseItem& item) const;
    bool Waits(const BaseItem* item) const;
    // Wraps the item of the record, or drops the record when it cannot.
    void Pack(std::size_t record);
    const std::string& BoxIdFor(const BaseItem& item) const;

    // A pack point without a readable range wraps nothing.
    bool hasRange = true;
};

}  // namespace Game::Component
