#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace BasicScript::Component {

// A thing that wiggles when tapped: five quick half swings of 5, 4, 3, 2 and 1 degrees.
class MapViewTouchItemA : public Engine::Component {
public:
    static constexpr float START_STRENGTH = 5;
    static constexpr float SPEED = 10;

    // Taps on the object start a wiggle.
    void OnStart() override;
    void LateTick() override;

    // Ignored while wiggling.
    void Touch();

    bool isPlayAnim = false;
    bool isUp = false;
    float animTimer = 0;
    // The strength of the current half swing, in degrees.
    float difVal = 0;
    // The angle shown this frame.
    float tempVal = 0;

private:
    void EndHalfSwing();
};

}  // namespace BasicScript::Component
