#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace BasicScript::Component {

class MapViewCarManager;

// One car on a road of the map view: drives to the road's far end with its
// tyres turning, then hands itself back to its manager.
class MapViewCar : public Engine::Component {
public:
    static constexpr float TYRE_TURN = 3;

    void OnStart() override;
    void Tick() override;

    float minX = -1370;
    float maxX = 1370;
    float curX = 0;
    float curY = 0;
    float speed = 0;
    float angle = 0;
    bool isTop = false;
    bool isUp = false;
    bool moveRight = false;
    Engine::Ref<Engine::Transform> parent;
    Engine::Ref<MapViewCarManager> manager;
    std::vector<Engine::Ref<Engine::Transform>> tyres;

private:
    void CollectTyres(const Engine::Transform& node);
    bool HasPassedEnd() const;
    void TurnTyres(float deltaTime);

    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace BasicScript::Component
