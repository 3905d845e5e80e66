#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// Takes a transform's local scale to a target scale.
class ScaleTween : public Tween {
public:
    ScaleTween(Transform* target, Vector3 localScale, float duration, std::function<void()> onComplete);

protected:
    void Apply(Transform& transform, float progress) override;

private:
    Vector3 from;
    Vector3 to;
};

}  // namespace Engine
