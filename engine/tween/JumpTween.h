#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// Takes a transform to a world position in one or more hops: the straight
// path and the hops follow one eased progress, so the whole jump slows into
// its landing; each hop is a parabola rising jumpHeight above the path.
class JumpTween : public Tween {
public:
    // Fewer than one jump counts as one.
    JumpTween(Transform* target, Vector3 position, float jumpHeight, int jumpCount, float duration,
              std::function<void()> onComplete);

protected:
    void Apply(Transform& transform, float progress) override;

private:
    Vector3 from;
    Vector3 to;
    float jumpHeight;
    int jumpCount;
};

}  // namespace Engine
