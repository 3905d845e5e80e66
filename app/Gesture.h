#pragma once

#include <vector>

#include "engine/math/Vector.h"

// One finger's part of a gesture, counted in frames from the gesture's start: pressed at from on frame start,
// moved straight to `to` over the next `moving` frames, held there, and lifted there `length` frames after the
// press.
struct Stroke {
    int finger = 0;
    int start = 0;
    int length = 1;
    int moving = 0;
    Engine::Vector2 from;
    Engine::Vector2 to;
};

// Fingers played frame by frame through the engine's pointer input, as a person's would come.
class Gesture {
public:
    Gesture() = default;
    explicit Gesture(std::vector<Stroke> strokes);

    // Queues this frame's pointer events; call once before each frame.
    void PlayFrame();
    // Every finger has been lifted.
    bool IsOver() const;

private:
    void Play(const Stroke& stroke) const;

    std::vector<Stroke> strokes;
    int frame = 0;
    int end = 0;
};
