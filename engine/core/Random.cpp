/*
 * Produces repeatable random numbers: the seed is spread over four state words, and each draw
 * steps that state once through NextBits. The range methods shape those bits, so the order of
 * calls decides what each caller gets.
 */
#include "engine/core/Random.h"

namespace Engine {

namespace {
uint64_t SplitMix(uint64_t& seed) {
    uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }
}  // namespace

Random::Random(uint64_t seed) {
    // SplitMix moves the seed on at each call, so the words differ and even seed 0 avoids the
    // all-zero state, which would yield zeros forever.
    for (uint64_t& word : state) word = SplitMix(seed);
}

Random& Random::Main() {
    static Random main;
    return main;
}

void Random::SeedMain(uint64_t seed) { Main() = Random(seed); }

uint64_t Random::NextBits() {
    // Taken from the old state, like shifted below; the xor steps after them depend on their
    // order.
    uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

int Random::RangeExclusive(int minInclusive, int maxExclusive) {
    // An empty range returns its minimum without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the span may not fit an int. For 3 to 7 it is 4, giving 3 to 6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The added 1 makes the maximum reachable: 3 to 7 spans 5 values.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::RangeInclusive(float minInclusive, float maxInclusive) {
    constexpr double steps = static_cast<double>((1u << 24) - 1);
    // The top 24 bits over their largest value, so the unit reaches both 0 and exactly 1.
    double unit = static_cast<double>(NextBits() >> 40) / steps;
    return static_cast<float>(minInclusive + unit * (static_cast<double>(maxInclusive) - minInclusive));
}

// Divided by 2^24, one more than the largest draw, so 1 is never reached; 24 bits fit a float
// without rounding up.
float Random::Value01Exclusive() { return static_cast<float>(static_cast<double>(NextBits() >> 40) / (1u << 24)); }

}  // namespace Engine
