#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

// Canceled: the system took the touch away (the finger did not lift over the screen).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Touches of the current frame in screen pixels. Backends and tests queue
// pointer events; the runner turns them into this frame's touches.
class Input {
public:
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    // Ends the touch where it last was.
    static void PointerCancel(int fingerId);

    static int GetTouchCount() { return static_cast<int>(touches.size()); }
    static const Touch& GetTouch(int index) { return touches[index]; }
    static const std::vector<Touch>& GetTouches() { return touches; }

    static void BeginFrame();
    static void Reset();

private:
    enum class PointerAction { Down, Move, Up, Cancel };
    struct PointerEvent {
        PointerAction action;
        int fingerId;
        Vector2 position;
    };
    static Touch* FindTouch(int fingerId);
    static bool Apply(const PointerEvent& event);

    static inline std::vector<Touch> touches;
    static inline std::vector<PointerEvent> queued;
};

}  // namespace Engine
