#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/main/view/Scene.h"
#include "game/managers/CameraManager.h"

namespace Game::Main::View {

namespace {

// A glide loses this share of its speed per second...
constexpr float GLIDE_DECAY = 2;
// ...and, below SLOW_GLIDE, one unit per second every frame; below GLIDE_STOP it stops.
constexpr float SLOW_GLIDE = 20;
constexpr float SLOW_GLIDE_LOSS = 1;
constexpr float GLIDE_STOP = 2;
// A follow covers its distance in this many seconds, up to the speed cap.
constexpr float FOLLOW_TIME = 0.03f;

}  // namespace

void Scene::LateTick() {
    if (!isGameStart) return;
    if (storageBox) storageBox->LatedUpdate();
    LateTickStorageBoxMove();
    LateTickStorageBoxCameraMove();
    LateTickCameraMove();
}

Scene::FollowStep Scene::StepFollow(float position, float target, float maxSpeed, float dt) {
    const float speed = std::min(std::fabs(position - target) / FOLLOW_TIME, maxSpeed);
    const float velocity = target < position ? -speed : target > position ? speed : 0;
    const float next = position + velocity * dt;
    const bool passed = (velocity > 0 && next > target) || (velocity < 0 && next < target);
    return {velocity, passed ? target : next, passed || velocity == 0};
}

void Scene::LateTickCameraMove() {
    const float dt = Engine::Time::GetDeltaTime();
    float x = cameraManager->GetPosition().x;
    switch (cameraMoveType) {
        case CameraMoveType::Interia:
            // Clamped, so a frame longer than half a second ends the glide instead of reversing it.
            cameraMoveV *= std::max(0.0f, 1 - GLIDE_DECAY * dt);
            if (std::fabs(cameraMoveV) < SLOW_GLIDE) {
                if (std::fabs(cameraMoveV) < GLIDE_STOP) {
                    cameraMoveType = CameraMoveType::Static;
                    cameraMoveV = 0;
                    return;
                }
                cameraMoveV -= std::copysign(SLOW_GLIDE_LOSS, cameraMoveV);
            }
            cameraManager->SetPositionX(x + cameraMoveV * dt);
            break;
        case CameraMoveType::Uniform:
            cameraManager->SetPositionX(x + cameraMoveV * dt);
            break;
        case CameraMoveType::Follow: {
            const FollowStep step = StepFollow(x, targetCameraX, MAX_CAMERA_MOVE_V, dt);
            cameraMoveV = step.speed;
            if (step.done) cameraMoveType = CameraMoveType::Static;
            cameraManager->SetPositionX(step.position);
            break;
        }
        case CameraMoveType::Static:
            break;
    }
}

}  // namespace Game::Main::View
