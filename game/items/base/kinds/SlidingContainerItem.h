#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/kinds/ContainerBaseItem.h"

namespace Game::Component {

// A container whose doors slide along one local axis: a tap switches its state at once and the doors take two
// seconds to get there.
class SlidingContainerItem : public ContainerBaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    // The local axis the doors move along.
    enum class Type { Vertical = 0, Horizontal = 1 };

    // The share of a slide done per second.
    static constexpr float SLIDE_RATE = 0.5f;

    void Init(ArchivePtr archive) override;
    void LateTick() override;
    // A slide has no drag loop.
    void PlayDragSound() override;
    void StopDragSound() override;
    void ResetState() override;
    void QuicklyTouch(const TouchEventData& touch) override;
    void PackData(Json& object) override;

    // With update the doors are put where the state has them at once.
    void SetState(State value, bool update);

    State state = State::Close;
    Type type = Type::Vertical;
    bool isPlayAnim = false;
    float animTimer = 0;
    float doorCloseVal = 0;
    float doorOpenVal = 0;
    Engine::Ref<Engine::Transform> open;
    Engine::Ref<Engine::Transform> close;

protected:
    // The kind's doors; false when one is missing.
    virtual bool InitDoors() = 0;
    // The doors at this coordinate of the slide.
    virtual void PlaceDoors(float value) = 0;
    void SetDoorCoordinate(Engine::Transform* door, float value) const;
    bool IsOpen() const override { return state == State::Open; }

private:
    // "axis,closed,open": "v" slides along y, anything else along x. Without a comma the door stays at 0.
    bool ReadScriptParams();
};

}  // namespace Game::Component
