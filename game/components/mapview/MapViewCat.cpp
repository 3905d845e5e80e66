/*
 * Plays a single wobble on request: PlayAnim restarts the timer, and Tick turns the cat until the
 * time is up, then sets it upright.
 */
#include "game/components/mapview/MapViewCat.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace BasicScript::Component {

void MapViewCat::PlayAnim() {
    animTimer = 0;
    isPlayAnim = true;
}

void MapViewCat::Tick() {
    if (!isPlayAnim) return;
    animTimer += Engine::Time::GetDeltaTime();
    if (animTimer >= ANIM_SECONDS) {
        isPlayAnim = false;
        GetTransform()->SetLocalRotationZ(0);
        return;
    }
    // One full sine wave fits the 2 s: 6 at 0.5 s, 0 at 1 s, -6 at 1.5 s.
    GetTransform()->SetLocalRotationZ(MAX_ANGLE * std::sin(std::numbers::pi_v<float> * animTimer));
}

}  // namespace BasicScript::Component
