#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace BasicScript::Component {

// A cloud drifting leftwards across the sky; past the left edge it comes
// back from the right at a new height and speed.
class MapViewClound : public Engine::Component {
public:
    static constexpr int MIN_SPEED = 20;
    static constexpr int MAX_SPEED = 39;

    void OnStart() override;
    void Tick() override;

    float minX = -1400;
    float maxX = 1400;
    float minY = 158;
    float maxY = 477;
    float curX = 0;
    float curY = 0;
    float speed = 0;

private:
    void NewPass();
    void Place();

    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace BasicScript::Component
