/*
 * Finds the camera that draws the world and converts between screen pixels and world points. Both
 * conversions read the camera's position and the screen size at the moment of the call, so they
 * undo each other in x and y only while neither has changed.
 */
#include "engine/render/Camera.h"

#include "engine/assets/TemplateFields.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Depth first, a node before its children, so a main camera on a parent wins over one further
// down.
Camera* FindMainBelow(const Transform* node) {
    for (Camera* camera : node->GetGameObject()->GetComponents<Camera>()) {
        if (camera->IsMain() && camera->IsActiveAndEnabled()) return camera;
    }
    for (const Transform* child : node->Children()) {
        if (Camera* found = FindMainBelow(child)) return found;
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    for (GameObject* root : World::Current().Roots()) {
        if (Camera* found = FindMainBelow(root->GetTransform())) return found;
    }
    return nullptr;
}

float Camera::GetHalfWidth() const {
    // Size 5 on a 1920 by 1080 screen gives 5 * 1920 / 1080, about 8.89 units.
    return orthographicSize * static_cast<float>(Screen::GetWidth()) / static_cast<float>(Screen::GetHeight());
}

Vector3 Camera::ScreenToWorld(Vector2 screenPixels) const {
    Vector3 centre = GetTransform()->GetPosition();
    float fractionX = screenPixels.x / static_cast<float>(Screen::GetWidth());
    float fractionY = screenPixels.y / static_cast<float>(Screen::GetHeight());
    // 2 * fraction - 1 turns 0..1 into -1..1 around the centre: a pixel at three quarters of the
    // width gives 0.5, half of the half width to the right.
    return {centre.x + (2 * fractionX - 1) * GetHalfWidth(), centre.y + (2 * fractionY - 1) * orthographicSize,
            centre.z};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    Vector3 centre = GetTransform()->GetPosition();
    float fractionX = ((world.x - centre.x) / GetHalfWidth() + 1) / 2;
    float fractionY = ((world.y - centre.y) / orthographicSize + 1) / 2;
    return {fractionX * static_cast<float>(Screen::GetWidth()), fractionY * static_cast<float>(Screen::GetHeight())};
}

void Camera::ReadFields(const TemplateFields& fields) {
    isMain = fields.GetBool("isMain", isMain);
    orthographicSize = fields.GetFloat("orthographicSize", orthographicSize);
    nearClipPlane = fields.GetFloat("nearClipPlane", nearClipPlane);
    farClipPlane = fields.GetFloat("farClipPlane", farClipPlane);
    backgroundColor = fields.GetColor("backgroundColor", backgroundColor);
}

}  // namespace Engine
