#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/components/FrameAnimation.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A cabinet or box that a tap opens and closes. Its door is the frame animation on the front mask, or the front
// mask itself, shown while closed. While closed its platforms and everything attached to it are out of reach.
class ContainerItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    // The state waiting for the door animation to end.
    enum class Anim { Static = 0, Open = 1, Close = 2 };

    void Init(ArchivePtr archive) override;
    // Only the door: a container never follows a finger, falls or floats.
    void LateTick() override;
    // The click sounds are the door's, played when it opens and closes.
    void PlayClickSound() override;
    void ResetState() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    // What goes into a closed container is out of reach at once.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void PackData(Json& object) override;
    // What lies in a closed container stays out of reach when the container around it opens.
    void SetAllCollidersEnabled(bool value) override;

    virtual void SetState(State value);
    virtual void SetOpenColl();
    virtual void SetCloseColl();

    Engine::Ref<Engine::Transform> open;
    Engine::Ref<Engine::Transform> close;
    Engine::Ref<BasicScript::Component::FrameAnimation> frameAnim;
    State state = State::Close;
    Anim anim = Anim::Static;

protected:
    bool IsOpen() const { return state == State::Open; }
    // Without its "Open" and "Close" shapes the container stays a plain item.
    bool configured = false;

private:
    void ShowDoor();
};

}  // namespace Game::Component
