#pragma once

#include "engine/math/Vector.h"

namespace Engine {

enum class PointerEventKind { PointerDown, PointerUp, PointerClick, Drag, PointerExit };

// One pointer event: which finger, where it is and where it went down, in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous frame.
    Vector2 delta;
};

}  // namespace Engine
