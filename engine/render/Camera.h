#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// An orthographic camera looking along +z from its transform's world position.
// It sees orthographicSize world units above and below its centre and as far
// to each side as the screen's aspect ratio gives. The camera that draws the
// world is the one marked main (template field "isMain").
class Camera : public Component {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;
    static constexpr float DEFAULT_NEAR_CLIP = 0.3f;
    static constexpr float DEFAULT_FAR_CLIP = 1000;

    // The first enabled main camera on an active object, in world order; null when there is none.
    static Camera* Main();

    bool IsMain() const { return isMain; }
    void SetMain(bool value) { isMain = value; }
    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float GetNearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float GetFarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    Color GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }

    // Half the visible width in world units, from the current screen size.
    float GetHalfWidth() const;

    // Screen pixels (origin bottom left) to the world point on the camera's z plane.
    Vector3 ScreenToWorld(Vector2 screenPixels) const;
    // World point to screen pixels (origin bottom left); z is ignored.
    Vector2 WorldToScreen(Vector3 world) const;

    // "isMain", "orthographicSize", "nearClipPlane", "farClipPlane", "backgroundColor": [r, g, b, a].
    void ReadFields(const TemplateFields& fields) override;

private:
    bool isMain = false;
    float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    float nearClipPlane = DEFAULT_NEAR_CLIP;
    float farClipPlane = DEFAULT_FAR_CLIP;
    Color backgroundColor{0, 0, 0, 1};
};

}  // namespace Engine
