/*
 * Moves a cloud left by its speed on each tick and starts a new pass with a fresh height and speed
 * once it is past minX.
 */
#include "game/components/mapview/MapViewClound.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace BasicScript::Component {

void MapViewClound::OnStart() {
    rect = Engine::RectTransform::Of(*GetGameObject());
    // Has to come before the random curX below, since NewPass puts the cloud at the right edge.
    NewPass();
    // The first pass starts anywhere, so the sky is not empty at first.
    curX = Engine::Random::Main().RangeInclusive(minX, maxX);
    Place();
}

void MapViewClound::Tick() {
    curX -= speed * Engine::Time::GetDeltaTime();
    if (curX < minX) NewPass();
    Place();
}

void MapViewClound::NewPass() {
    curY = Engine::Random::Main().RangeInclusive(minY, maxY);
    curX = maxX;
    speed = static_cast<float>(Engine::Random::Main().RangeInclusive(MIN_SPEED, MAX_SPEED));
}

void MapViewClound::Place() {
    if (rect) rect->SetAnchoredPosition({curX, curY});
}

}  // namespace BasicScript::Component
