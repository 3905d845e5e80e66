#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// From one angle toward another along the shorter way round, in degrees; t is clamped to [0, 1]. The result is
// not wrapped: from 350 toward 10 it passes 360 on the way to 370.
inline float LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0) delta += 360;
    if (delta > 180) delta -= 360;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace Engine
