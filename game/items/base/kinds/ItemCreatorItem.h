#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A dispenser: each tap makes one item of its creation list and drops it, while fewer than its amount of the
// items it made are still about.
class ItemCreatorItem : public BaseItem {
public:
    // Without it a made item drops this far below the dispenser.
    static constexpr float DROP_BELOW = 0.2f;

    // Finds where new items come out; a dispenser without that point makes them at its model.
    void Init(ArchivePtr archive) override;
    // The tap stays silent; the dispenser plays its own sound once it has tried.
    void PlayQuicklyClickSound() override;
    void QuicklyTouch(const TouchEventData& touch) override;

    Engine::Ref<Engine::Transform> createPoint;

private:
    bool HasRoomForMore() const;
    Engine::Vector3 CreatePosition() const;
    Engine::Vector3 DropPosition() const;
    void PlayCreateSound();
};

}  // namespace Game::Component
