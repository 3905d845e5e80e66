#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "game/main/view/Scene.h"
#include "game/managers/CameraManager.h"

namespace Game::Main::View {

namespace {

// A released shelf closes this share of its distance to the rest range per second...
constexpr float ELASTIC_PACE = 5;
// ...and lands once it is this near.
constexpr float ELASTIC_SNAP = 0.005f;

}  // namespace

void Scene::LateTickStorageBoxMove() {
    if (!storageBox || sbMoveType == StorageBoxMoveType::Static) return;
    const float dt = Engine::Time::GetDeltaTime();
    float y = storageBox->GetBoxY();
    if (sbMoveType == StorageBoxMoveType::Follow) {
        // The shelf keeps up with the finger however fast it goes.
        const FollowStep step = StepFollow(y, targetSBY, std::numeric_limits<float>::infinity(), dt);
        sbMoveV = step.speed;
        y = step.position;
        if (step.done || y == targetSBY) sbMoveType = StorageBoxMoveType::Static;
    } else if (std::fabs(y - targetSBY) > ELASTIC_SNAP) {
        y += (targetSBY - y) * std::min(ELASTIC_PACE * dt, 1.0f);
    } else {
        y = targetSBY;
        sbMoveType = StorageBoxMoveType::Static;
    }
    storageBox->SetBoxY(y);
}

// Opening shows the floor at once and lets it answer touches only at the end; closing does the reverse.
void Scene::LateTickStorageBoxCameraMove() {
    if (!storageBox || sbCameraMoveType == StorageBoxCameraMoveType::Static) return;
    const float step = sbMoveSpeed * Engine::Time::GetDeltaTime();
    float& offset = storageBox->difValX;
    if (sbCameraMoveType == StorageBoxCameraMoveType::MoveRight) {
        offset -= step;
        if (offset <= sbCloseX) {
            offset = sbCloseX;
            sbCameraMoveType = StorageBoxCameraMoveType::Static;
            storageBox->SetFloorVisible(false);
        }
    } else {
        offset += step;
        if (offset >= sbOpenX) {
            offset = sbOpenX;
            sbCameraMoveType = StorageBoxCameraMoveType::Static;
            storageBox->SetFloorColliderEnabled(true);
        }
    }
    storageBox->SetPositionX(cameraManager->GetPosition().x);
}

}  // namespace Game::Main::View
