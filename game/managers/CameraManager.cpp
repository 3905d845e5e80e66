/*
 * Derives the view's world size from the screen once, at creation, then moves the camera and
 * reports moves as a scroll fraction. SetBorderRight has to come before scrolling, since
 * SetPositionX clamps to its limit and the fraction divides by the range it ends.
 */
#include "game/managers/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/core/BaseEvent.h"
#include "game/core/EventParameter.h"
#include "game/main/GameEvent.h"

namespace Game::Manager {

namespace {

// Half the visible height: the view is 10.24 world units tall.
constexpr float ORTHOGRAPHIC_SIZE = 5.12f;

}  // namespace

CameraManager::CameraManager() : camera(Engine::Camera::Main()) {
    if (camera) {
        cameraTrans = camera->GetTransform();
        camera->SetOrthographicSize(ORTHOGRAPHIC_SIZE);
        camera->SetFarClipPlane(CAMERA_FAR);
    } else {
        Engine::Log::Error("请设置主相机对象");
    }
    float width = static_cast<float>(Engine::Screen::GetWidth());
    whScale = width / static_cast<float>(Engine::Screen::GetHeight());
    wSize = whScale * ORTHOGRAPHIC_SIZE;
    minX = wSize;
    // For a 2000 by 1000 screen, whScale is 2, wSize 10.24 and this 20.48 / 2000 = 0.01024 world
    // units per pixel.
    pixelWSize = 2 * wSize / width;
}

void CameraManager::SetPosition(float x, float y) {
    if (!cameraTrans) return;
    cameraTrans->SetPosition({x, y, CAMERA_Z});
    Core::BaseEvent moved(Main::Event::GameEvent::CAMERA_POS_CHANGED,
                          Core::EventParameter((x - wSize) / (maxX - wSize)));
    Fire(moved);
}

void CameraManager::SetPositionX(float x) { SetPosition(CalculateX(x), GetPosition().y); }

void CameraManager::ResetPosition() { SetPosition(wSize, ORTHOGRAPHIC_SIZE); }

float CameraManager::CalculateX(float x) const {
    if (x < minX) return minX;
    if (x > maxX) return maxX;
    return x;
}

Engine::Vector3 CameraManager::GetPosition() const {
    return cameraTrans ? cameraTrans->GetPosition() : Engine::Vector3{};
}

// With wSize 10.24, a border at 50 gives maxX 39.76; a centre at 25 then reports 14.76 / 29.52 =
// 0.5.
void CameraManager::SetBorderRight(float x) { maxX = x - wSize; }

}  // namespace Game::Manager
