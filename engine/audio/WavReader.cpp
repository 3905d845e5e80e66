/*
 * Turns the bytes of a WAV file into an AudioClip, or into null with a reason in error. Read
 * checks the RIFF header and walks the chunks: ReadFormat must accept a format chunk before the
 * first data chunk, which ReadSamples decodes. The byte helpers check no bounds, so the walk
 * proves that each chunk lies inside the file before its body is read.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <optional>

namespace Engine {

namespace {

constexpr int PCM_FORMAT = 1;
constexpr int BITS_PER_SAMPLE = 16;
constexpr size_t RIFF_HEADER_BYTES = 12;
constexpr size_t CHUNK_HEADER_BYTES = 8;
// A longer format chunk is accepted and its extra bytes are ignored.
constexpr size_t FMT_BYTES = 16;

struct Format {
    int channels = 0;
    int sampleRate = 0;
};

// Little-endian on every host: the bytes 44 AC 00 00 give 0xAC44, which is 44100. The caller makes
// sure four bytes are there.
uint32_t ReadU32(const std::vector<uint8_t>& bytes, size_t at) {
    // Widened to unsigned before shifting, since a byte promoted to int could be shifted into the
    // sign bit.
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t ReadU16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool HasTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

std::optional<Format> ReadFormat(const std::vector<uint8_t>& bytes, size_t at, uint32_t size, std::string& error) {
    if (size < FMT_BYTES) {
        error = "format chunk too short";
        return std::nullopt;
    }
    // A rate too big for int turns negative here and fails the minimum check below.
    Format format{ReadU16(bytes, at + 2), static_cast<int>(ReadU32(bytes, at + 4))};
    const uint32_t byteRate = ReadU32(bytes, at + 8);
    const int blockAlign = ReadU16(bytes, at + 12);
    if (ReadU16(bytes, at) != PCM_FORMAT || ReadU16(bytes, at + 14) != BITS_PER_SAMPLE) {
        error = "not 16-bit PCM";
    } else if (format.channels != 1 && format.channels != 2) {
        error = "not mono or stereo";
    } else if (format.sampleRate < WavReader::MIN_SAMPLE_RATE || format.sampleRate > WavReader::MAX_SAMPLE_RATE) {
        // Channels and rate are checked before their product is taken, which is then at most 96000
        // * 4 and fits an int.
        error = "unsupported sample rate " + std::to_string(format.sampleRate);
    } else if (blockAlign != format.channels * 2 || byteRate != static_cast<uint32_t>(format.sampleRate * blockAlign)) {
        error = "inconsistent format chunk";
    }
    // Tells failure by the text alone, so error must be empty when the caller passes it in.
    if (!error.empty()) return std::nullopt;
    return format;
}

std::vector<int16_t> ReadSamples(const std::vector<uint8_t>& bytes, size_t at, uint32_t size) {
    std::vector<int16_t> samples(size / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(ReadU16(bytes, at + 2 * i));
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> WavReader::Read(const std::string& name, const std::vector<uint8_t>& bytes,
                                                 std::string& error) {
    if (bytes.size() > MAX_FILE_BYTES) {
        error = "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return nullptr;
    }
    if (bytes.size() < RIFF_HEADER_BYTES || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    std::optional<Format> format;
    // Fewer than 8 bytes left over at the end cannot hold a chunk header and are ignored.
    for (size_t at = RIFF_HEADER_BYTES; at + CHUNK_HEADER_BYTES <= bytes.size();) {
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + CHUNK_HEADER_BYTES;
        // The loop condition keeps body within the file, so the subtraction cannot wrap; adding
        // size to body instead could overflow a 32-bit size_t.
        if (size > bytes.size() - body) {
            error = "truncated chunk";
            return nullptr;
        }
        if (HasTag(bytes, at, "fmt ")) {
            format = ReadFormat(bytes, body, size, error);
            // The format is needed to judge and decode the data, so a bad one ends the reading at
            // once.
            if (!format) return nullptr;
        } else if (HasTag(bytes, at, "data")) {
            if (!format) {
                error = "data before the format chunk";
                return nullptr;
            }
            // A stereo frame takes 4 bytes, so 10 bytes of data would leave half a frame.
            if (size % (format->channels * 2) != 0) {
                error = "partial sample frame";
                return nullptr;
            }
            // The first data chunk ends the walk and whatever follows is not looked at. An empty
            // one gives a clip with no frames.
            return std::make_shared<const AudioClip>(name, format->sampleRate, format->channels,
                                                     ReadSamples(bytes, body, size));
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return nullptr;
}

}  // namespace Engine
