/*
 * Plays strokes as pointer events, one frame per PlayFrame call; the shared frame counter decides
 * which event each stroke sends, until it reaches end.
 */
#include "app/Gesture.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"

Gesture::Gesture(std::vector<Stroke> strokesToPlay) : strokes(std::move(strokesToPlay)) {
    // One past the last lift: start 5 and length 3 lift on frame 8, so end is 9 and frame 8 still
    // gets played.
    for (const Stroke& stroke : strokes) end = std::max(end, stroke.start + stroke.length + 1);
}

void Gesture::PlayFrame() {
    for (const Stroke& stroke : strokes) Play(stroke);
    ++frame;
}

bool Gesture::IsOver() const { return frame >= end; }

void Gesture::Play(const Stroke& stroke) const {
    const int since = frame - stroke.start;
    if (since == 0) {
        Engine::Input::PointerDown(stroke.finger, stroke.from);
    } else if (since > 0 && since <= stroke.moving && since < stroke.length) {
        const float done = static_cast<float>(since) / static_cast<float>(stroke.moving);
        Engine::Input::PointerMove(stroke.finger, stroke.from + (stroke.to - stroke.from) * done);
    } else if (since == stroke.length) {
        Engine::Input::PointerUp(stroke.finger, stroke.to);
    }
}
