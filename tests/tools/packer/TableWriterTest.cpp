/*
 * Checks TableWriter against ParseUtil, the reader the game uses, so that both agree on the binary
 * format. Most tests write values, read them back and make sure that no byte is left; one compares
 * the exact bytes, since a round trip alone would also pass if both sides shared the same wrong
 * byte order. The rest cover the limits for strings and lists, where the writer must enter a
 * failed state instead of storing a length that the reader cannot use.
 */
#include "tools/packer/TableWriter.h"

#include "game/core/ParseUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Packer {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Game::Utils::ByteStream;
using Game::Utils::ParseUtil;

// Writes each value, reads it back and checks every byte was used.
template <typename T, typename Write, typename Read>
void ExpectRoundTrips(const std::vector<T>& values, Write write, Read read) {
    // Each value gets a writer and a stream of its own, so an error cannot shift the bytes of the
    // next value. Values are compared with ==, which rules out NaN in the lists because it never
    // equals itself.
    for (const T& value : values) {
        TableWriter writer;
        write(writer, value);
        ASSERT_FALSE(writer.Failed());
        ByteStream stream(writer.Bytes());
        EXPECT_EQ(read(stream), value);
        EXPECT_FALSE(stream.Failed());
        EXPECT_EQ(stream.Remaining(), 0u);
    }
}

TEST(TableWriterTest, NumbersRoundTripThroughTheReader) {
    ExpectRoundTrips<std::uint8_t>(
        {0, 1, 2, 127, 128, 255}, [](TableWriter& w, std::uint8_t v) { w.WriteByte(v); }, ParseUtil::ReadByte);
    ExpectRoundTrips<bool>(
        {false, true}, [](TableWriter& w, bool v) { w.WriteBool(v); }, ParseUtil::ReadBool);
    ExpectRoundTrips<int>(
        {0, 1, -1, 255, 256, -32768, 32767}, [](TableWriter& w, int v) { w.WriteInt16(static_cast<std::int16_t>(v)); },
        ParseUtil::ReadInt16);
    // 32768 and 65535 have the top bit set and would come back negative if they were read as
    // signed.
    ExpectRoundTrips<unsigned int>(
        {0, 1, 255, 256, 32768, 65535},
        [](TableWriter& w, unsigned int v) { w.WriteUInt16(static_cast<std::uint16_t>(v)); }, ParseUtil::ReadUInt16);
    ExpectRoundTrips<int>(
        {0, 1, -1, -100, 0x12345678, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
        [](TableWriter& w, int v) { w.WriteInt32(v); }, ParseUtil::ReadInt32);
    ExpectRoundTrips<float>(
        {0.0f, -0.0f, 1.0f, -1.5f, 48.56f, 1e-30f, -3.4e38f, std::numeric_limits<float>::denorm_min(),
         std::numeric_limits<float>::infinity()},
        [](TableWriter& w, float v) { w.WriteFloat32(v); }, ParseUtil::ReadFloat32);
}

TEST(TableWriterTest, WritesBigEndianBytes) {
    struct Case {
        std::function<void(TableWriter&)> write;
        Bytes expected;
    };
    // Negative numbers are two's complement: -100 is 0xFFFFFF9C, as 256 - 100 = 156 = 0x9C. The
    // float 1.0 has the IEEE 754 bits 0x3F800000. A string is its length in two bytes and then its
    // characters, so "ab" starts with 00 02. An array has a two-byte count and then its elements,
    // each string with a length of its own: {"x"} gives count 1, length 1, 'x'.
    const std::vector<Case> cases = {
        {[](TableWriter& w) { w.WriteInt32(1); }, {0x00, 0x00, 0x00, 0x01}},
        {[](TableWriter& w) { w.WriteInt32(-100); }, {0xFF, 0xFF, 0xFF, 0x9C}},
        {[](TableWriter& w) { w.WriteFloat32(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
        {[](TableWriter& w) { w.WriteInt16(-2); }, {0xFF, 0xFE}},
        {[](TableWriter& w) { w.WriteUInt16(0x1234); }, {0x12, 0x34}},
        {[](TableWriter& w) { w.WriteBool(true); }, {0x01}},
        {[](TableWriter& w) { w.WriteString("ab"); }, {0x00, 0x02, 'a', 'b'}},
        {[](TableWriter& w) { w.WriteString(""); }, {0x00, 0x00}},
        {[](TableWriter& w) { w.WriteInt32Array(std::vector<int>{7}); }, {0x00, 0x01, 0x00, 0x00, 0x00, 0x07}},
        {[](TableWriter& w) { w.WriteStringArray(std::vector<std::string>{"x"}); }, {0x00, 0x01, 0x00, 0x01, 'x'}},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        TableWriter writer;
        cases[index].write(writer);
        EXPECT_EQ(writer.Bytes(), cases[index].expected) << "case " << index;
    }
}

TEST(TableWriterTest, StringsUpToTheReadersLimitRoundTrip) {
    // The last text holds a zero byte, so its length is passed explicitly; it shows that the
    // stored length, and not a terminator, ends a string.
    const std::vector<std::string> texts = {
        "", "a", "椅子 and ü", std::string(ParseUtil::MAX_STRING_LENGTH, 'z'), std::string("a\0b", 3),
    };
    ExpectRoundTrips<std::string>(
        texts, [](TableWriter& w, const std::string& v) { w.WriteString(v); }, ParseUtil::ReadString);
}

TEST(TableWriterTest, StringOverTheLimitFailsTheWriterForGood) {
    TableWriter writer;
    writer.WriteString(std::string(ParseUtil::MAX_STRING_LENGTH + 1, 'z'));
    EXPECT_TRUE(writer.Failed());
    EXPECT_TRUE(writer.Bytes().empty());
    // A later valid write must not clear the failure, so a caller can write a whole table and ask
    // Failed() once at the end.
    writer.WriteInt32(5);
    EXPECT_TRUE(writer.Failed());
}

TEST(TableWriterTest, ArraysRoundTripAndEmptyOrAbsentReadBackAbsent) {
    using IntList = std::optional<std::vector<int>>;
    using TextList = std::optional<std::vector<std::string>>;
    ExpectRoundTrips<IntList>(
        {std::nullopt, std::vector<int>{-1}, std::vector<int>{0, 1024, 6666, std::numeric_limits<int>::min()}},
        [](TableWriter& w, const IntList& v) { w.WriteInt32Array(v); }, ParseUtil::ReadInt32Array);
    // A list with one empty string has count 1 and must stay different from an absent list.
    ExpectRoundTrips<TextList>(
        {std::nullopt, std::vector<std::string>{""}, std::vector<std::string>{"sound_a", "", "音"}},
        [](TableWriter& w, const TextList& v) { w.WriteStringArray(v); }, ParseUtil::ReadStringArray);

    // Empty lists cannot go through ExpectRoundTrips, because they read back as nullopt, which is
    // not equal to the empty vector that was written.
    TableWriter writer;
    writer.WriteInt32Array(std::vector<int>{});
    writer.WriteStringArray(std::vector<std::string>{});
    ByteStream stream(writer.Bytes());
    EXPECT_EQ(ParseUtil::ReadInt32Array(stream), std::nullopt);
    EXPECT_EQ(ParseUtil::ReadStringArray(stream), std::nullopt);
    EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(TableWriterTest, ListsLongerThanTheirCountCanHoldFail) {
    // 65535 + 1 = 65536, the first count that does not fit into 16 bits; cut down to 16 bits it
    // would become 0.
    const std::size_t tooMany = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
    TableWriter ints;
    ints.WriteInt32Array(std::vector<int>(tooMany, 3));
    EXPECT_TRUE(ints.Failed());
    TableWriter texts;
    texts.WriteStringArray(std::vector<std::string>(tooMany));
    EXPECT_TRUE(texts.Failed());

    // The longest list that fits, with 65535 entries, must still work, which pins the limit from
    // both sides.
    TableWriter longest;
    longest.WriteInt32Array(std::vector<int>(tooMany - 1, 3));
    EXPECT_FALSE(longest.Failed());
    ByteStream stream(longest.Bytes());
    EXPECT_EQ(ParseUtil::ReadInt32Array(stream)->size(), tooMany - 1);
}

TEST(TableWriterTest, StringListWithAStringOverTheLimitFails) {
    TableWriter writer;
    writer.WriteStringArray(std::vector<std::string>{"ok", std::string(ParseUtil::MAX_STRING_LENGTH + 1, 'z')});
    EXPECT_TRUE(writer.Failed());
}

}  // namespace
}  // namespace Packer
