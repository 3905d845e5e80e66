#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {

// The running tweens, stepped once a frame in the tween stage with the
// frame's game delta. A tween belongs to its target: it ends silently, without
// its callback, once the target's object is destroyed. Starting a tween
// silently ends the target's running tween of the same kind; the start value
// is the target's value at that moment.
class Tweens {
public:
    static void ScaleTo(Transform* target, Vector3 localScale, float duration, std::function<void()> onComplete = {});
    // To a world position; the horizontal path and the hops are described at JumpTween.
    static void JumpTo(Transform* target, Vector3 position, float jumpHeight, int jumpCount, float duration,
                       std::function<void()> onComplete = {});
    // Ends every tween of the target without callbacks.
    static void Kill(const Transform* target);

    // A tween that reaches its end applies the exact end value and then calls its callback
    // once. Callbacks may start, kill or destroy freely; tweens they start wait for the next step.
    static void Step(float deltaTime);
    static void Reset() { running.clear(); }
    // Tweens still running on live targets.
    static size_t Count();

private:
    static void Start(std::unique_ptr<Tween> tween);

    static inline std::vector<std::unique_ptr<Tween>> running;
};

}  // namespace Engine
