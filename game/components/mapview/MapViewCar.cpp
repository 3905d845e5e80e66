/*
 * Drives one car along its road. The start puts it under its side of the road, places it and
 * gathers its tyres; each tick then moves it, turns the tyres and checks for the road's end. A car
 * past the end is handed to its manager, which drops it from the lane list and destroys it, while
 * a car without a manager destroys itself.
 */
#include "game/components/mapview/MapViewCar.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/components/mapview/MapViewCarManager.h"

namespace BasicScript::Component {

void MapViewCar::OnStart() {
    rect = Engine::RectTransform::Of(*GetGameObject());
    if (parent) {
        // Done before the anchored position is set, so that curX and curY apply under the final
        // parent.
        if (Engine::Transform* side = parent->Find(isUp ? "Up" : "Down")) GetTransform()->SetParent(side, false);
    }
    if (rect) rect->SetAnchoredPosition({curX, curY});
    GetTransform()->SetLocalScale({isTop ? 1.0f : -1.0f, 1, 1});
    CollectTyres(*GetTransform());
}

// Walks the whole subtree, so tyres nested at any depth are found by name.
void MapViewCar::CollectTyres(const Engine::Transform& node) {
    for (Engine::Transform* child : node.Children()) {
        if (child->GetGameObject()->GetName().find("Tyre") != std::string::npos) tyres.emplace_back(child);
        CollectTyres(*child);
    }
}

void MapViewCar::Tick() {
    const float deltaTime = Engine::Time::GetDeltaTime();
    curX += (moveRight ? speed : -speed) * deltaTime;
    if (rect) rect->SetAnchoredPosition({curX, curY});
    TurnTyres(deltaTime);
    if (!HasPassedEnd()) return;
    if (manager) {
        // The manager destroys this car's object here, so nothing may use the car afterwards.
        manager->RemoveCar(this);
    } else {
        Engine::Destroy(GetGameObject());
    }
}

bool MapViewCar::HasPassedEnd() const { return moveRight ? curX > maxX : curX < minX; }

void MapViewCar::TurnTyres(float deltaTime) {
    angle += TYRE_TURN * speed * deltaTime;
    for (const Engine::Ref<Engine::Transform>& tyre : tyres) {
        if (tyre) tyre->SetLocalRotationZ(isTop ? angle : -angle);
    }
}

}  // namespace BasicScript::Component
