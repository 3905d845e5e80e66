/*
 * Draws numbers from seeded sources and checks repeatability, bounds and coverage. The range tests
 * each build a source from a fixed seed, so a failure repeats on the next run. They assert the
 * bounds on each draw, collect the values, and then check that the whole range was reached. One
 * test goes through a Runner instead, because the shared source gets its seed there.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/runner/Runner.h"

namespace Engine {
namespace {

// The widest range whose values are counted holds ten of them. The chance of missing one in 20000
// even draws is 0.9 to the power 20000, which is practically zero.
constexpr int DRAWS = 20000;

struct IntRange {
    int min;
    int max;
};

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random first(42);
    Random second(42);
    Random other(43);
    int differences = 0;

    for (int i = 0; i < 100; ++i) {
        uint64_t bits = first.NextBits();
        EXPECT_EQ(bits, second.NextBits()) << i;
        // Two different seeds may agree on a draw by chance, so the test asks for more than 90
        // differences in 100, not for all of them.
        if (bits != other.NextBits()) ++differences;
    }
    EXPECT_GT(differences, 90);
}

TEST(RandomTest, RunnerSeedsTheMainSource) {
    std::vector<int> draws[2];
    for (std::vector<int>& run : draws) {
        // The runner is destroyed at the end of each pass, so the second pass starts from the seed
        // again and not from where the first stopped.
        Runner runner(RunnerOptions{.seed = 7});
        for (int i = 0; i < 50; ++i) run.push_back(Random::Main().RangeExclusive(0, 1000));
    }

    EXPECT_EQ(draws[0], draws[1]);
}

TEST(RandomTest, RangeExclusiveNeverReturnsMaxAndReachesEveryOtherValue) {
    // {7, 8} holds the single value 7, and the last range puts the excluded end at the largest
    // int.
    const std::vector<IntRange> ranges = {{0, 2}, {0, 7}, {-5, 5}, {7, 8}, {INT_MAX - 3, INT_MAX}};
    Random random(1);
    for (const IntRange& range : ranges) {
        std::set<int> seen;
        for (int i = 0; i < DRAWS; ++i) {
            int value = random.RangeExclusive(range.min, range.max);
            ASSERT_GE(value, range.min) << range.min << ".." << range.max;
            ASSERT_LT(value, range.max) << range.min << ".." << range.max;
            seen.insert(value);
        }
        // All values are already known to be in bounds, so a matching count proves that each one
        // was drawn: {-5, 5} must give 5 - (-5) = 10 distinct values.
        EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(range.max) - range.min)
            << range.min << ".." << range.max;
    }
}

TEST(RandomTest, RangeInclusiveReturnsBothEnds) {
    // With INT_MAX as the included end, max + 1 does not fit an int, so this range fails if the
    // upper end is computed that way.
    const std::vector<IntRange> ranges = {{0, 1}, {0, 6}, {-3, 3}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
    Random random(2);
    for (const IntRange& range : ranges) {
        std::set<int> seen;
        for (int i = 0; i < DRAWS; ++i) {
            int value = random.RangeInclusive(range.min, range.max);
            ASSERT_GE(value, range.min) << range.min << ".." << range.max;
            ASSERT_LE(value, range.max) << range.min << ".." << range.max;
            seen.insert(value);
        }
        EXPECT_TRUE(seen.contains(range.min)) << range.min << ".." << range.max;
        EXPECT_TRUE(seen.contains(range.max)) << range.min << ".." << range.max;
        EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(range.max) - range.min + 1);
    }
}

TEST(RandomTest, FullIntRangeStaysInBounds) {
    Random random(3);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // Every int is in bounds here, so the signs are checked instead: a range width of 2^32
        // that wrapped to 0 could leave the draws stuck at one end.
        int value = random.RangeInclusive(INT_MIN, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, FloatInclusiveStaysWithinBoundsAndSpreads) {
    struct FloatRange {
        float min;
        float max;
    };
    const std::vector<FloatRange> ranges = {{0, 1}, {-2.5f, 2.5f}, {3, 3.5f}, {-100, -99}};
    Random random(4);
    for (const FloatRange& range : ranges) {
        // Both start at the opposite end, so the first draw replaces them.
        float lowest = range.max;
        float highest = range.min;
        for (int i = 0; i < DRAWS; ++i) {
            float value = random.RangeInclusive(range.min, range.max);
            ASSERT_GE(value, range.min) << range.min << ".." << range.max;
            ASSERT_LE(value, range.max) << range.min << ".." << range.max;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        float width = range.max - range.min;
        // The draws must come within one percent of each end: for {-2.5, 2.5} the width is 5, so
        // below -2.45 and above 2.45.
        EXPECT_LT(lowest, range.min + width * 0.01f) << range.min << ".." << range.max;
        EXPECT_GT(highest, range.max - width * 0.01f) << range.min << ".." << range.max;
    }
}

TEST(RandomTest, UnitValueIsBelowOne) {
    Random random(5);
    for (int i = 0; i < DRAWS; ++i) {
        float value = random.Value01Exclusive();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

TEST(RandomTest, DegenerateRangesReturnTheMinimum) {
    Random random(6);

    EXPECT_EQ(random.RangeExclusive(5, 5), 5);
    // A reversed range is treated like an empty one: the first argument comes back, and the ends
    // are not swapped.
    EXPECT_EQ(random.RangeExclusive(5, 3), 5);
    EXPECT_EQ(random.RangeInclusive(4, 4), 4);
    EXPECT_EQ(random.RangeInclusive(4, -4), 4);
    EXPECT_FLOAT_EQ(random.RangeInclusive(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace Engine
