/*
 * Turns SDL mouse and touch events into the engine's pointer events, in pixels with y growing
 * upwards. The mouse has a fixed finger number and touches get numbers above it. lastPositions
 * holds the pointers that are down and where they were last seen; it decides which numbers are
 * free and lets ReleaseAll lift everything. SetSizes supplies the scale that the conversions need.
 */
#include "app/PointerTranslator.h"

#include "engine/input/Input.h"

using Engine::Input;
using Engine::Vector2;

void PointerTranslator::SetSizes(int windowWidth, int windowHeight, int newPixelWidth, int newPixelHeight) {
    pixelWidth = newPixelWidth;
    pixelHeight = newPixelHeight;
    // Window units and pixels can differ: a window 800 wide with 1600 pixels gives 2. A width of
    // zero falls back to 1 instead of dividing by it.
    scaleX = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1;
    scaleY = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1;
}

void PointerTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void PointerTranslator::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    // A touch also arrives as a synthetic mouse event; the finger event already carries it.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    Vector2 position = FromWindow(button.x, button.y);
    // mouseHeld pairs the events: a second press while held, or a release without a press, sends
    // nothing.
    if (button.type == SDL_MOUSEBUTTONDOWN && !mouseHeld) {
        mouseHeld = true;
        lastPositions[MOUSE_FINGER] = position;
        Input::PointerDown(MOUSE_FINGER, position);
    } else if (button.type == SDL_MOUSEBUTTONUP && mouseHeld) {
        mouseHeld = false;
        lastPositions.erase(MOUSE_FINGER);
        Input::PointerUp(MOUSE_FINGER, position);
    }
}

void PointerTranslator::HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
    // Movement with no button held is dropped, so the engine sees the mouse only while it presses.
    if (motion.which == SDL_TOUCH_MOUSEID || !mouseHeld) return;
    Vector2 position = FromWindow(motion.x, motion.y);
    lastPositions[MOUSE_FINGER] = position;
    Input::PointerMove(MOUSE_FINGER, position);
}

void PointerTranslator::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // Finger ids are looked up together with their device, so equal ids on two touch devices stay
    // apart.
    TouchKey key{finger.touchId, finger.fingerId};
    Vector2 position = FromNormalized(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) {
        int id = AssignFingerId(key);
        lastPositions[id] = position;
        Input::PointerDown(id, position);
        return;
    }
    auto found = fingerIds.find(key);
    // The finger is no longer known, for instance after ReleaseAll, so its later moves and lift
    // are ignored.
    if (found == fingerIds.end()) return;
    // Copied out because the lift below erases the entry that found points to.
    int id = found->second;
    if (finger.type == SDL_FINGERMOTION) {
        lastPositions[id] = position;
        Input::PointerMove(id, position);
    } else {
        fingerIds.erase(found);
        lastPositions.erase(id);
        Input::PointerUp(id, position);
    }
}

int PointerTranslator::AssignFingerId(TouchKey key) {
    // A repeated press of a known finger keeps its number.
    if (auto found = fingerIds.find(key); found != fingerIds.end()) return found->second;
    // The smallest free id keeps the numbers small however long the program runs.
    int id = MOUSE_FINGER + 1;
    while (lastPositions.contains(id)) ++id;
    // The number counts as taken only once the caller enters it in lastPositions. With 1 and 3
    // above the mouse in use, the next finger gets 2 above it.
    fingerIds[key] = id;
    return id;
}

void PointerTranslator::ReleaseAll() {
    // Lifts come before the clearing because the loop reads the map; each pointer goes up where it
    // was last seen.
    for (const auto& [id, position] : lastPositions) Input::PointerUp(id, position);
    lastPositions.clear();
    fingerIds.clear();
    mouseHeld = false;
}

Vector2 PointerTranslator::FromWindow(int x, int y) const {
    // The centre of the pointed-at window unit, flipped so y grows upwards.
    return {(x + 0.5f) * scaleX, pixelHeight - (y + 0.5f) * scaleY};
}

// SDL gives touches as 0 to 1 with y growing downwards: y = 0.25 on 1200 pixels becomes 900.
Vector2 PointerTranslator::FromNormalized(float x, float y) const { return {x * pixelWidth, (1 - y) * pixelHeight}; }
