#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

JumpTween::JumpTween(Transform* target, Vector3 position, float jumpHeight, int jumpCount, float duration,
                     std::function<void()> onComplete)
    : Tween(target, TweenKind::Jump, duration, std::move(onComplete)),
      from(target->GetPosition()),
      to(position),
      jumpHeight(jumpHeight),
      jumpCount(std::max(jumpCount, 1)) {}

void JumpTween::Apply(Transform& transform, float progress) {
    Vector3 position = from * (1 - progress) + to * progress;
    float hops = progress * static_cast<float>(jumpCount);
    float hop = hops - std::floor(hops);
    position.y += jumpHeight * 4 * hop * (1 - hop);
    transform.SetPosition(position);
}

}  // namespace Engine
