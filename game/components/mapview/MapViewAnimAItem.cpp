/*
 * Finds two arms by name and turns both from one shared timer, skipping an arm that is missing.
 */
#include "game/components/mapview/MapViewAnimAItem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace BasicScript::Component {

void MapViewAnimAItem::OnStart() {
    leftHand = GetTransform()->Find("LeftHand");
    rightHand = GetTransform()->Find("RightHand");
}

void MapViewAnimAItem::Tick() {
    animTimer += Engine::Time::GetDeltaTime();
    // One wave for both arms keeps them in step; a full sway takes 2π, about 6.3 s.
    const float wave = std::sin(animTimer);
    if (leftHand) leftHand->SetLocalRotationZ(LEFT_AMPLITUDE * wave);
    if (rightHand) rightHand->SetLocalRotationZ(RIGHT_AMPLITUDE * wave);
}

}  // namespace BasicScript::Component
