#pragma once

#include <cstdint>

namespace Engine {

// Seeded random source (xoshiro256**). Each caller states its range's ends.
class Random {
public:
    explicit Random(uint64_t seed = 1);

    // The runner's source, seeded from the "seed" setting or the runner options.
    static Random& Main();
    static void SeedMain(uint64_t seed);

    uint64_t NextBits();
    int RangeExclusive(int minInclusive, int maxExclusive);
    int RangeInclusive(int minInclusive, int maxInclusive);
    float RangeInclusive(float minInclusive, float maxInclusive);
    // [0, 1)
    float Value01Exclusive();

private:
    uint64_t state[4];
};

}  // namespace Engine
