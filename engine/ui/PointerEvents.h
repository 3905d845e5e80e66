#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;
class World;

// Turns this frame's touches into pointer events on interface objects, one
// pointer state per finger: down on the topmost target under a new touch;
// drag to the pressed target while the finger moves; exit when the finger
// leaves the pressed target; up to the pressed target on release, and a
// click when the release lands on the target that was pressed.
class PointerEvents {
public:
    // The frame's interface stage: fits root canvases to the screen, then dispatches.
    static void Dispatch(const World& world);
    static void Reset() { pointers.clear(); }

    // The object that takes events for a hit at the screen point; null over nothing.
    static GameObject* TargetAt(const World& world, Vector2 screenPoint);

private:
    struct PointerState {
        Ref<GameObject> pressed;
        Vector2 pressPosition;
        bool inside = true;
    };
    static void Deliver(const Ref<GameObject>& target, PointerEventKind kind, const PointerEventData& data);

    static inline std::map<int, PointerState> pointers;
};

}  // namespace Engine
