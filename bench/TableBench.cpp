/*
 * Times two data paths: reading a binary table through ParseUtil, and packing then unpacking a
 * JSON text through Compressor. Both inputs are generated once before the timed loop, and both
 * loops check their result, so a wrong read ends the benchmark with an error instead of a good
 * time. TableBuilder, MakeTable and ReadTable share one field order and must be changed together.
 */
#include "game/core/Compressor.h"
#include "game/core/ParseUtil.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

using Game::Utils::ByteStream;
using Game::Utils::Compressor;
using Game::Utils::ParseUtil;

namespace {

constexpr int RECORD_COUNT = 2000;
constexpr std::size_t JSON_SIZE = 1024 * 1024;

// Writes fields in the byte layout ParseUtil reads: numbers with the high byte first, texts with a
// length in front.
class TableBuilder {
public:
    // The high byte goes first: 300 is 0x012C and becomes the bytes 1 and 44.
    void Int16(int value) {
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    void Int32(int value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void Float32(float value) {
        // The bits are copied unchanged and written like an integer: 0.25 is 0x3E800000 and
        // becomes 62, 128, 0, 0.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        Int32(static_cast<int>(bits));
    }
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void String(const std::string& text) {
        // The length counts bytes, not characters, and has 16 bits, so a text must stay below
        // 65536 bytes.
        Int16(static_cast<int>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    const std::vector<std::uint8_t>& Get() const { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
};

// A table shaped like the item table: a count, then records of mixed fields.
std::vector<std::uint8_t> MakeTable() {
    TableBuilder table;
    table.Int32(RECORD_COUNT);
    for (int record = 0; record < RECORD_COUNT; ++record) {
        const std::string id = "item_" + std::to_string(record);
        table.String(id);
        table.Byte(static_cast<std::uint8_t>(record % 9));
        table.Byte(record % 2 == 0 ? 1 : 0);
        for (int field = 0; field < 8; ++field) {
            table.Int32(record * 10 + field);
            table.Float32(static_cast<float>(record) * 0.25f + static_cast<float>(field));
        }
        table.String("sprites/items/" + id + "_icon");
        // An array is a 16-bit count and then its values. Here come four integers, an empty
        // integer array and three texts, so the reader also meets a count of zero and text outside
        // ASCII.
        table.Int16(4);
        for (int value = 0; value < 4; ++value) {
            table.Int32(record + value);
        }
        table.Int16(0);
        table.Int16(3);
        table.String(id + "_a");
        table.String(id + "_b");
        table.String("家具");
    }
    return table.Get();
}

// Reads in exactly the order MakeTable writes. One field more or less would shift the reads after
// it, which the caller notices by bytes left over or a failed stream.
void ReadTable(ByteStream& stream) {
    const int count = ParseUtil::ReadInt32(stream);
    for (int record = 0; record < count; ++record) {
        benchmark::DoNotOptimize(ParseUtil::ReadString(stream));
        benchmark::DoNotOptimize(ParseUtil::ReadByte(stream));
        benchmark::DoNotOptimize(ParseUtil::ReadBool(stream));
        for (int field = 0; field < 8; ++field) {
            benchmark::DoNotOptimize(ParseUtil::ReadInt32(stream));
            benchmark::DoNotOptimize(ParseUtil::ReadFloat32(stream));
        }
        benchmark::DoNotOptimize(ParseUtil::ReadString(stream));
        benchmark::DoNotOptimize(ParseUtil::ReadInt32Array(stream));
        benchmark::DoNotOptimize(ParseUtil::ReadInt32Array(stream));
        benchmark::DoNotOptimize(ParseUtil::ReadStringArray(stream));
    }
}

void BM_ParseTable(benchmark::State& state) {
    const std::vector<std::uint8_t> table = MakeTable();
    for (auto _ : state) {
        ByteStream stream(table);
        ReadTable(stream);
        if (stream.Failed() || stream.Remaining() != 0) {
            state.SkipWithError("table did not read back whole");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(BM_ParseTable);

std::string MakeJson() {
    std::string json = R"({"version":3,"items":[)";
    // The loop ends with the first item that reaches JSON_SIZE, so the text is slightly larger
    // than 1 MiB.
    for (int item = 0; json.size() < JSON_SIZE; ++item) {
        json += R"({"id":"item_)" + std::to_string(item) + R"(","x":)" + std::to_string(item % 977) + R"(.25,"y":)" +
                std::to_string(item % 311) + R"(.5,"layer":)" + std::to_string(item % 7) +
                R"(,"name":"椅子","children":[)" + std::to_string(item * 3) + "," + std::to_string(item * 7) + "]},";
    }
    // Each item ends with a comma; the last one is turned into the bracket that closes the list.
    json.back() = ']';
    json += "}";
    return json;
}

void BM_CompressRoundTrip(benchmark::State& state) {
    const std::string json = MakeJson();
    for (auto _ : state) {
        const std::optional<std::string> restored = Compressor::UnCompress(Compressor::Compress(json));
        // An empty optional also differs from the text, so a failed unpacking is caught here too.
        if (restored != json) {
            state.SkipWithError("round trip changed the text");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_CompressRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
