#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/components/mapview/MapViewBlinker.h"

namespace BasicScript::Component {

// A waving figure of the map: both hands swing once a second and the eye blinks,
// the first time at once.
class MapViewCharacter : public MapViewBlinker {
public:
    void OnStart() override;
    void Tick() override;

    // Local z of each hand at a point of the wave, the timer running 0..1.
    static float LeftHandAngle(float timer);
    static float RightHandAngle(float timer);

    Engine::Ref<Engine::Transform> leftHand;
    Engine::Ref<Engine::Transform> rightHand;
    float animTimer = 0;

private:
    void Wave(float deltaTime);
};

}  // namespace BasicScript::Component
