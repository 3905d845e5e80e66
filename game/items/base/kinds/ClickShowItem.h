#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Shows or hides a part of its model on a tap; the part's path under the model is the kind's script parameter.
class ClickShowItem : public BaseItem {
public:
    enum class State { Hide = 0, Show = 1 };

    void Init(ArchivePtr archive) override;
    // Silent: the button and change sounds play instead.
    void PlayQuicklyClickSound() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    // The state, hidden too.
    void PackData(Json& object) override;

    // A kind without the part still changes its state; nothing is shown or hidden.
    virtual void SetState(State value);
    void PlayChangeSound();

    State state = State::Hide;

private:
    Engine::Ref<Engine::Transform> part;
};

}  // namespace Game::Component
