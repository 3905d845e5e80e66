#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace Engine {

// What a tween changes; a target runs at most one tween of each kind.
enum class TweenKind { Scale, Jump };

// One running change of a transform from its value at the start to an end
// value over a duration, eased by the standard ease.
class Tween {
public:
    Tween(Transform* target, TweenKind kind, float duration, std::function<void()> onComplete);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The standard ease of every tween: out-quad, quick at first and slowing into the end.
    static float Ease(float linear);

    TweenKind GetKind() const { return kind; }
    Transform* GetTarget() const { return target.Get(); }
    bool IsEnded() const { return ended; }
    // Still running on a target that is neither destroyed nor marked for it.
    bool IsRunning() const;
    bool IsRunningOn(const Transform* transform, TweenKind ofKind) const;
    bool IsRunningOn(const Transform* transform) const;

    // Advances by the frame delta and applies the value; true once the end value is applied.
    bool Advance(float deltaTime);
    // Ends it and hands over the completion callback, so the callback can run only once.
    std::function<void()> Complete();
    // Ends it without its callback.
    void Kill() { ended = true; }

protected:
    // Progress 0 is the start value, 1 exactly the end value.
    virtual void Apply(Transform& transform, float progress) = 0;

private:
    Ref<Transform> target;
    TweenKind kind;
    float duration;
    float elapsed = 0;
    bool ended = false;
    std::function<void()> onComplete;
};

}  // namespace Engine
