/*
 * Times and paces frames with SDL's performance counter; Tick resets the frameStart from which
 * WaitForNextFrame measures.
 */
#include "app/FrameClock.h"

#include <SDL.h>

FrameClock::FrameClock() : frequency(SDL_GetPerformanceFrequency()), frameStart(SDL_GetPerformanceCounter()) {}

float FrameClock::Tick() {
    uint64_t now = SDL_GetPerformanceCounter();
    float elapsed = static_cast<float>(now - frameStart) / static_cast<float>(frequency);
    frameStart = now;
    return elapsed;
}

void FrameClock::WaitForNextFrame(int framesPerSecond) const {
    if (framesPerSecond <= 0) return;
    float remaining = 1.0f / static_cast<float>(framesPerSecond) - SecondsSince(frameStart);
    // The cast drops the fraction, so about 16.67 ms left asks for 16; a frame already over its
    // time is not delayed.
    if (remaining > 0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0f));
}

float FrameClock::SecondsSince(uint64_t counter) const {
    return static_cast<float>(SDL_GetPerformanceCounter() - counter) / static_cast<float>(frequency);
}
