#pragma once

#include <cstdint>

namespace Engine {

// The engine clock. Only the runner advances it; everything time-dependent reads it.
class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    static float GetTime() { return static_cast<float>(time); }
    static float GetDeltaTime() { return deltaTime; }
    static float GetRealtimeSinceStartup() { return static_cast<float>(realtimeSinceStartup); }
    static uint64_t GetFrameCount() { return frameCount; }

    static void Reset();
    static void BeginFrame(float frameDelta, float realDelta);

private:
    // Summed in double so long sessions do not drift.
    static inline double time = 0;
    static inline float deltaTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline uint64_t frameCount = 0;
};

}  // namespace Engine
