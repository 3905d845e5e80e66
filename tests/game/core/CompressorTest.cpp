/*
 * Checks Compressor against zlib itself and against damaged input. The helpers build gzip members
 * with zlib and inflate them again, so reading and writing are tested separately as well as in
 * round trips. UnCompress returns text and Uncompress returns bytes; the two names differ only in
 * one capital. Both give an empty optional for input they refuse, which the rejection tests look
 * for.
 */
#include "game/core/Compressor.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

using Game::Utils::Compressor;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The loop counts in int, because an 8-bit counter would wrap to 0 and not reach 256.
Bytes AllByteValues() {
    Bytes bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. Random bytes
// hardly compress, which keeps the compressed form long.
Bytes RandomBytes(std::size_t size) {
    std::mt19937 generator(1234);
    // Draws int and narrows afterwards, since the standard does not allow this distribution for
    // 8-bit types.
    std::uniform_int_distribution<int> distribution(0, 255);
    Bytes bytes(size);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(distribution(generator));
    }
    return bytes;
}

// A gzip member of `size` zero bytes, written in pieces so the test never holds the whole input.
Bytes GzipOfZeros(std::size_t size) {
    z_stream stream{};
    // Window bits of 15 ask for the largest window, and adding 16 makes zlib write a gzip header
    // and trailer instead of its own.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    const Bytes zeros(1024 * 1024, 0);
    Bytes output;
    Bytes chunk(64 * 1024);
    std::size_t left = size;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // The last piece may be shorter. For 1000 bytes the first piece takes them all, left
        // becomes 0 and deflate is told to finish at once.
        const std::size_t piece = std::min(left, zeros.size());
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        left -= piece;
        // A full chunk may mean that more output is waiting, so deflate is called again until it
        // leaves space in the chunk.
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            status = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            // Only the filled part is copied: with 65000 of 65536 bytes unused, 536 are added.
            output.insert(output.end(), chunk.begin(), chunk.end() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return output;
}

// A member as zlib writes it, the way archives and pixels of earlier versions were written.
Bytes ZlibGzip(const std::string& text, gz_header* header = nullptr) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // zlib accepts a header only after deflateInit2 and before the first deflate. The caller's
    // header must stay alive until deflate has written it.
    if (header) {
        EXPECT_EQ(deflateSetHeader(&stream, header), Z_OK);
    }
    // One call with Z_FINISH has to write the whole member, so the buffer is sized for the worst
    // case, with some room to spare.
    Bytes output(deflateBound(&stream, static_cast<uLong>(text.size())) + 64);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

// Inflates one gzip member with zlib alone. The text must fit in 1 MiB, or Z_STREAM_END is not
// reached, and no input may be left over after the member.
std::string ZlibInflate(const Bytes& bytes) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    std::string text(1 << 20, '\0');
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u);
    text.resize(stream.total_out);
    inflateEnd(&stream);
    return text;
}

// Builds a long, repetitive text of 2000 entries, about 118 KB, which fits the buffer in
// ZlibInflate.
std::string ArchiveLikeText() {
    std::string text = R"({"mapsData":[)";
    for (int index = 0; index < 2000; ++index) {
        text += R"({"0":)" + std::to_string(1000 + index) + R"(,"54":1,"1":"chair","2":"1.50000","3":"-2.00000"},)";
    }
    return text + "]}";
}

TEST(CompressorTest, GzipWrittenByZlibReadsWithAndWithoutHeaderFields) {
    const std::string text = ArchiveLikeText();
    EXPECT_EQ(Compressor::UnCompress(ZlibGzip(text)), text);
    char name[] = "archive_1.0";
    // One extra subfield: two identifying bytes, the length 2 in little-endian order, then two
    // bytes of data. A reader has to skip it, the name and the header checksum to find the
    // compressed data.
    Bytes extra = {'p', 'b', 2, 0, 7, 7};
    gz_header header{};
    header.name = reinterpret_cast<Bytef*>(name);
    header.extra = extra.data();
    header.extra_len = static_cast<uInt>(extra.size());
    header.hcrc = 1;
    EXPECT_EQ(Compressor::UnCompress(ZlibGzip(text, &header)), text);
}

TEST(CompressorTest, CompressWritesGzipThatZlibReads) {
    const std::string text = ArchiveLikeText();
    EXPECT_EQ(ZlibInflate(Compressor::Compress(text)), text);
    EXPECT_EQ(ZlibInflate(Compressor::Compress(std::string())), "");
}

TEST(CompressorTest, TextRoundTripsIncludingNonAscii) {
    const std::vector<std::string> texts = {
        "",
        "a",
        R"({"version":3,"items":[{"id":"chair","x":1.5}]})",
        "小朋友的房子，厨房和花园",
        "🎨🐶🏠 painting 🍎",
        "Grüße aus Köln: Äpfel, Öl, Übermut, Straße",
        std::string(100000, 'z'),
    };
    for (const auto& text : texts) {
        const Bytes compressed = Compressor::Compress(text);
        EXPECT_EQ(Compressor::UnCompress(compressed), text);
    }
}

TEST(CompressorTest, CompressWritesOneGzipMember) {
    const Bytes compressed = Compressor::Compress(std::string("hello"));
    // A gzip member has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(compressed.size(), 18u);
    EXPECT_EQ(compressed[0], 0x1F);
    EXPECT_EQ(compressed[1], 0x8B);
    EXPECT_EQ(compressed[2], 8);
    // The trailer ends with the input length, little-endian.
    EXPECT_EQ(compressed[compressed.size() - 4], 5);
}

TEST(CompressorTest, BytesRoundTripPlainAndThroughBase64) {
    const std::vector<Bytes> inputs = {{}, {0}, {255}, AllByteValues(), RandomBytes(200000), Bytes(300000, 0x80)};
    for (const auto& bytes : inputs) {
        EXPECT_EQ(Compressor::Uncompress(Compressor::Compress(bytes)), bytes);
        const std::string text = Compressor::CompressToString(bytes);
        // The Base64 text has to be a single line, as the decoder refuses line breaks.
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(Compressor::UncompressToBytes(text), bytes);
    }
}

TEST(CompressorTest, RejectsDamagedGzip) {
    const Bytes good = Compressor::Compress(std::string("the painting board keeps its pixels"));
    struct Damage {
        const char* name;
        std::size_t index;
    };
    // Offsets 0 and 2 are in the fixed header. The last eight bytes are the checksum followed by
    // the length, four bytes each.
    const std::vector<Damage> damages = {
        {"magic", 0}, {"method", 2}, {"body", 12}, {"checksum", good.size() - 8}, {"length", good.size() - 4},
    };
    for (const auto& damage : damages) {
        Bytes bad = good;
        // Flipping one bit is sure to change the byte, whatever its value was.
        bad[damage.index] ^= 0x40;
        EXPECT_FALSE(Compressor::Uncompress(bad).has_value()) << damage.name;
        EXPECT_FALSE(Compressor::UnCompress(bad).has_value()) << damage.name;
    }
}

// Tries each cut from no bytes up to one byte short of the whole, so an end inside the header, the
// data or the trailer is covered.
TEST(CompressorTest, RejectsTruncatedGzipAtEveryLength) {
    const Bytes good = Compressor::Compress(RandomBytes(3000));
    for (std::size_t length = 0; length < good.size(); ++length) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(Compressor::Uncompress(cut).has_value()) << length;
    }
}

TEST(CompressorTest, RejectsInputThatIsNotExactlyOneGzipMember) {
    const Bytes good = Compressor::Compress(std::string("archive"));
    Bytes trailing = good;
    trailing.push_back(0);
    // The gzip format allows members to follow one another, but Uncompress takes exactly one.
    Bytes twoMembers = good;
    twoMembers.insert(twoMembers.end(), good.begin(), good.end());
    const std::string plain = "not compressed at all";
    const std::vector<Bytes> cases = {{}, trailing, twoMembers, Bytes(plain.begin(), plain.end())};
    for (const auto& bytes : cases) {
        EXPECT_FALSE(Compressor::Uncompress(bytes).has_value()) << bytes.size();
    }
}

TEST(CompressorTest, UncompressToBytesRejectsBadBase64AndBadGzip) {
    const std::string good = Compressor::CompressToString(AllByteValues());
    // The cases fail at different steps: the shortened, padded and broken texts are bad Base64,
    // while the last one decodes to "foobar", which is not gzip.
    const std::vector<std::string> cases = {
        "",
        "not base64!",
        good.substr(0, good.size() - 1),
        good + "=",
        good.substr(0, 4) + "\n" + good.substr(4),
        "Zm9vYmFy",
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(Compressor::UncompressToBytes(text).has_value()) << text;
    }
}

// Zeros shrink so well that a small input can exceed the cap by one byte. The 1000-byte case shows
// that the helper's output is otherwise accepted.
TEST(CompressorTest, OutputAboveTheSizeCapIsRefused) {
    EXPECT_EQ(Compressor::Uncompress(GzipOfZeros(1000))->size(), 1000u);
    EXPECT_FALSE(Compressor::Uncompress(GzipOfZeros(Compressor::MAX_UNCOMPRESSED_SIZE + 1)).has_value());
}

}  // namespace
