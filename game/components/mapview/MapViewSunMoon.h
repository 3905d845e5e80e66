#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/components/mapview/MapViewBlinker.h"

namespace BasicScript::Component {

// The sun's or the moon's face: it blinks every few seconds while its light turns slowly.
class MapViewSunMoon : public MapViewBlinker {
public:
    static constexpr float LIGHT_SPEED = -10;

    void OnStart() override;
    void Tick() override;

    Engine::Ref<Engine::Transform> lightTrans;
    float angle = 0;
};

}  // namespace BasicScript::Component
