#pragma once

#include <string>

#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A slot that remembers the kind of the last item put on it; once that item has left the scene, the next restore
// of the scene's items puts a fresh one back.
class ItemCreatorCItem : public BaseItem {
public:
    // The kind's state that has the slot put its item beside itself, on its own holder, instead of on itself.
    static constexpr int PLACE_BESIDE = 1;

    void Init(ArchivePtr archive) override;
    void ResetState() override;
    // Refills an empty slot that remembers a kind.
    void CheckState();
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void PackData(Json& object) override;

    std::string createId;

private:
    // The item becomes the slot's own: its earlier maker lets it go, so that one does not count it any longer.
    void Remember(BaseItem* item);
};

}  // namespace Game::Component
