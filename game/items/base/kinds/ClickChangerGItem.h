#pragma once

#include "engine/core/Object.h"
#include "game/components/FrameAnimation.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Switches the looping frame animation of its model child "Anim" on or off on a tap, with the kind's drag
// sound looping while it is on; dragging the item leaves the loop alone.
class ClickChangerGItem : public BaseItem {
public:
    enum class State { A = 0, B = 1 };

    void Init(ArchivePtr archive) override;
    // Both empty: the loop belongs to the animation.
    void PlayDragSound() override;
    void StopDragSound() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    void PackData(Json& object) override;

    // B plays the animation from its start, looping; A stops it on its first frame.
    void SetState(State value);

    State state = State::A;
    Engine::Ref<BasicScript::Component::FrameAnimation> anim;
};

}  // namespace Game::Component
