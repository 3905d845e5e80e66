#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"

namespace TestSupport {

// The smallest upright box around a collider as the world sees it, turned and scaled with its object.
struct WorldBox {
    Engine::Vector2 min;
    Engine::Vector2 max;

    float CentreX() const { return (min.x + max.x) / 2; }
};

WorldBox WorldBoxOf(const Engine::BoxCollider2D& collider);

}  // namespace TestSupport
