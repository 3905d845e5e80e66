#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace Engine {

class GameObject;

// What the pointer query keeps on every transform below a canvas: the world box around the rectangles of
// the images and texts in the subtree and how many of them it draws, so a query passes over a subtree that
// lies away from its point and still counts the graphics it passes.
class GraphicSummary {
public:
    // Worked out once and kept on the transforms until something in the subtree changes.
    static const Transform::SubtreeSummary& Of(const GameObject& object);
    // True when no rectangle of the summary can hold the point, with room for the exact test's rounding.
    static bool SurelyMisses(const Transform::SubtreeSummary& summary, Vector3 worldPoint);
};

}  // namespace Engine
