#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// Swings its model child "Swing" on a tap: one full swing at the kind's amplitude, then ever smaller and
// quicker half swings until it rests.
class ClickSwingItem : public BaseItem {
public:
    static constexpr float DEFAULT_SHAKE_ANGLE = 24;
    static constexpr float SPEED = 4;
    static constexpr float DAMPING = 0.8f;
    // A half swing this small or smaller ends the swing.
    static constexpr float REST_ANGLE = 0.8f;
    static constexpr float BOUNDARY_TOLERANCE = 0.00001f;

    // The amplitude from the script parameters: a decimal number above 0, else the default.
    void Init(ArchivePtr archive) override;
    void LateTick() override;
    // Silent: the swing's own sound plays instead.
    void PlayQuicklyClickSound() override;
    // Ignored while swinging.
    void QuicklyTouch(const TouchEventData& touch) override;

    float SHAKE_ANGLE = DEFAULT_SHAKE_ANGLE;
    bool isShake = false;
    // The phase in radians; the speed grows as the amplitude shrinks.
    float curVal = 0;
    float curSinVal = 0;
    int nextIndex = 0;
    float shakeAngle = 0;
    // 0 the first full swing, 1 the damped half swings.
    int shakeStage = 0;
    Engine::Ref<Engine::Transform> swing;

private:
    void ReadShakeAngle();
    void TickFullSwing();
    void TickHalfSwing();
};

}  // namespace Game::Component
