#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Marks a kinematic body: the colliders on its object and below it move as one
// and take part in contacts with the static world.
class Body2D : public Component {};

}  // namespace Engine
