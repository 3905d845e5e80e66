/*
 * Fills two roads with cars copied from template children and keeps topping them up. The start
 * sorts the children into lanes and templates before it creates the first cars, since creation
 * needs both. From then on each road has its own timer and list, and a creation try comes either
 * from LateTick or from a car that reports its end through RemoveCar.
 */
#include "game/components/mapview/MapViewCarManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace BasicScript::Component {

void MapViewCarManager::OnStart() {
    CollectChildren();
    CreateStartCars(true);
    CreateStartCars(false);
    // Starting both timers at the present time holds back the first tries until more than
    // CREATE_INTERVAL seconds have passed.
    createTopCarTimer = Engine::Time::GetRealtimeSinceStartup();
    createBottomCarTimer = createTopCarTimer;
}

void MapViewCarManager::CollectChildren() {
    for (Engine::Transform* child : GetTransform()->Children()) {
        const std::string& name = child->GetGameObject()->GetName();
        if (name == "Top") {
            top = child;
        } else if (name == "Bottom") {
            bottom = child;
        } else if (name.starts_with("Car")) {
            cars.emplace_back(child);
        }
    }
}

void MapViewCarManager::CreateStartCars(bool isTop) {
    const int count = Engine::Random::Main().RangeInclusive(MIN_START_CARS, MAX_START_CARS);
    for (int i = 0; i < count; ++i) CreateCar(isTop, true);
}

void MapViewCarManager::LateTick() {
    TryCreateCar(true);
    TryCreateCar(false);
}

void MapViewCarManager::TryCreateCar(bool isTop) {
    float& timer = isTop ? createTopCarTimer : createBottomCarTimer;
    const float now = Engine::Time::GetRealtimeSinceStartup();
    if (now - timer <= CREATE_INTERVAL) return;
    const int max = isTop ? TOP_MAX_CAR_NUM : BOTTOM_MAX_CAR_NUM;
    // The draw is made only when the lane has room. Values 31 to 99 pass, so 69 tries in 100 add a
    // car.
    if (static_cast<int>(Lane(isTop).size()) < max && Engine::Random::Main().RangeInclusive(0, 99) > CREATE_CHANCE)
        CreateCar(isTop, false);
    // The timer restarts even when the lane was full or the draw failed, so the next try is again
    // a full interval away.
    timer = now;
}

void MapViewCarManager::CreateCar(bool isTop, bool randomPos) {
    Engine::Transform* lane = (isTop ? top : bottom).Get();
    // Without a lane or a template no car is made, and the caller isn't told.
    if (!lane || cars.empty()) return;
    const Engine::Ref<Engine::Transform>& source =
        cars[Engine::Random::Main().RangeExclusive(0, static_cast<int>(cars.size()))];
    if (!source) return;
    Engine::GameObject* copy = Engine::Instantiate(*source->GetGameObject(), lane);
    if (!copy) return;
    copy->SetActive(true);
    auto* car = copy->AddComponent<MapViewCar>();
    SetUpCar(*car, isTop, randomPos);
    // The car's OnStart reads parent, isUp and the position, so it must not run before these
    // assignments are done.
    car->parent = lane;
    car->manager = this;
    Lane(isTop).emplace_back(car);
}

void MapViewCarManager::SetUpCar(MapViewCar& car, bool isTop, bool randomPos) {
    Engine::Random& random = Engine::Random::Main();
    car.isTop = isTop;
    car.isUp = random.RangeInclusive(0, 1) == 0;
    if (isTop) {
        car.curY = car.isUp ? TOP_UP_Y : TOP_DOWN_Y;
        // Top cars drive left, so a car made during play enters at the right edge; start cars may
        // stand anywhere along the road.
        car.curX = randomPos ? random.RangeInclusive(car.minX, car.maxX) : car.maxX;
    } else {
        car.curY = car.isUp ? BOTTOM_UP_Y : BOTTOM_DOWN_Y;
        car.curX = randomPos ? random.RangeInclusive(car.minX, car.maxX) : car.minX;
    }
    car.moveRight = !isTop;
    car.speed = static_cast<float>(random.RangeInclusive(MIN_SPEED, MAX_SPEED));
}

void MapViewCarManager::RemoveCar(MapViewCar* car) {
    // Read before the car is destroyed, because the lane is needed again for the replacement try.
    const bool isTop = car->isTop;
    // The car leaves the list before the try below, so its place counts as free: a lane of 5 drops
    // to 4 and passes the limit check. Entries whose car is already gone are cleared as well.
    std::erase_if(Lane(isTop), [car](const Engine::Ref<MapViewCar>& entry) { return !entry || entry == car; });
    Engine::Destroy(car->GetGameObject());
    TryCreateCar(isTop);
}

}  // namespace BasicScript::Component
