/*
 * Tests WavReader on WAV files built byte by byte in memory, then AudioClips on files of the same
 * kind in a temporary folder. Wav() turns a WavShape into a complete file, and a test spoils one
 * property or cuts bytes off to provoke a particular refusal. The AudioClips tests cover finding a
 * clip by its path, sharing it while somebody holds it, reading it again afterwards, and which
 * failures leave a warning in the log.
 */
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// The defaults describe a valid mono file, so a test changes just the field it is about. The
// samples are written as 16-bit values whatever `bits` says.
struct WavShape {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint16_t bits = 16;
    std::vector<int16_t> samples = {0, 16384, -16384, 32767};
};

// Lowest byte first, as RIFF requires: 16 is written as 16, 0, 0, 0.
void PutU32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void PutU16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// Copies exactly four characters, so shorter names need padding, as in "fmt " with its trailing
// space.
void PutTag(std::vector<uint8_t>& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

// A RIFF file with an odd-sized chunk before the format, so padding is exercised.
std::vector<uint8_t> Wav(const WavShape& shape) {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "LIST");
    // The size says 3 but four bytes follow, because RIFF pads chunks to an even length without
    // counting the padding. A reader that forgets this looks for the next tag one byte too early.
    PutU32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});
    PutTag(body, "fmt ");
    PutU32(body, 16);
    PutU16(body, shape.formatTag);
    PutU16(body, shape.channels);
    PutU32(body, shape.sampleRate);
    // Bytes per frame: 1 x 16 / 8 = 2 for mono and 4 for stereo. The byte rate on the next line
    // follows from it, 44100 for the mono default.
    const uint16_t blockAlign = static_cast<uint16_t>(shape.channels * shape.bits / 8);
    PutU32(body, shape.sampleRate * blockAlign);
    PutU16(body, blockAlign);
    PutU16(body, shape.bits);
    PutTag(body, "data");
    PutU32(body, static_cast<uint32_t>(shape.samples.size() * 2));
    for (int16_t sample : shape.samples) PutU16(body, static_cast<uint16_t>(sample));
    std::vector<uint8_t> bytes;
    PutTag(bytes, "RIFF");
    // The RIFF size covers everything after this field, "WAVE" included, which is why the body is
    // built first.
    PutU32(bytes, static_cast<uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

TEST(WavReaderTest, ReadsMonoAndStereoPcm) {
    struct Case {
        uint16_t channels;
        int64_t frames;
        float secondChannelOfFrame1;
    };
    // The same four samples make four mono frames or two stereo ones. In mono, asking for the
    // second channel gives the only one, 16384 / 32768 = 0.5. In stereo it is the fourth sample,
    // 32767 / 32768.
    const Case cases[] = {{1, 4, 0.5f}, {2, 2, 1.0f - 1.0f / 32768}};
    for (const Case& c : cases) {
        WavShape shape;
        shape.channels = c.channels;
        std::string error;
        auto clip = WavReader::Read("beep", Wav(shape), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->GetName(), "beep");
        EXPECT_EQ(clip->GetChannels(), c.channels);
        EXPECT_EQ(clip->GetSampleRate(), 22050);
        EXPECT_EQ(clip->GetFrameCount(), c.frames);
        EXPECT_FLOAT_EQ(clip->GetLength(), static_cast<float>(c.frames) / 22050);
        EXPECT_FLOAT_EQ(clip->Sample(1, 1), c.secondChannelOfFrame1);
    }
}

TEST(WavReaderTest, RefusesMalformedFilesWithTheReason) {
    auto withShape = [](auto change) {
        WavShape shape;
        change(shape);
        return Wav(shape);
    };
    std::vector<uint8_t> truncated = Wav({});
    // The headers stay as they were, so the data chunk still claims 8 bytes while 5 are left.
    truncated.resize(truncated.size() - 3);
    std::vector<uint8_t> partialFrame = withShape([](WavShape& s) {
        s.channels = 2;
        // Three samples take 6 bytes, which is one stereo frame of 4 and half of another.
        s.samples = {1, 2, 3};
    });
    std::vector<uint8_t> noData = Wav({});
    noData.resize(noData.size() - 16);
    PutU32(noData, 0);
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Each reason must belong to the one thing that was changed. The oversized entry is all zeros
    // and so no RIFF file either; expecting "larger than" means the size has to be checked before
    // the header.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"not riff", std::vector<uint8_t>(64, 'x'), "not a RIFF/WAVE"},
        {"truncated data", truncated, "truncated"},
        {"float format", withShape([](WavShape& s) { s.formatTag = 3; }), "not 16-bit PCM"},
        {"8-bit", withShape([](WavShape& s) { s.bits = 8; }), "not 16-bit PCM"},
        {"three channels", withShape([](WavShape& s) { s.channels = 3; }), "not mono or stereo"},
        {"rate too low", withShape([](WavShape& s) { s.sampleRate = 100; }), "sample rate"},
        {"partial frame", partialFrame, "partial sample frame"},
        {"oversized", std::vector<uint8_t>(WavReader::MAX_FILE_BYTES + 1), "larger than"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavReader::Read("x", c.bytes, error)) << c.label;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
    }
}

class AudioClipsTest : public ::testing::Test {
protected:
    AudioClipsTest() {
        // Clip paths are resolved against this folder, so "Audio/ding" stands for Audio/ding.wav
        // inside it.
        DataFolders::SetReadOnlyPath(root.Path().string());
        std::filesystem::create_directories(root.Path() / "Audio");
    }

    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Opening for output empties an existing file, so a second call with the same name
        // replaces the clip. The stream closes on return, which completes the file before a test
        // loads it.
        std::ofstream out(root.Path() / "Audio" / (name + ".wav"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TestSupport::TempFolder root;
};

TEST_F(AudioClipsTest, LoadsFromTheAudioFolderAndSharesALoadedClip) {
    WriteFile("ding", Wav({}));
    auto first = AudioClips::Load("Audio/ding");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "ding");
    // Compares pointers: while `first` is held, a second load gives the same clip object.
    EXPECT_EQ(AudioClips::Load("Audio/ding"), first);
}

TEST_F(AudioClipsTest, ReloadsAClipOnceNothingHoldsIt) {
    WriteFile("ding", Wav({}));
    // The returned pointer is dropped at the end of this statement, so nothing in the test holds
    // the clip when the file is replaced.
    ASSERT_TRUE(AudioClips::Load("Audio/ding"));
    WavShape longer;
    // 100 mono frames instead of the default 4, so the frame count tells the new file from the
    // old.
    longer.samples.resize(100);
    WriteFile("ding", Wav(longer));
    auto reloaded = AudioClips::Load("Audio/ding");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->GetFrameCount(), 100);
}

TEST_F(AudioClipsTest, MissingUnsafeOrBadFilesGiveNoClip) {
    WriteFile("broken", std::vector<uint8_t>(20, 'x'));
    WriteFile("huge", {});
    // Extends the empty file to one byte over the limit without building that much data in memory.
    std::filesystem::resize_file(root.Path() / "Audio" / "huge.wav", WavReader::MAX_FILE_BYTES + 1);
    WriteFile("escape", Wav({}));
    // Climbs out of the folder and back in, ending at a real, valid clip. A null result therefore
    // comes from the form of the path, not from a missing file.
    const std::string escape = "../" + root.Path().filename().string() + "/Audio/escape";
    struct Case {
        std::string path;
        bool warns;
    };
    // A missing file or a refused path gives null without a warning about an audio clip. A file
    // that is found but cannot be used, malformed or too large, must leave one.
    const Case cases[] = {
        {"Audio/none", false}, {escape, false},          {(root.Path() / "Audio/escape").string(), false},
        {"", false},           {"Audio\\escape", false}, {"Audio/broken", true},
        {"Audio/huge", true},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(AudioClips::Load(c.path)) << c.path;
        EXPECT_EQ(capture.Contains("audio clip"), c.warns) << c.path;
    }
}

}  // namespace
}  // namespace Engine
