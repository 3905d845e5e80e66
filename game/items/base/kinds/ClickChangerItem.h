#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/components/FrameAnimation.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Opens and closes on a tap: swaps its "Open" and "Close" children, or plays its frame animation forward or
// back and takes the new look once the animation has ended.
class ClickChangerItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    enum class Anim { Static = 0, Open = 1, Close = 2 };

    void Init(ArchivePtr archive) override;
    // Applies the state an animation was heading for once it has stopped.
    void LateTick() override;
    // Silent: the open and close sounds play instead.
    void PlayQuicklyClickSound() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    // The state only when open.
    void PackData(Json& object) override;

    void SetState(State value);
    void PlayOCSound();

    State state = State::Close;
    Engine::Ref<Engine::Transform> open;
    Engine::Ref<Engine::Transform> close;
    Engine::Ref<BasicScript::Component::FrameAnimation> frameAnim;
    Anim anim = Anim::Static;
};

}  // namespace Game::Component
