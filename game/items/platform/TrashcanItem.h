#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A bin: swallows the items dropped high enough over it and gives a short squash each time.
class TrashcanItem : public BaseItem {
public:
    enum class Anim { Static = 0, Shake = 1 };

    static constexpr float SHAKE_PHASE_TIME = 0.1f;
    static constexpr float SHAKE_WIDTH = 1.1f;
    static constexpr float SHAKE_HEIGHT = 0.9f;
    // How far below the destroy point a dropped item may still be swallowed.
    static constexpr float DESTROY_REACH = 0.5f;

    void Init(ArchivePtr archive) override;
    // Only the shake: a bin does not follow a finger, fall or float.
    void LateTick() override;
    // A bin without its destroy point swallows nothing.
    bool CanDestroyItem(const BaseItem* item) const override;
    void PlayDestroyShakeAnim() override;
    Engine::Transform* GetDestroyPoint() const override;

    Anim anim = Anim::Static;
    float animTimer = 0;
    Engine::Ref<Engine::Transform> destoryPoint;
};

}  // namespace Game::Component
