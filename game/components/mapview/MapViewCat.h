#pragma once

#include "engine/scene/Component.h"

namespace BasicScript::Component {

// A cat that wobbles once for 2 s when its manager tells it to.
class MapViewCat : public Engine::Component {
public:
    static constexpr float ANIM_SECONDS = 2;
    static constexpr float MAX_ANGLE = 6;

    void Tick() override;

    void PlayAnim();

    float animTimer = 0;
    bool isPlayAnim = false;
};

}  // namespace BasicScript::Component
