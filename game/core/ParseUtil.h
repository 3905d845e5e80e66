#pragma once

#include "game/core/ByteStream.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Utils {

// Reads the big-endian primitive values of the configuration tables.
// A value that the data cannot hold fails the stream (see ByteStream) and reads
// as 0, false, "" or no array. Shares its scratch buffers: main thread only.
class ParseUtil {
public:
    static constexpr int MAX_STRING_LENGTH = 2048;

    ParseUtil() = delete;

    // 255 at the end of the data, without failing the stream.
    static std::uint8_t ReadByte(ByteStream& stream);
    static bool ReadBool(ByteStream& stream);
    static int ReadInt16(ByteStream& stream);
    static unsigned int ReadUInt16(ByteStream& stream);
    static int ReadInt32(ByteStream& stream);
    static float ReadFloat32(ByteStream& stream);
    static std::string ReadString(ByteStream& stream);
    // A count of 0 gives no array at all.
    static std::optional<std::vector<int>> ReadInt32Array(ByteStream& stream);
    static std::optional<std::vector<std::string>> ReadStringArray(ByteStream& stream);

private:
    static std::uint32_t ReadBigEndian32(ByteStream& stream);

    static std::uint8_t lastByte;
    static std::array<std::uint8_t, 2> shortBuffer;
    static std::array<std::uint8_t, 4> intBuffer;
    static std::array<std::uint8_t, MAX_STRING_LENGTH> stringBuffer;
};

}  // namespace Game::Utils
