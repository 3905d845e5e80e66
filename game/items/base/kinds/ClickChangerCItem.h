#pragma once

#include "engine/core/Object.h"
#include "game/components/FrameAnimation.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Runs or stops the frame animation of its model child "Anim" on a tap, with the kind's drag sound looping
// while it runs; dragging the item leaves the loop alone.
class ClickChangerCItem : public BaseItem {
public:
    void Init(ArchivePtr archive) override;
    // Both empty: the loop belongs to the animation.
    void PlayDragSound() override;
    void StopDragSound() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    // 1 running, 0 stopped.
    void PackData(Json& object) override;

    // Resumes where the animation stood, or stops it, on the first frame when the kind asks for that.
    void IsPlayAnim(bool value);

    Engine::Ref<BasicScript::Component::FrameAnimation> anim;
    bool isPlayAnim = false;
    bool isStopInFirstFrame = false;
};

}  // namespace Game::Component
