/*
 * Pins down how text is split and parsed, mainly at the edges where a lenient parser would accept
 * too much.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Engine {
namespace {

TEST(TextSplitTest, KeepsEmptyParts) {
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("x", '|'), (std::vector<std::string>{"x"}));
}

TEST(ParseNumberTest, TakesOnlyANumberThatIsTheWholeText) {
    EXPECT_EQ(ParseNumber<int>("42"), 42);
    EXPECT_EQ(ParseNumber<int>("-7"), -7);
    EXPECT_EQ(ParseNumber<float>("2.5"), 2.5f);
    // This is 2^32 - 1, the largest value that fits; one more must be refused below, not wrapped
    // to 0.
    EXPECT_EQ(ParseNumber<std::uint32_t>("4294967295"), 4294967295u);
    for (const char* bad : {"", " 1", "1 ", "1x", "x", "+1"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
    EXPECT_FALSE(ParseNumber<std::uint32_t>("4294967296"));
    EXPECT_FALSE(ParseNumber<std::uint32_t>("-1"));
}

TEST(ParseFiniteNumberTest, TakesNoInfinityOrNotANumber) {
    EXPECT_EQ(ParseFiniteNumber<float>("-2.5"), -2.5f);
    // "1e99" is well formed but beyond the float range, which ends near 3.4e38.
    for (const char* bad : {"inf", "-inf", "nan", "", "1e99"}) EXPECT_FALSE(ParseFiniteNumber<float>(bad)) << bad;
}

}  // namespace
}  // namespace Engine
