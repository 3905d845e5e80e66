/*
 * Feeds one input to the table readers, to the decompressors and to a compress-and-restore check;
 * only the last compares a result, the others are run for crashes and hangs.
 */
#include "game/core/Compressor.h"
#include "game/core/ParseUtil.h"

#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

using Game::Utils::ByteStream;
using Game::Utils::Compressor;
using Game::Utils::ParseUtil;

namespace {

constexpr int READ_KINDS = 9;

// Each step's first byte chooses the read, so the fuzzer can compose any record layout.
void ReadAsTable(std::span<const std::uint8_t> bytes) {
    ByteStream stream(bytes);
    // The choosing byte is consumed on each pass, so even a read that takes nothing more moves the
    // loop towards its end. A byte of 15 gives 15 % 9 = 6, a string.
    while (stream.Remaining() > 0) {
        switch (ParseUtil::ReadByte(stream) % READ_KINDS) {
            case 0:
                ParseUtil::ReadByte(stream);
                break;
            case 1:
                ParseUtil::ReadBool(stream);
                break;
            case 2:
                ParseUtil::ReadInt16(stream);
                break;
            case 3:
                ParseUtil::ReadUInt16(stream);
                break;
            case 4:
                ParseUtil::ReadInt32(stream);
                break;
            case 5:
                ParseUtil::ReadFloat32(stream);
                break;
            case 6:
                ParseUtil::ReadString(stream);
                break;
            case 7:
                ParseUtil::ReadInt32Array(stream);
                break;
            // Only remainder 8 lands here, so READ_KINDS has to grow with each case added above.
            default:
                ParseUtil::ReadStringArray(stream);
                break;
        }
    }
}

void CheckRoundTrip(std::span<const std::uint8_t> bytes) {
    // Must hold for any bytes, an empty input included, because the compressor itself packed this
    // data.
    if (Compressor::UncompressToBytes(Compressor::CompressToString(bytes)) != std::vector(bytes.begin(), bytes.end())) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ReadAsTable(bytes);
    Compressor::UnCompress(bytes);
    Compressor::UncompressToBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckRoundTrip(bytes);
    return 0;
}
