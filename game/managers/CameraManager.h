#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"

namespace Game::Manager {

// The main camera of the 2D world: keeps its centre inside the scene's
// horizontal range and fires "game.camera_pos_change" with the scroll fraction
// on every move. Without a main camera at creation it logs an error and every
// move is ignored.
class CameraManager : public Core::Singleton<CameraManager> {
public:
    static constexpr float CAMERA_Z = -6.0f;
    static constexpr float CAMERA_FAR = 15.0f;

    CameraManager();

    void SetPosition(float x, float y);
    void SetPositionX(float x);
    // The view's left edge on world x 0 and its bottom on world y 0.
    void ResetPosition();
    float CalculateX(float x) const;
    // The origin when there is no camera.
    Engine::Vector3 GetPosition() const;
    // The view's right edge stops at world x.
    void SetBorderRight(float x);

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Transform> cameraTrans;
    float minX = 0;
    float maxX = 0;
    float wSize = 0;
    float pixelWSize = 0;
    float whScale = 0;
};

}  // namespace Game::Manager
