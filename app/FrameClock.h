#pragma once

#include <cstdint>

// The real clock of the window program: seconds between frames and pacing
// to a target frame rate.
class FrameClock {
public:
    // A longer frame (a breakpoint, a suspended laptop) is only this long for the game.
    static constexpr float MAX_FRAME_DELTA = 0.25f;

    FrameClock();
    // Seconds since the previous call (or since construction).
    float Tick();
    // Sleeps away what is left of the frame that began at the last Tick; no wait when framesPerSecond <= 0.
    void WaitForNextFrame(int framesPerSecond) const;

private:
    float SecondsSince(uint64_t counter) const;

    uint64_t frequency;
    uint64_t frameStart;
};
