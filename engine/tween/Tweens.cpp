#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/JumpTween.h"
#include "engine/tween/ScaleTween.h"

namespace Engine {

void Tweens::ScaleTo(Transform* target, Vector3 localScale, float duration, std::function<void()> onComplete) {
    Start(std::make_unique<ScaleTween>(target, localScale, duration, std::move(onComplete)));
}

void Tweens::JumpTo(Transform* target, Vector3 position, float jumpHeight, int jumpCount, float duration,
                    std::function<void()> onComplete) {
    Start(std::make_unique<JumpTween>(target, position, jumpHeight, jumpCount, duration, std::move(onComplete)));
}

void Tweens::Start(std::unique_ptr<Tween> tween) {
    for (auto& other : running) {
        if (other->IsRunningOn(tween->GetTarget(), tween->GetKind())) other->Kill();
    }
    running.push_back(std::move(tween));
}

void Tweens::Kill(const Transform* target) {
    for (auto& tween : running) {
        if (tween->IsRunningOn(target)) tween->Kill();
    }
}

void Tweens::Step(float deltaTime) {
    // Walks by index over the tweens present at the start: callbacks may append, and ended
    // tweens stay in place until the walk is over.
    size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *running[i];
        if (!tween.IsRunning()) {
            tween.Kill();
            continue;
        }
        if (!tween.Advance(deltaTime)) continue;
        std::function<void()> onComplete = tween.Complete();
        if (onComplete) onComplete();
    }
    std::erase_if(running, [](const auto& tween) { return tween->IsEnded(); });
}

size_t Tweens::Count() {
    return std::count_if(running.begin(), running.end(), [](const auto& tween) { return tween->IsRunning(); });
}

}  // namespace Engine
