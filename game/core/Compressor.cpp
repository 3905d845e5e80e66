#include "game/core/Compressor.h"

#include "game/core/Base64.h"

#include <zlib.h>

#include <array>
#include <limits>
#include <new>
#include <stdexcept>

namespace Game::Utils {

namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t READ_CHUNK_SIZE = 1024;

// zlib counts input in uInt; larger buffers would be silently cut short.
bool FitsZlib(std::size_t size) { return size <= std::numeric_limits<uInt>::max(); }

// Gives the inflate state back to zlib however the decompression ends.
class Inflater {
public:
    Inflater() { initialised = inflateInit2(&stream, GZIP_WINDOW_BITS) == Z_OK; }
    ~Inflater() {
        if (initialised) {
            inflateEnd(&stream);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream stream{};
    bool initialised = false;
};

}  // namespace

std::vector<std::uint8_t> Compressor::Compress(std::string_view text) {
    return Compress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> Compressor::Compress(std::span<const std::uint8_t> bytes) {
    if (!FitsZlib(bytes.size())) {
        throw std::length_error("Compressor: input too large");
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // deflateBound covers the gzip header and trailer, so one call finishes the member.
    std::vector<std::uint8_t> compressed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return compressed;
}

std::string Compressor::CompressToString(std::span<const std::uint8_t> bytes) {
    return Base64::Encode(Compress(bytes));
}

std::optional<std::vector<std::uint8_t>> Compressor::Uncompress(std::span<const std::uint8_t> bytes) {
    if (!FitsZlib(bytes.size())) {
        return std::nullopt;
    }
    Inflater inflater;
    if (!inflater.initialised) {
        return std::nullopt;
    }
    z_stream& stream = inflater.stream;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> result;
    std::array<std::uint8_t, READ_CHUNK_SIZE> chunk{};
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        // Z_BUF_ERROR here means the input ended before the member did.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            return std::nullopt;
        }
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (result.size() + produced > MAX_UNCOMPRESSED_SIZE) {
            return std::nullopt;
        }
        result.insert(result.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    if (stream.avail_in != 0) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> Compressor::UnCompress(std::span<const std::uint8_t> bytes) {
    const std::optional<std::vector<std::uint8_t>> text = Uncompress(bytes);
    if (!text) {
        return std::nullopt;
    }
    return std::string(text->begin(), text->end());
}

std::optional<std::vector<std::uint8_t>> Compressor::UncompressToBytes(std::string_view text) {
    const std::optional<std::vector<std::uint8_t>> compressed = Base64::Decode(text);
    if (!compressed) {
        return std::nullopt;
    }
    return Uncompress(*compressed);
}

}  // namespace Game::Utils
