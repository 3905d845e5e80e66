#include "engine/tween/Tween.h"

#include <algorithm>

namespace Engine {

namespace {
// Absorbs float frame deltas that sum just short of the duration.
constexpr float END_TOLERANCE = 1e-5f;
}  // namespace

Tween::Tween(Transform* target, TweenKind kind, float duration, std::function<void()> onComplete)
    : target(target), kind(kind), duration(std::max(duration, 0.0f)), onComplete(std::move(onComplete)) {}

float Tween::Ease(float linear) { return linear * (2 - linear); }

bool Tween::IsRunning() const { return !ended && target && !target->IsMarkedForDestroy(); }

bool Tween::IsRunningOn(const Transform* transform, TweenKind ofKind) const {
    return kind == ofKind && IsRunningOn(transform);
}

bool Tween::IsRunningOn(const Transform* transform) const { return IsRunning() && target == transform; }

bool Tween::Advance(float deltaTime) {
    elapsed += deltaTime;
    bool atEnd = elapsed + END_TOLERANCE >= duration;
    float progress = atEnd ? 1.0f : Ease(elapsed / duration);
    Apply(*target, progress);
    return atEnd;
}

std::function<void()> Tween::Complete() {
    ended = true;
    return std::move(onComplete);
}

}  // namespace Engine
