#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game::Zent {

// Small setters that replace one part of a transform or a sprite colour and
// keep the rest. Each does nothing when given no object.
class ZentTransform {
public:
    static void SetObjectActive(Engine::Transform* transform, bool active);
    static void SetY(Engine::Transform* transform, float y);
    static void SetZ(Engine::Transform* transform, float z);
    static void SetLocalX(Engine::Transform* transform, float x);
    static void SetLocalY(Engine::Transform* transform, float y);
    static void SetLocalZ(Engine::Transform* transform, float z);
    static void SetLocalXY(Engine::Transform* transform, float x, float y);
    static void SetLocalXY(Engine::Transform* transform, Engine::Vector2 point);
    static void SetLocalXYZ(Engine::Transform* transform, float x, float y, float z);
    static void SetLocalScaleX(Engine::Transform* transform, float x);
    static void SetLocalScaleXY(Engine::Transform* transform, float x, float y);
    static void SetLocalRotationZ(Engine::Transform* transform, float degrees);
    static void SetSpriteAlpha(Engine::SpriteRenderer* renderer, float alpha);
};

}  // namespace Game::Zent
