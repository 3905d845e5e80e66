#pragma once

#include "engine/core/Object.h"
#include "game/components/FrameAnimation.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Flips between two states on a tap, playing its model's frame animation forward into B and back into A; the
// item's box takes the box of the model child "State1" or "State2".
class ClickAnimChangerItem : public BaseItem {
public:
    enum class State { A = 0, B = 1 };

    void Init(ArchivePtr archive) override;
    // The button sound without names, a random name of fewer than two, else name 0 in A and name 1 in B.
    void PlayQuicklyClickSound() override;
    // The saved state, with the animation at its end for B.
    void ResetState() override;
    // Ignored while the animation plays.
    void QuicklyTouch(const TouchEventData& touch) override;
    // The state, A too.
    void PackData(Json& object) override;

    // Nothing when the item already has the state.
    virtual void SetState(State value);

    Engine::Ref<BasicScript::Component::FrameAnimation> frameAnim;
    State state = State::A;
};

}  // namespace Game::Component
