#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/components/mapview/MapViewCar.h"

namespace BasicScript::Component {

// Keeps traffic on the map view's two roads: cars copied from its template
// children drive left on the top road and right on the bottom one, a few at
// a time, a new one now and then.
class MapViewCarManager : public Engine::Component {
public:
    static constexpr int TOP_MAX_CAR_NUM = 5;
    static constexpr int BOTTOM_MAX_CAR_NUM = 5;
    static constexpr int MIN_START_CARS = 2;
    static constexpr int MAX_START_CARS = 4;
    static constexpr float CREATE_INTERVAL = 5;
    // A try adds a car when a draw of 0..99 exceeds this.
    static constexpr int CREATE_CHANCE = 30;
    static constexpr int MIN_SPEED = 70;
    static constexpr int MAX_SPEED = 139;
    static constexpr float TOP_UP_Y = 900;
    static constexpr float TOP_DOWN_Y = 855;
    static constexpr float BOTTOM_UP_Y = 586;
    static constexpr float BOTTOM_DOWN_Y = 550;

    void OnStart() override;
    void LateTick() override;

    // Destroys a car that has reached its end and tries to replace it.
    void RemoveCar(MapViewCar* car);

    std::vector<Engine::Ref<Engine::Transform>> cars;
    Engine::Ref<Engine::Transform> top;
    Engine::Ref<Engine::Transform> bottom;
    float createTopCarTimer = 0;
    std::vector<Engine::Ref<MapViewCar>> topCars;
    float createBottomCarTimer = 0;
    std::vector<Engine::Ref<MapViewCar>> bottomCars;

private:
    void CollectChildren();
    void CreateStartCars(bool isTop);
    void TryCreateCar(bool isTop);
    void CreateCar(bool isTop, bool randomPos);
    void SetUpCar(MapViewCar& car, bool isTop, bool randomPos);
    std::vector<Engine::Ref<MapViewCar>>& Lane(bool isTop) { return isTop ? topCars : bottomCars; }
};

}  // namespace BasicScript::Component
