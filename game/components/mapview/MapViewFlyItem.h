#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace BasicScript::Component {

// Something flying across the sky: to and fro along x, bobbing gently in y,
// mirrored to face the way it flies.
class MapViewFlyItem : public Engine::Component {
public:
    void OnStart() override;
    void Tick() override;

    float minX = -1350;
    float maxX = 200;
    float minY = 1400;
    float maxY = 1440;
    float speedX = 80;
    float speedY = 20;
    float curX = 0;
    float curY = 0;
    bool isMoveRight = false;
    bool isUp = false;

private:
    void MoveX(float deltaTime);
    void MoveY(float deltaTime);
    void Face();

    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace BasicScript::Component
