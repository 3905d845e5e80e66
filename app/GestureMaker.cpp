/*
 * Draws random gestures and describes them as strokes for Gesture to play. Press aims one finger
 * at a button, while Fingers gives each of several fingers its own start and kind of movement. All
 * choices come from the one shared generator, so the order and number of draws decide what a given
 * seed produces, and adding or moving a draw changes the gestures after it.
 */
#include "app/GestureMaker.h"

#include "engine/core/Random.h"

namespace {

constexpr int MAX_FINGER_STAGGER_FRAMES = 12;
constexpr float TWO_FINGERS = 0.2f;
constexpr float THREE_FINGERS = 0.1f;
constexpr float FROM_AN_ITEM = 0.5f;

// What each finger does; the rest of the time it drags.
constexpr float TAP = 0.3f;
constexpr float DOUBLE_TAP = 0.15f;
constexpr float HOLD = 0.15f;

// At 60 frames a second a press of up to 5 frames is a tap, one of 6 or more is not.
constexpr int MIN_TAP_FRAMES = 1;
// Reaches past the tap limit given above on purpose of range: lengths 1 to 8 yield both presses
// that count as taps and slightly longer ones.
constexpr int MAX_TAP_FRAMES = 8;
constexpr int MIN_TAP_GAP_FRAMES = 1;
constexpr int MAX_TAP_GAP_FRAMES = 10;
constexpr int MIN_HOLD_FRAMES = 30;
constexpr int MAX_HOLD_FRAMES = 150;
constexpr int MIN_DRAG_FRAMES = 10;
constexpr int MAX_DRAG_FRAMES = 90;
constexpr int MAX_DRAG_REST_FRAMES = 60;
constexpr float DRAG_TO_AN_EDGE = 0.5f;
constexpr float EDGE_WIDTH = 0.05f;

// A button press; the rest of the time it slides off.
constexpr float PRESS_TAP = 0.7f;
constexpr float PRESS_HOLD = 0.2f;
// Unlike the range for free taps, 2 to 5 frames stays within the tap limit.
constexpr int MIN_BUTTON_TAP_FRAMES = 2;
constexpr int MAX_BUTTON_TAP_FRAMES = 5;
// Long enough for the map's reset button, which fills in a second.
constexpr int MIN_BUTTON_HOLD_FRAMES = 60;
constexpr int MAX_BUTTON_HOLD_FRAMES = 100;
constexpr int SLIDE_OFF_FRAMES = 20;

}  // namespace

// The generator is held by reference, so it must outlive this object, and its state advances with
// every gesture made.
GestureMaker::GestureMaker(Engine::Random& random, Engine::Vector2 screen) : random(random), screen(screen) {}

Gesture GestureMaker::Press(Engine::Vector2 button) {
    const int start = Frames(0, MAX_IDLE_FRAMES);
    // A single draw picks the kind by running totals: below 0.7 a tap, below 0.9 a hold, otherwise
    // a slide.
    const float kind = random.Value01Exclusive();
    if (kind < PRESS_TAP) {
        return Gesture({{0, start, Frames(MIN_BUTTON_TAP_FRAMES, MAX_BUTTON_TAP_FRAMES), 0, button, button}});
    }
    if (kind < PRESS_TAP + PRESS_HOLD) {
        return Gesture({{0, start, Frames(MIN_BUTTON_HOLD_FRAMES, MAX_BUTTON_HOLD_FRAMES), 0, button, button}});
    }
    // The length is one more than the movement, so the finger reaches the end point on frame 20
    // and lifts there on frame 21.
    return Gesture({{0, start, SLIDE_OFF_FRAMES + 1, SLIDE_OFF_FRAMES, button, AnyPoint()}});
}

Gesture GestureMaker::Fingers(const std::function<std::optional<Engine::Vector2>()>& itemPoint) {
    std::vector<Stroke> strokes;
    int start = Frames(0, MAX_IDLE_FRAMES);
    const int count = FingerCount();
    for (int finger = 0; finger < count; ++finger) {
        const std::optional<Engine::Vector2> item = Chance(FROM_AN_ITEM) ? itemPoint() : std::nullopt;
        // value_or evaluates its argument even when there is an item, so AnyPoint draws its two
        // numbers either way.
        AddFinger(finger, start, item.value_or(AnyPoint()), strokes);
        // start only grows, by 0 to 12 frames per finger, so fingers may land together or overlap
        // but a higher number never lands before a lower one.
        start += Frames(0, MAX_FINGER_STAGGER_FRAMES);
    }
    return Gesture(std::move(strokes));
}

void GestureMaker::AddFinger(int finger, int start, Engine::Vector2 from, std::vector<Stroke>& strokes) {
    const float kind = random.Value01Exclusive();
    if (kind < TAP) {
        strokes.push_back(Tap(finger, start, from));
    } else if (kind < TAP + DOUBLE_TAP) {
        const Stroke first = Tap(finger, start, from);
        strokes.push_back(first);
        // The second tap is counted from the lift of the first: start 10, length 4 and gap 3 press
        // again at 17. A gap of at least 1 keeps the lift and the new press of this finger in
        // different frames.
        strokes.push_back(
            Tap(finger, first.start + first.length + Frames(MIN_TAP_GAP_FRAMES, MAX_TAP_GAP_FRAMES), from));
    } else if (kind < TAP + DOUBLE_TAP + HOLD) {
        strokes.push_back(Hold(finger, start, from));
    } else {
        strokes.push_back(Drag(finger, start, from));
    }
}

Stroke GestureMaker::Tap(int finger, int start, Engine::Vector2 at) {
    return {finger, start, Frames(MIN_TAP_FRAMES, MAX_TAP_FRAMES), 0, at, at};
}

Stroke GestureMaker::Hold(int finger, int start, Engine::Vector2 at) {
    return {finger, start, Frames(MIN_HOLD_FRAMES, MAX_HOLD_FRAMES), 0, at, at};
}

Stroke GestureMaker::Drag(int finger, int start, Engine::Vector2 from) {
    const int moving = Frames(MIN_DRAG_FRAMES, MAX_DRAG_FRAMES);
    const Engine::Vector2 to = Chance(DRAG_TO_AN_EDGE) ? EdgePoint() : AnyPoint();
    // The extra frame leaves room for the last move before the lift: moving 30 and a rest of 20
    // give length 51.
    return {finger, start, moving + 1 + Frames(0, MAX_DRAG_REST_FRAMES), moving, from, to};
}

int GestureMaker::FingerCount() {
    // One draw decides: below 0.1 three fingers, below 0.3 two, otherwise one.
    const float count = random.Value01Exclusive();
    if (count < THREE_FINGERS) return MAX_FINGERS;
    return count < THREE_FINGERS + TWO_FINGERS ? 2 : 1;
}

int GestureMaker::Frames(int least, int most) { return random.RangeInclusive(least, most); }

bool GestureMaker::Chance(float probability) { return random.Value01Exclusive() < probability; }

Engine::Vector2 GestureMaker::AnyPoint() {
    // Braced initialisers are evaluated left to right, so x is drawn before y and the order of
    // draws stays fixed.
    return {random.RangeInclusive(0.0f, screen.x), random.RangeInclusive(0.0f, screen.y)};
}

Engine::Vector2 GestureMaker::EdgePoint() {
    const float inward = random.RangeInclusive(0.0f, screen.x * EDGE_WIDTH);
    // On a screen 1000 wide, inward is 0 to 50, which gives x from 0 to 50 or from 950 to 1000.
    return {Chance(0.5f) ? inward : screen.x - inward, random.RangeInclusive(0.0f, screen.y)};
}
