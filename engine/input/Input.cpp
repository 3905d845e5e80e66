/*
 * Turns queued pointer events into touches that hold still for a whole frame. The Pointer methods
 * only queue; BeginFrame retires finished touches, resets the others and applies the queue in
 * order. An event that would hide a phase from the game waits for a later frame, so a quick tap
 * shows as Began and then Ended.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::PointerDown(int fingerId, Vector2 position) { queued.push_back({PointerAction::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vector2 position) { queued.push_back({PointerAction::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vector2 position) { queued.push_back({PointerAction::Up, fingerId, position}); }
void Input::PointerCancel(int fingerId) { queued.push_back({PointerAction::Cancel, fingerId, {}}); }

void Input::Reset() {
    // Touches vanish without an Ended or Canceled phase, and waiting events are lost.
    touches.clear();
    queued.clear();
}

// The pointer goes stale once touches grows or shrinks.
Touch* Input::FindTouch(int fingerId) {
    auto found =
        std::find_if(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

void Input::BeginFrame() {
    // Finished touches stayed for one full frame to be seen. They go before the queue is applied,
    // so that a waiting press of the same finger can begin.
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    std::vector<PointerEvent> later;
    for (const PointerEvent& event : queued) {
        // Once one event of a finger waits, the rest of that finger's events wait behind it.
        bool fingerWaits = std::any_of(later.begin(), later.end(),
                                       [&](const PointerEvent& e) { return e.fingerId == event.fingerId; });
        // Down, Up, Down, Up of one finger in one frame takes four frames: Began, Ended, Began,
        // Ended. Other fingers are not held up.
        if (fingerWaits || !Apply(event)) later.push_back(event);
    }
    queued = std::move(later);
}

// False when the event must wait for the next frame, so a press and a release
// in one frame still show as two phases.
bool Input::Apply(const PointerEvent& event) {
    Touch* touch = FindTouch(event.fingerId);
    switch (event.action) {
        case PointerAction::Down:
            // A finger that ended this frame is still listed, so its new press waits.
            if (touch) return false;
            touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
            return true;
        case PointerAction::Move:
            // Events of a finger that is not down count as handled; waiting would keep them
            // queued.
            if (!touch) return true;
            // Summed over the frame: moves of 3 and 4 give a delta of 7.
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            // A touch that began this frame stays Began even when it moves, so the press is not
            // missed.
            if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            return true;
        case PointerAction::Up:
            if (!touch) return true;
            if (touch->phase == TouchPhase::Began) return false;
            // The release may carry a last movement, which counts towards this frame's delta.
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            return true;
        case PointerAction::Cancel:
            if (!touch) return true;
            if (touch->phase == TouchPhase::Began) return false;
            touch->phase = TouchPhase::Canceled;
            return true;
    }
    return true;
}

}  // namespace Engine
