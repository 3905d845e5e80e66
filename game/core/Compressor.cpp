#include "game/core/Compressor.h"

#include "game/core/Base64.h"

#include <libdeflate.h>

#include <memory>
#include <new>

namespace Game::Utils {

namespace {

// libdeflate's default, which matches zlib's level 6 in size at about twice its speed.
constexpr int COMPRESSION_LEVEL = 6;
// The smallest gzip member: a 10-byte header and an 8-byte trailer.
constexpr std::size_t GZIP_OVERHEAD = 18;

struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
struct DecompressorFree {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// The member's own record of its uncompressed length (modulo 2^32), from its last four bytes.
std::size_t StoredLength(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* trailer = bytes.data() + bytes.size() - 4;
    return static_cast<std::size_t>(trailer[0]) | static_cast<std::size_t>(trailer[1]) << 8 |
           static_cast<std::size_t>(trailer[2]) << 16 | static_cast<std::size_t>(trailer[3]) << 24;
}

// The whole output in one call into a buffer of the stored length: a member that holds more
// (its length wrapped past 4 GiB) does not fit and is refused with the rest.
template <typename Output>
std::optional<Output> Inflate(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < GZIP_OVERHEAD) return std::nullopt;
    const std::size_t length = StoredLength(bytes);
    if (length > Compressor::MAX_UNCOMPRESSED_SIZE) return std::nullopt;
    const std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) return std::nullopt;
    // Not zeroed: a hostile length costs no more than the pages the decompressor writes.
    const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[length]);
    std::size_t consumed = 0;
    if (libdeflate_gzip_decompress_ex(decompressor.get(), bytes.data(), bytes.size(), buffer.get(), length, &consumed,
                                      nullptr) != LIBDEFLATE_SUCCESS ||
        consumed != bytes.size()) {
        return std::nullopt;
    }
    return Output(buffer.get(), buffer.get() + length);
}

}  // namespace

std::vector<std::uint8_t> Compressor::Compress(std::string_view text) {
    return Compress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> Compressor::Compress(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(COMPRESSION_LEVEL));
    if (!compressor) throw std::bad_alloc();
    std::vector<std::uint8_t> compressed(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()));
    // The bound always fits the member, so a zero size cannot come back here.
    compressed.resize(
        libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), compressed.data(), compressed.size()));
    return compressed;
}

std::string Compressor::CompressToString(std::span<const std::uint8_t> bytes) {
    return Base64::Encode(Compress(bytes));
}

std::optional<std::vector<std::uint8_t>> Compressor::Uncompress(std::span<const std::uint8_t> bytes) {
    return Inflate<std::vector<std::uint8_t>>(bytes);
}

std::optional<std::string> Compressor::UnCompress(std::span<const std::uint8_t> bytes) {
    return Inflate<std::string>(bytes);
}

std::optional<std::vector<std::uint8_t>> Compressor::UncompressToBytes(std::string_view text) {
    const std::optional<std::vector<std::uint8_t>> compressed = Base64::Decode(text);
    if (!compressed) {
        return std::nullopt;
    }
    return Uncompress(*compressed);
}

}  // namespace Game::Utils
