#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

// A hanging thing that swings when tapped: one full swing, then ever smaller
// and quicker half swings until it comes to rest.
class MapViewSwingItem : public Engine::Component {
public:
    static constexpr float SHAKE_ANGLE = 10;
    static constexpr float SPEED = 4;
    static constexpr float DAMPING = 0.8f;
    // A half swing this small or smaller is not worth showing.
    static constexpr float REST_ANGLE = 0.8f;

    // Taps on the object start a swing.
    void OnStart() override;
    void LateTick() override;

    // Ignored while swinging.
    void Touch();

    bool isShake = false;
    float curVal = 0;
    float curSinVal = 0;
    int nextIndex = 0;
    float shakeAngle = 0;
    int shakeStage = 0;
    Engine::Ref<Engine::Transform> swing;

private:
    void EndFullSwing();
    void EndHalfSwing();
};

}  // namespace BasicScript::Component
