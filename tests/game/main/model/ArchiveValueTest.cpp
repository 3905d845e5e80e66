/*
 * These tests fix how single archive values become text and how they come back from a JSON record.
 * Floats are written through F5 and F2, and lists and child links through the Join functions. The
 * Read functions take a record and a key, accept numbers or decimal text, and treat a missing key
 * as zero, false or empty. A key that is present with the wrong type or range must throw
 * ArchiveValueError instead of giving a default.
 */
#include "game/main/model/ArchiveValue.h"

#include <gtest/gtest.h>

namespace Game::Main::Model {
namespace {

using Json = ArchiveValue::Json;

// The expected texts are the decimals of the stored float, not of the literal. 12345.678f is held
// as 12345.677734375, so five places give 12345.67773 and two places round up to 12345.68.
TEST(ArchiveValueTest, FixedPointTextHasItsDigitsWhateverTheValue) {
    struct Case {
        float value;
        const char* f5;
        const char* f2;
    };
    for (Case c : {Case{1.5f, "1.50000", "1.50"}, Case{-0.25f, "-0.25000", "-0.25"}, Case{0, "0.00000", "0.00"},
                   Case{12345.678f, "12345.67773", "12345.68"}}) {
        EXPECT_EQ(ArchiveValue::F5(c.value), c.f5);
        EXPECT_EQ(ArchiveValue::F2(c.value), c.f2);
    }
}

TEST(ArchiveValueTest, NumbersReadFromJsonNumbersAndDecimalTextAbsentAsZero) {
    // The record mixes both forms a number may take, since a reader must accept 7 and "8" alike.
    // Negative decimal text has to work for signed reads too.
    const Json record = {{"a", 7}, {"b", "8"}, {"c", "2.50000"}, {"d", 1.25}, {"e", "-3"}};
    EXPECT_EQ(ArchiveValue::ReadInt(record, "a"), 7);
    EXPECT_EQ(ArchiveValue::ReadInt(record, "b"), 8);
    EXPECT_EQ(ArchiveValue::ReadInt(record, "e"), -3);
    EXPECT_EQ(ArchiveValue::ReadIndex(record, "b"), 8u);
    EXPECT_FLOAT_EQ(ArchiveValue::ReadFloat(record, "c"), 2.5f);
    EXPECT_FLOAT_EQ(ArchiveValue::ReadFloat(record, "d"), 1.25f);
    // A missing key is not an error: the writer leaves out fields that hold their default, so
    // absence has to read back as that default.
    EXPECT_EQ(ArchiveValue::ReadInt(record, "missing"), 0);
    EXPECT_FALSE(ArchiveValue::ReadBool(record, "missing"));
    EXPECT_EQ(ArchiveValue::ReadText(record, "missing"), "");
    EXPECT_TRUE(ArchiveValue::ReadUIntList(record, "missing").empty());
}

TEST(ArchiveValueTest, AValueOfTheWrongTypeOrRangeIsAnError) {
    // Each entry breaks one rule. 1e20 does not fit an int, 1e39 is a valid double but lies above
    // the float maximum of about 3.4e38, 256 is one past a colour byte, and the second link in
    // "1,2|x" is not a pair of numbers.
    const Json record = {{"list", {1, 2}}, {"word", "abc"},  {"negative", -1}, {"huge", 1e20},    {"beyondFloat", 1e39},
                         {"flag", "true"}, {"channel", 256}, {"text", 5},      {"nodes", "1,2|x"}};
    EXPECT_THROW(ArchiveValue::ReadInt(record, "list"), ArchiveValueError);
    EXPECT_THROW(ArchiveValue::ReadInt(record, "word"), ArchiveValueError);
    EXPECT_THROW(ArchiveValue::ReadIndex(record, "negative"), ArchiveValueError);
    EXPECT_THROW(ArchiveValue::ReadInt(record, "huge"), ArchiveValueError);
    EXPECT_THROW(ArchiveValue::ReadFloat(record, "beyondFloat"), ArchiveValueError);
    // The text "true" is refused, so the leniency that numbers get for decimal text does not
    // extend to booleans.
    EXPECT_THROW(ArchiveValue::ReadBool(record, "flag"), ArchiveValueError);
    EXPECT_THROW(ArchiveValue::ReadColorChannel(record, "channel"), ArchiveValueError);
    EXPECT_THROW(ArchiveValue::ReadText(record, "text"), ArchiveValueError);
    EXPECT_THROW(ArchiveValue::ReadNodes(record, "nodes"), ArchiveValueError);
}

TEST(ArchiveValueTest, ListsAndChildLinksRoundTrip) {
    EXPECT_EQ(ArchiveValue::JoinUInt({1003, 1007}), "1003,1007");
    EXPECT_EQ(ArchiveValue::JoinUInt({}), "");
    const std::vector<ChildNodeData> links = {{1004, 11}, {1009, 1}};
    // A comma separates the two numbers of a link and a bar separates links. The order of the
    // links must survive the round trip, as the vectors are compared in order.
    EXPECT_EQ(ArchiveValue::JoinNodes(links), "1004,11|1009,1");
    EXPECT_EQ(ArchiveValue::ParseNodes("1004,11|1009,1"), links);
    EXPECT_TRUE(ArchiveValue::ParseNodes("").empty());
    const Json record = {{"7", "1003,1007"}, {"48", "-1,2"}};
    EXPECT_EQ(ArchiveValue::ReadUIntList(record, "7"), (std::vector<std::uint32_t>{1003, 1007}));
    EXPECT_EQ(ArchiveValue::ReadIntList(record, "48"), (std::vector<int>{-1, 2}));
    EXPECT_EQ(ArchiveValue::ParseFloatOr("0.75", 0), 0.75f);
    // ParseFloatOr is the lenient counterpart of the readers: text that is no number gives the
    // caller's fallback, here 0.5, and does not throw.
    EXPECT_EQ(ArchiveValue::ParseFloatOr("full", 0.5f), 0.5f);
}

}  // namespace
}  // namespace Game::Main::Model
