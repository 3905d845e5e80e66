#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

// The map view's day and night button: a tap turns it once around in 2 s,
// and half-way through the sun and the moon change places.
class MapViewBtnSunItem : public Engine::Component {
public:
    static constexpr float TURN_SPEED = 0.5f;
    static constexpr float SWAP_TIME = 0.5f;

    void OnStart() override;
    void Tick() override;

    void IsSun(bool value);
    // False while a turn runs.
    bool Touch();

    bool isSun = true;
    bool isPlayAnim = false;
    bool isChanged = false;
    float animTimer = 0;
    Engine::Ref<Engine::Transform> swing;
    Engine::Ref<Engine::Transform> sun;
    Engine::Ref<Engine::Transform> moon;

private:
    void ShowFace();
};

}  // namespace BasicScript::Component
