#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/components/FrameAnimation.h"
#include "game/items/base/kinds/ContainerBaseItem.h"

namespace Game::Component {

// A cabinet or box that a tap opens and closes. Its door is the frame animation on the front mask, or the front
// mask itself, shown while closed. Its state changes once the door has moved.
class ContainerItem : public ContainerBaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    // The state waiting for the door animation to end.
    enum class Anim { Static = 0, Open = 1, Close = 2 };

    void Init(ArchivePtr archive) override;
    // Only the door: a container never follows a finger, falls or floats.
    void LateTick() override;
    void ResetState() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    void PackData(Json& object) override;

    virtual void SetState(State value);
    void SetOpenColl() override;
    void SetCloseColl() override;

    Engine::Ref<Engine::Transform> open;
    Engine::Ref<Engine::Transform> close;
    Engine::Ref<BasicScript::Component::FrameAnimation> frameAnim;
    State state = State::Close;
    Anim anim = Anim::Static;

protected:
    bool IsOpen() const override { return state == State::Open; }

private:
    void ShowDoor();
};

}  // namespace Game::Component
