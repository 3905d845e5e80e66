/*
 * Feeds hand-built big-endian bytes to the ParseUtil readers and checks the value, the stream
 * position and the failure flag. Strings and arrays begin with a 16-bit count, and an array with
 * count zero is reported as absent, not as empty. A read that runs short or meets an overlong
 * string fails the stream and moves it to its end, after which later reads give default values.
 * ReadByte differs: at the end it returns 255 and leaves the flag alone.
 */
#include "game/core/ParseUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using Game::Utils::ByteStream;
using Game::Utils::ParseUtil;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds table bytes by hand, big-endian as the tables store them.
class TableBytes {
public:
    // The appending methods return the object itself, so a record can be written as one chain in
    // field order.
    TableBytes& Raw(const Bytes& values) {
        bytes.insert(bytes.end(), values.begin(), values.end());
        return *this;
    }
    // Keeps the low 16 bits only, high byte first: 258 becomes 01 02. Counts up to 0xFFFF can
    // therefore be passed as plain ints, including those that would be negative as signed 16-bit
    // values.
    TableBytes& Int16(int value) {
        return Raw({static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
    }
    TableBytes& Int32(int value) {
        return Raw({static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                    static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
    }
    // The count is in bytes, not characters: the two characters of "帽子" give a count of 6. Nothing
    // limits the length here, and a text above 65535 bytes would get a truncated count.
    TableBytes& String(const std::string& text) {
        Int16(static_cast<int>(text.size()));
        return Raw(Bytes(text.begin(), text.end()));
    }
    // Returns a reference into this object. After a chain on a temporary, the bytes must be copied
    // within the same statement, as the tests do by storing them in a Bytes value.
    const Bytes& Get() const { return bytes; }

private:
    Bytes bytes;
};

template <typename T>
struct DecodeCase {
    Bytes bytes;
    T expected;
};

TEST(ParseUtilTest, ReadInt32DecodesBigEndianTwosComplement) {
    // Negative values check the sign handling: FF FF FF 9C is 156 - 256 = -100. The last two rows
    // are the ends of the int range.
    const std::vector<DecodeCase<int>> cases = {
        {{0x00, 0x00, 0x00, 0x01}, 1},
        {{0x12, 0x34, 0x56, 0x78}, 0x12345678},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0xFF, 0xFF, 0xFF, 0x9C}, -100},
        {{0x80, 0x00, 0x00, 0x00}, std::numeric_limits<int>::min()},
        {{0x7F, 0xFF, 0xFF, 0xFF}, std::numeric_limits<int>::max()},
    };
    for (const auto& testCase : cases) {
        ByteStream stream(testCase.bytes);
        EXPECT_EQ(ParseUtil::ReadInt32(stream), testCase.expected);
        EXPECT_EQ(stream.Position(), 4u);
        EXPECT_FALSE(stream.Failed());
    }
}

TEST(ParseUtilTest, ReadInt16AndUInt16DecodeTheSameBytesSignedAndUnsigned) {
    struct Case {
        Bytes bytes;
        int signedValue;
        unsigned int unsignedValue;
    };
    const std::vector<Case> cases = {
        {{0x00, 0x01}, 1, 1u},          {{0x01, 0x02}, 258, 258u},  {{0x7F, 0xFF}, 32767, 32767u},
        {{0x80, 0x00}, -32768, 32768u}, {{0xFF, 0xFF}, -1, 65535u},
    };
    for (const auto& testCase : cases) {
        // Each read advances its stream, so the two readers need one stream each over the same
        // bytes. For 80 00 the unsigned result is 32768 and the signed one 32768 - 65536 = -32768.
        ByteStream signedStream(testCase.bytes);
        ByteStream unsignedStream(testCase.bytes);
        EXPECT_EQ(ParseUtil::ReadInt16(signedStream), testCase.signedValue);
        EXPECT_EQ(ParseUtil::ReadUInt16(unsignedStream), testCase.unsignedValue);
        EXPECT_EQ(signedStream.Position(), 2u);
        EXPECT_EQ(unsignedStream.Position(), 2u);
    }
}

TEST(ParseUtilTest, ReadFloat32DecodesBigEndianSinglePrecision) {
    const std::vector<DecodeCase<float>> cases = {
        {{0x3F, 0x80, 0x00, 0x00}, 1.0f},        {{0xBF, 0x80, 0x00, 0x00}, -1.0f},
        {{0x40, 0x49, 0x0F, 0xDB}, 3.14159274f}, {{0xC2, 0xF6, 0xE9, 0x79}, -123.456f},
        {{0x00, 0x00, 0x00, 0x00}, 0.0f},        {{0x7F, 0x80, 0x00, 0x00}, std::numeric_limits<float>::infinity()},
    };
    for (const auto& testCase : cases) {
        ByteStream stream(testCase.bytes);
        // Exact comparison works because the four bytes are the float's own bit pattern and no
        // arithmetic rounds it. A NaN row could not be checked this way, as NaN is unequal to
        // itself.
        EXPECT_EQ(ParseUtil::ReadFloat32(stream), testCase.expected);
        EXPECT_EQ(stream.Position(), 4u);
    }
}

TEST(ParseUtilTest, ReadBoolIsTrueOnlyForOne) {
    const std::vector<DecodeCase<bool>> cases = {
        {{0}, false}, {{1}, true}, {{2}, false}, {{128}, false}, {{255}, false},
    };
    for (const auto& testCase : cases) {
        ByteStream stream(testCase.bytes);
        // Any byte other than 1 reads as false, so this is not the usual non-zero test. The cast
        // makes a failure message show the byte as a number instead of a character.
        EXPECT_EQ(ParseUtil::ReadBool(stream), testCase.expected) << int(testCase.bytes[0]);
        EXPECT_EQ(stream.Position(), 1u);
    }
}

TEST(ParseUtilTest, ReadByteGivesEachByteThen255AtTheEndWithoutFailing) {
    // The data stops at 0xFE so that the 255 below can only come from the end of the stream. A
    // stored 0xFF would give the same result, so callers can't tell the two apart by value.
    const Bytes bytes = {0x00, 0x7F, 0xFE};
    ByteStream stream(bytes);
    EXPECT_EQ(ParseUtil::ReadByte(stream), 0x00);
    EXPECT_EQ(ParseUtil::ReadByte(stream), 0x7F);
    EXPECT_EQ(ParseUtil::ReadByte(stream), 0xFE);
    EXPECT_EQ(ParseUtil::ReadByte(stream), 255);
    EXPECT_EQ(ParseUtil::ReadByte(stream), 255);
    // At the end the byte read is 255, which is not 1, hence false without a failure.
    EXPECT_FALSE(ParseUtil::ReadBool(stream));
    EXPECT_FALSE(stream.Failed());
}

TEST(ParseUtilTest, ReadStringDecodesTheCountedUtf8Bytes) {
    // 2048 bytes is the longest string accepted; the failure cases below show 2049 being refused.
    // The non-ASCII texts check that the count is taken as bytes.
    const std::vector<std::string> texts = {"a", "item_001", "衣服", "Grüße 🎨", std::string(2048, 'x')};
    for (const auto& text : texts) {
        const Bytes bytes = TableBytes().String(text).Get();
        ByteStream stream(bytes);
        EXPECT_EQ(ParseUtil::ReadString(stream), text);
        EXPECT_EQ(stream.Position(), bytes.size());
        EXPECT_FALSE(stream.Failed());
    }
}

TEST(ParseUtilTest, EmptyStringConsumesOnlyTheCountBytes) {
    const Bytes bytes = TableBytes().Int16(0).Int32(7).Get();
    ByteStream stream(bytes);
    EXPECT_EQ(ParseUtil::ReadString(stream), "");
    EXPECT_EQ(stream.Position(), 2u);
    // Reading 7 proves that the next field starts right after the two count bytes.
    EXPECT_EQ(ParseUtil::ReadInt32(stream), 7);
}

TEST(ParseUtilTest, ConsecutiveStringsDoNotLeakThroughTheSharedBuffer) {
    // The second string is shorter than the first, so leftover bytes would show up as extra
    // characters after "ab".
    const Bytes bytes = TableBytes().String("longer text").String("ab").Get();
    ByteStream stream(bytes);
    EXPECT_EQ(ParseUtil::ReadString(stream), "longer text");
    EXPECT_EQ(ParseUtil::ReadString(stream), "ab");
}

TEST(ParseUtilTest, ReadInt32ArrayReadsTheCountedValues) {
    const Bytes bytes = TableBytes().Int16(3).Int32(1).Int32(-2).Int32(300000).Get();
    ByteStream stream(bytes);
    EXPECT_EQ(ParseUtil::ReadInt32Array(stream), (std::vector<int>{1, -2, 300000}));
    EXPECT_EQ(stream.Position(), bytes.size());
}

TEST(ParseUtilTest, ReadStringArrayReadsTheCountedStrings) {
    const Bytes bytes = TableBytes().Int16(3).String("top").String("").String("帽子").Get();
    ByteStream stream(bytes);
    // An empty string inside an array is an element like the others; only a zero array count means
    // absent.
    EXPECT_EQ(ParseUtil::ReadStringArray(stream), (std::vector<std::string>{"top", "", "帽子"}));
    EXPECT_EQ(stream.Position(), bytes.size());
}

TEST(ParseUtilTest, ArrayCountZeroIsAbsentAndConsumesTwoBytes) {
    const Bytes bytes = TableBytes().Int16(0).Int16(0).Int32(9).Get();
    ByteStream stream(bytes);
    // Each absent array takes its two count bytes and no more, so the int is found at offset 4.
    EXPECT_FALSE(ParseUtil::ReadInt32Array(stream).has_value());
    EXPECT_FALSE(ParseUtil::ReadStringArray(stream).has_value());
    EXPECT_EQ(ParseUtil::ReadInt32(stream), 9);
    EXPECT_FALSE(stream.Failed());
}

TEST(ParseUtilTest, ArrayCountIsUnsigned) {
    // 0x8001 is 32769, but would be -32767 if the count were read as signed. The last element is
    // 32768, which shows that the whole array was read.
    const int count = 0x8001;
    TableBytes table;
    table.Int16(count);
    for (int index = 0; index < count; ++index) {
        table.Int32(index);
    }
    ByteStream stream(table.Get());
    const auto values = ParseUtil::ReadInt32Array(stream);
    // Stops the test here if the array is absent, since the lines below dereference it.
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->size(), static_cast<std::size_t>(count));
    EXPECT_EQ(values->back(), count - 1);
}

// One failing read: read performs it and checks the value it returns. The name becomes part of the
// test name, so it must be unique and hold only letters, digits and underscores.
struct FailureCase {
    const char* name;
    Bytes bytes;
    std::function<void(ByteStream&)> read;
};

class ParseUtilFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ParseUtilFailureTest, FailsTheStreamAndLeavesItAtTheEnd) {
    const FailureCase& testCase = GetParam();
    ByteStream stream(testCase.bytes);
    testCase.read(stream);
    EXPECT_TRUE(stream.Failed());
    EXPECT_EQ(stream.Remaining(), 0u);
    // Even after a failure ReadByte gives 255, while ReadInt32 gives 0, and neither clears the
    // flag.
    EXPECT_EQ(ParseUtil::ReadByte(stream), 255);
    EXPECT_EQ(ParseUtil::ReadInt32(stream), 0);
    EXPECT_TRUE(stream.Failed());
}

// Count and data length are set apart so that they can disagree: (5, 4) promises five bytes and
// supplies four.
Bytes CountedBytes(int count, std::size_t available) {
    TableBytes table;
    table.Int16(count);
    return table.Raw(Bytes(available, 'a')).Get();
}

// StringCount2049 has all its bytes present, so it fails on length alone. In StringCountTopBitSet
// the low bits of 0x8005 say 5 and ten bytes follow, so a reader that dropped the top bit would
// wrongly succeed. The array cases run short or meet a bad string after a valid count, and the
// whole array is then absent: elements already read are not handed back.
INSTANTIATE_TEST_SUITE_P(
    Truncated, ParseUtilFailureTest,
    testing::Values(
        FailureCase{"Int16OneByte", {0x01}, [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadInt16(s), 0); }},
        FailureCase{"UInt16Empty", {}, [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadUInt16(s), 0u); }},
        FailureCase{
            "Int32ThreeBytes", {0x00, 0x00, 0x01}, [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadInt32(s), 0); }},
        FailureCase{"Float32TwoBytes", {0x3F, 0x80}, [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadFloat32(s), 0.0f); }},
        FailureCase{"StringCountOneByte", {0x00}, [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadString(s), ""); }},
        FailureCase{"StringCountBeyondData", CountedBytes(5, 4),
                    [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadString(s), ""); }},
        FailureCase{"StringCount2049", CountedBytes(2049, 2049),
                    [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadString(s), ""); }},
        FailureCase{"StringCountMinusOne", CountedBytes(0xFFFF, 10),
                    [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadString(s), ""); }},
        FailureCase{"StringCountTopBitSet", CountedBytes(0x8005, 10),
                    [](ByteStream& s) { EXPECT_EQ(ParseUtil::ReadString(s), ""); }},
        FailureCase{"Int32ArrayShortOfValues", TableBytes().Int16(2).Int32(1).Raw({0, 0, 0}).Get(),
                    [](ByteStream& s) { EXPECT_FALSE(ParseUtil::ReadInt32Array(s).has_value()); }},
        FailureCase{"StringArrayShortOfStrings", TableBytes().Int16(3).String("a").String("b").Get(),
                    [](ByteStream& s) { EXPECT_FALSE(ParseUtil::ReadStringArray(s).has_value()); }},
        FailureCase{"StringArrayWithTruncatedString", TableBytes().Int16(2).String("a").Int16(6).Raw({'x', 'y'}).Get(),
                    [](ByteStream& s) { EXPECT_FALSE(ParseUtil::ReadStringArray(s).has_value()); }},
        FailureCase{"StringArrayWithOverlongString", TableBytes().Int16(1).Raw(CountedBytes(2049, 2049)).Get(),
                    [](ByteStream& s) { EXPECT_FALSE(ParseUtil::ReadStringArray(s).has_value()); }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(ParseUtilTest, FailureIsStickyForTheRestOfTheRecord) {
    // The string promises five bytes and only two follow, so the failure comes in the second
    // field. The reads after it return absent and false instead of picking up 'a' and 'b' as data.
    const Bytes bytes = TableBytes().Int32(4).Int16(5).Raw({'a', 'b'}).Get();
    ByteStream stream(bytes);
    EXPECT_EQ(ParseUtil::ReadInt32(stream), 4);
    EXPECT_EQ(ParseUtil::ReadString(stream), "");
    EXPECT_FALSE(ParseUtil::ReadInt32Array(stream).has_value());
    EXPECT_FALSE(ParseUtil::ReadBool(stream));
    EXPECT_TRUE(stream.Failed());
}

TEST(ParseUtilTest, ReadsAMixedRecordInOrder) {
    // Any reader that consumed one byte too many or too few would shift all later fields. 3F C0 00
    // 00 is 1.5, and the lone zero count is an absent string array placed directly before a
    // present one.
    const Bytes bytes = TableBytes()
                            .String("chair")
                            .Raw({7, 1})
                            .Int32(-42)
                            .Raw({0x3F, 0xC0, 0x00, 0x00})
                            .Int16(2)
                            .Int32(10)
                            .Int32(20)
                            .Int16(0)
                            .Int16(1)
                            .String("chair_a")
                            .Get();
    ByteStream stream(bytes);
    EXPECT_EQ(ParseUtil::ReadString(stream), "chair");
    EXPECT_EQ(ParseUtil::ReadByte(stream), 7);
    EXPECT_TRUE(ParseUtil::ReadBool(stream));
    EXPECT_EQ(ParseUtil::ReadInt32(stream), -42);
    EXPECT_EQ(ParseUtil::ReadFloat32(stream), 1.5f);
    EXPECT_EQ(ParseUtil::ReadInt32Array(stream), (std::vector<int>{10, 20}));
    EXPECT_FALSE(ParseUtil::ReadStringArray(stream).has_value());
    EXPECT_EQ(ParseUtil::ReadStringArray(stream), (std::vector<std::string>{"chair_a"}));
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_FALSE(stream.Failed());
}

}  // namespace
