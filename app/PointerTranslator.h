#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/math/Vector.h"

// Turns SDL mouse and finger events into engine pointers in pixels with the
// origin at the bottom left. The mouse is finger 0; touches get 1..N.
class PointerTranslator {
public:
    static constexpr int MOUSE_FINGER = 0;

    // Window size in SDL's window units and the drawable size in pixels (they differ on high-DPI screens).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Queues the engine pointer for a mouse or finger event; other events are ignored.
    void Handle(const SDL_Event& event);
    // Ends every held pointer, so nothing stays pressed while the window is away.
    void ReleaseAll();

private:
    using TouchKey = std::pair<SDL_TouchID, SDL_FingerID>;

    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    void HandleMouseMotion(const SDL_MouseMotionEvent& motion);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    int AssignFingerId(TouchKey key);
    Engine::Vector2 FromWindow(int x, int y) const;
    Engine::Vector2 FromNormalized(float x, float y) const;

    std::map<TouchKey, int> fingerIds;
    // Every held pointer, the mouse included, at its last position.
    std::map<int, Engine::Vector2> lastPositions;
    bool mouseHeld = false;
    float scaleX = 1;
    float scaleY = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
};
