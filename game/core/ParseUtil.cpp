/*
 * Decodes values from a ByteStream through two base readers, one for 16 bits and one for 32; the
 * signed, float, string and array readers build on them. Failure is recorded in the stream, not in
 * the result, so a caller tells a real 0 from a missing value by asking the stream.
 */
#include "game/core/ParseUtil.h"

#include <bit>

namespace Game::Utils {

namespace {

// A stored byte of 255 looks the same as the end of the data.
constexpr std::uint8_t END_OF_DATA_BYTE = 255;
constexpr std::size_t INT32_SIZE = 4;
// Even an empty string takes its two-byte length.
constexpr std::size_t MIN_STRING_SIZE = 2;

}  // namespace

std::uint8_t ParseUtil::lastByte = 0;
std::array<std::uint8_t, 2> ParseUtil::shortBuffer{};
std::array<std::uint8_t, 4> ParseUtil::intBuffer{};
std::array<std::uint8_t, ParseUtil::MAX_STRING_LENGTH> ParseUtil::stringBuffer{};

std::uint8_t ParseUtil::ReadByte(ByteStream& stream) {
    if (!stream.ReadNext(lastByte)) {
        lastByte = END_OF_DATA_BYTE;
    }
    return lastByte;
}

// Only 1 is true; the 255 given at the end of the data reads as false.
bool ParseUtil::ReadBool(ByteStream& stream) { return ReadByte(stream) == 1; }

// The cast restores the sign: bytes FF FE read as 65534 and become -2.
int ParseUtil::ReadInt16(ByteStream& stream) { return static_cast<std::int16_t>(ReadUInt16(stream)); }

unsigned int ParseUtil::ReadUInt16(ByteStream& stream) {
    if (!stream.Read(shortBuffer)) {
        return 0;
    }
    // Assembling from the bytes by shifting is big-endian on every host.
    return (static_cast<unsigned int>(shortBuffer[0]) << 8) | shortBuffer[1];
}

int ParseUtil::ReadInt32(ByteStream& stream) { return static_cast<std::int32_t>(ReadBigEndian32(stream)); }

// Reinterprets the bits without converting the number: 3F 80 00 00 gives 1.0.
float ParseUtil::ReadFloat32(ByteStream& stream) { return std::bit_cast<float>(ReadBigEndian32(stream)); }

std::string ParseUtil::ReadString(ByteStream& stream) {
    const int length = ReadInt16(stream);
    // Also reached when the length itself could not be read, as that gives 0 with the stream
    // failed.
    if (length == 0) {
        return {};
    }
    // Checked before the span is made, since a longer text would overrun the fixed buffer.
    if (length < 0 || length > MAX_STRING_LENGTH) {
        stream.Fail();
        return {};
    }
    const std::span<std::uint8_t> text(stringBuffer.data(), static_cast<std::size_t>(length));
    if (!stream.Read(text)) {
        return {};
    }
    // Copied out, because the next string read overwrites the buffer.
    return std::string(text.begin(), text.end());
}

std::optional<std::vector<int>> ParseUtil::ReadInt32Array(ByteStream& stream) {
    const unsigned int count = ReadUInt16(stream);
    if (count == 0) {
        return std::nullopt;
    }
    // Three values need 12 bytes, so 11 remaining fail before anything is allocated. The check
    // also covers the whole loop below.
    if (count * INT32_SIZE > stream.Remaining()) {
        stream.Fail();
        return std::nullopt;
    }
    std::vector<int> values(count);
    for (int& value : values) {
        value = ReadInt32(stream);
    }
    return values;
}

std::optional<std::vector<std::string>> ParseUtil::ReadStringArray(ByteStream& stream) {
    const unsigned int count = ReadUInt16(stream);
    if (count == 0) {
        return std::nullopt;
    }
    // Checked before reserving, so a bad count cannot make a large allocation.
    if (count * MIN_STRING_SIZE > stream.Remaining()) {
        stream.Fail();
        return std::nullopt;
    }
    std::vector<std::string> values;
    values.reserve(count);
    for (unsigned int index = 0; index < count; ++index) {
        values.push_back(ReadString(stream));
        // The size check above covers only the length prefixes, so a text may still run short; the
        // strings read so far are then dropped.
        if (stream.Failed()) {
            return std::nullopt;
        }
    }
    return values;
}

std::uint32_t ParseUtil::ReadBigEndian32(ByteStream& stream) {
    if (!stream.Read(intBuffer)) {
        return 0;
    }
    return (static_cast<std::uint32_t>(intBuffer[0]) << 24) | (static_cast<std::uint32_t>(intBuffer[1]) << 16) |
           (static_cast<std::uint32_t>(intBuffer[2]) << 8) | intBuffer[3];
}

}  // namespace Game::Utils
