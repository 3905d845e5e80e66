/*
 * Flies an object back and forth between fixed bounds, with x and y moved independently and then
 * written together as one position. The start draws a random place and horizontal direction; after
 * that the direction changes only at a bound.
 */
#include "game/components/mapview/MapViewFlyItem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace BasicScript::Component {

void MapViewFlyItem::OnStart() {
    rect = Engine::RectTransform::Of(*GetGameObject());
    Engine::Random& random = Engine::Random::Main();
    curX = random.RangeInclusive(minX, maxX);
    curY = random.RangeInclusive(minY, maxY);
    isMoveRight = random.RangeInclusive(0, 1) == 1;
    Face();
}

void MapViewFlyItem::Tick() {
    const float deltaTime = Engine::Time::GetDeltaTime();
    MoveX(deltaTime);
    MoveY(deltaTime);
    if (rect) rect->SetAnchoredPosition({curX, curY});
}

void MapViewFlyItem::MoveX(float deltaTime) {
    curX += (isMoveRight ? speedX : -speedX) * deltaTime;
    if (curX >= maxX) {
        // Clamping hides the overshoot of a long frame: from 196, a step of 8 reaches 204 and is
        // set back to 200 before the turn.
        curX = maxX;
        isMoveRight = false;
        Face();
    } else if (curX <= minX) {
        curX = minX;
        isMoveRight = true;
        Face();
    }
}

// Bounces like MoveX but never calls Face, because the mirroring depends on the x direction alone.
void MapViewFlyItem::MoveY(float deltaTime) {
    curY += (isUp ? speedY : -speedY) * deltaTime;
    if (curY >= maxY) {
        curY = maxY;
        isUp = false;
    } else if (curY <= minY) {
        curY = minY;
        isUp = true;
    }
}

// The picture looks left, so flying right mirrors it.
void MapViewFlyItem::Face() {
    // Only x is replaced, so the object's y and z scale survive each turn.
    Engine::Vector3 scale = GetTransform()->GetLocalScale();
    scale.x = isMoveRight ? -1 : 1;
    GetTransform()->SetLocalScale(scale);
}

}  // namespace BasicScript::Component
