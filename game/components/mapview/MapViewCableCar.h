#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace BasicScript::Component {

// The cable car: rides to and fro between its two stations, resting a few
// seconds at each, while its pole rocks and the cabin hangs from the pole's point.
class MapViewCableCar : public Engine::Component {
public:
    static constexpr float POLE_SPEED = 10;
    static constexpr float POLE_MAX_ANGLE = 8;
    static constexpr int MIN_WAIT = 2;
    static constexpr int MAX_WAIT = 4;
    // From the pole's point to where the cabin hangs, in world units.
    static constexpr Engine::Vector3 BODY_OFFSET{-0.003f, -0.72f, 0};

    void OnStart() override;
    void Tick() override;

    float speed = 50;
    float minX = 1440;
    float maxX = 2420;
    float curX = 0;
    float defaultY = 0;
    float waitTimer = 0;
    bool moveLeft = false;
    float angle = 0;
    bool isDown = false;
    Engine::Ref<Engine::Transform> pole;
    Engine::Ref<Engine::Transform> polePoint;
    Engine::Ref<Engine::Transform> body;

private:
    void Ride(float deltaTime);
    void ArriveAt(float stationX);
    void RockPole(float deltaTime);

    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace BasicScript::Component
