#include "engine/tween/ScaleTween.h"

namespace Engine {

ScaleTween::ScaleTween(Transform* target, Vector3 localScale, float duration, std::function<void()> onComplete)
    : Tween(target, TweenKind::Scale, duration, std::move(onComplete)), from(target->GetLocalScale()), to(localScale) {}

void ScaleTween::Apply(Transform& transform, float progress) {
    transform.SetLocalScale(from * (1 - progress) + to * progress);
}

}  // namespace Engine
