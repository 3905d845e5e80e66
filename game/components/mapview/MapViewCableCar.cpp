/*
 * Shuttles a car between two stations with a random wait at each, rocking its pole as it rides.
 * Tick first uses up any wait, then moves the car along x and swings the pole. The body hangs from
 * a point on the pole and is placed again after each swing.
 */
#include "game/components/mapview/MapViewCableCar.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace BasicScript::Component {

void MapViewCableCar::OnStart() {
    rect = Engine::RectTransform::Of(*GetGameObject());
    if (rect) {
        curX = rect->GetAnchoredPosition().x;
        defaultY = rect->GetAnchoredPosition().y;
    }
    pole = GetTransform()->Find("Pole1/Pole2");
    if (pole) polePoint = pole->Find("Point");
    body = GetTransform()->Find("Body");
}

void MapViewCableCar::Tick() {
    const float deltaTime = Engine::Time::GetDeltaTime();
    if (waitTimer > 0) {
        waitTimer -= deltaTime;
        // Waiting also skips RockPole, so the pole holds its angle at a station.
        return;
    }
    Ride(deltaTime);
    RockPole(deltaTime);
}

void MapViewCableCar::Ride(float deltaTime) {
    if (moveLeft) {
        curX -= speed * deltaTime;
        if (curX <= minX) ArriveAt(minX);
    } else {
        curX += speed * deltaTime;
        if (curX >= maxX) ArriveAt(maxX);
    }
    if (rect) rect->SetAnchoredPosition({curX, defaultY});
}

void MapViewCableCar::ArriveAt(float stationX) {
    // Snapping to the station removes the overshoot: with minX 100, a step to 98 ends at 100 and
    // the way back starts there.
    curX = stationX;
    waitTimer = Engine::Random::Main().RangeInclusive(MIN_WAIT, MAX_WAIT);
    moveLeft = !moveLeft;
}

void MapViewCableCar::RockPole(float deltaTime) {
    if (isDown) {
        angle -= POLE_SPEED * deltaTime;
        if (angle <= 0) {
            // The angle is held at each limit before turning back, so it stays between 0 and
            // POLE_MAX_ANGLE.
            angle = 0;
            isDown = false;
        }
    } else {
        angle += POLE_SPEED * deltaTime;
        if (angle >= POLE_MAX_ANGLE) {
            angle = POLE_MAX_ANGLE;
            isDown = true;
        }
    }
    if (pole) pole->SetLocalRotationZ(angle);
    // Must follow the pole's rotation, which moves polePoint; only the body's position is set, so
    // it does not take on the pole's tilt here.
    if (body && polePoint) body->SetPosition(polePoint->GetPosition() + BODY_OFFSET);
}

}  // namespace BasicScript::Component
