/*
 * Runs the squash of a bin as a two-phase timer and decides by height which items it swallows.
 * PlayDestroyShakeAnim only arms the timer; LateTick then drives the scale frame by frame until
 * both phases are over.
 */
#include "game/items/platform/TrashcanItem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Game::Component {

void TrashcanItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    destoryPoint = model ? model->Find("DestroyPoint") : nullptr;
}

// Wider and lower, then back, as factors on the bin's size and facing at rest.
void TrashcanItem::LateTick() {
    if (anim != Anim::Shake) return;
    animTimer += Engine::Time::GetDeltaTime();
    if (animTimer > 2 * SHAKE_PHASE_TIME) {
        anim = Anim::Static;
        SetLocalScale(1, 1);
        return;
    }
    const bool squashing = animTimer <= SHAKE_PHASE_TIME;
    const float progress = squashing ? animTimer / SHAKE_PHASE_TIME : (animTimer - SHAKE_PHASE_TIME) / SHAKE_PHASE_TIME;
    // At 0.05 s squash is 0.5, which gives a scale of 1.05 by 0.95; at 0.15 s it is 0.5 again on
    // the way back.
    const float squash = squashing ? progress : 1 - progress;
    SetLocalScale(std::lerp(1.0f, SHAKE_WIDTH, squash), std::lerp(1.0f, SHAKE_HEIGHT, squash));
}

bool TrashcanItem::CanDestroyItem(const BaseItem* item) const {
    if (!item || !destoryPoint) return false;
    // Height alone counts here: with the destroy point at y 2, an item from y 1.5 up passes.
    return item->GetPosition().y >= destoryPoint->GetPosition().y - DESTROY_REACH;
}

void TrashcanItem::PlayDestroyShakeAnim() {
    anim = Anim::Shake;
    animTimer = 0;
}

Engine::Transform* TrashcanItem::GetDestroyPoint() const {
    return destoryPoint ? destoryPoint.Get() : BaseItem::GetDestroyPoint();
}

}  // namespace Game::Component
