/*
 * Keeps the clock's totals: BeginFrame adds the frame and real deltas separately, and the first
 * frame after Reset counts as 1.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::Reset() {
    time = 0;
    deltaTime = 0;
    realtimeSinceStartup = 0;
    frameCount = 0;
}

void Time::BeginFrame(float frameDelta, float realDelta) {
    deltaTime = frameDelta;
    time += frameDelta;
    realtimeSinceStartup += realDelta;
    ++frameCount;
}

}  // namespace Engine
