#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Utils {

// Gzip in memory, plain or wrapped in Base64. Every decompressing operation
// gives no value for data that is not exactly one complete gzip member.
class Compressor {
public:
    // Larger output is refused, so a small hostile input cannot exhaust memory.
    static constexpr std::size_t MAX_UNCOMPRESSED_SIZE = 64u * 1024u * 1024u;

    Compressor() = delete;

    static std::vector<std::uint8_t> Compress(std::string_view text);
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    static std::string CompressToString(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> Uncompress(std::span<const std::uint8_t> bytes);
    static std::optional<std::string> UnCompress(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> UncompressToBytes(std::string_view text);
};

}  // namespace Game::Utils
