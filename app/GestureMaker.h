#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/Gesture.h"
#include "engine/math/Vector.h"

namespace Engine {
class Random;
}

// Random gestures over a screen: one to three fingers, each a tap, a double tap, a long hold or a drag across the
// screen and to its edges, and presses on buttons.
class GestureMaker {
public:
    static constexpr int MAX_FINGERS = 3;
    // Frames before a gesture in which no finger is down.
    static constexpr int MAX_IDLE_FRAMES = 20;

    // screen: width and height in pixels.
    GestureMaker(Engine::Random& random, Engine::Vector2 screen);

    // Mostly a tap on the point, sometimes a long hold, sometimes a press that slides off.
    Gesture Press(Engine::Vector2 button);
    // Each finger starts at the point itemPoint gives half the time, when it gives one; elsewhere anywhere.
    Gesture Fingers(const std::function<std::optional<Engine::Vector2>()>& itemPoint);

private:
    void AddFinger(int finger, int start, Engine::Vector2 from, std::vector<Stroke>& strokes);
    Stroke Tap(int finger, int start, Engine::Vector2 at);
    Stroke Hold(int finger, int start, Engine::Vector2 at);
    Stroke Drag(int finger, int start, Engine::Vector2 from);
    int FingerCount();
    int Frames(int least, int most);
    bool Chance(float probability);
    Engine::Vector2 AnyPoint();
    // Inside the outer twentieth of the screen's width, left or right.
    Engine::Vector2 EdgePoint();

    Engine::Random& random;
    Engine::Vector2 screen;
};
