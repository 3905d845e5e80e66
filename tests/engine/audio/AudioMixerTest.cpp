/*
 * Checks what AudioMixer::Fill puts into an output buffer for a set of AudioSource components. A
 * test starts sources, runs a frame on the Runner so that the mixer learns their state, and then
 * pulls samples with Mix(); samples pulled before that frame would not reflect the change. The
 * clips have constant or rising values, so that a mixed number can be worked out by hand. The last
 * test is separate and opens the real output device in a forked child.
 */
#include "engine/audio/AudioMixer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// Frames pulled by one Mix() call; the ramp test expects the position to move by exactly this
// many.
constexpr int FRAMES = 64;

// Takes values from -1 up to just below 1: 0.5 becomes 16384, while 1 would give 32768, which an
// int16_t cannot hold.
int16_t Pcm(float value) { return static_cast<int16_t>(value * 32768); }

// Every frame holds the same values; long enough to outlast a test.
std::shared_ptr<const AudioClip> ConstantClip(std::vector<float> frame, float seconds = 1) {
    // The vector holds one value per channel, so {0.125f, -0.5f} makes a stereo clip with its
    // samples interleaved.
    const int channels = static_cast<int>(frame.size());
    std::vector<int16_t> samples;
    for (int i = 0; i < static_cast<int>(seconds * AudioMixer::OUTPUT_RATE); ++i) {
        for (float value : frame) samples.push_back(Pcm(value));
    }
    return std::make_shared<const AudioClip>("constant", AudioMixer::OUTPUT_RATE, channels, std::move(samples));
}

// Sample i holds i / 32768, so a mixed value tells where the device stands.
std::shared_ptr<const AudioClip> RampClip() {
    std::vector<int16_t> samples(AudioMixer::OUTPUT_RATE);
    // Wraps to 0 after 32767, the largest int16_t, so a value names one position only within the
    // first 32768 frames.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i % 32768);
    return std::make_shared<const AudioClip>("ramp", AudioMixer::OUTPUT_RATE, 1, std::move(samples));
}

class AudioMixerTest : public ::testing::Test {
protected:
    AudioSource* Play(std::shared_ptr<const AudioClip> clip, float volume = 1) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetVolume(volume);
        source->Play();
        return source;
    }

    std::vector<float> Mix() {
        // Samples are interleaved, so frame i has its left value at 2 * i and its right one at 2 *
        // i + 1.
        std::vector<float> output(FRAMES * AudioMixer::OUTPUT_CHANNELS);
        AudioMixer::Fill(output.data(), FRAMES);
        return output;
    }

    Runner runner;
};

TEST_F(AudioMixerTest, SumsThePlayingSourcesWithTheirVolumes) {
    Play(ConstantClip({0.25f}));
    Play(ConstantClip({0.125f, -0.5f}), 0.5f);
    runner.Frame(1.0f / 60);
    std::vector<float> output = Mix();
    // The mono clip adds 0.25 to both sides. The stereo clip at half volume adds 0.0625 on the
    // left and -0.25 on the right, giving 0.3125 and 0.
    for (int i = 0; i < FRAMES; ++i) {
        EXPECT_NEAR(output[2 * i], 0.25f + 0.0625f, 1e-4f) << i;
        EXPECT_NEAR(output[2 * i + 1], 0.25f - 0.25f, 1e-4f) << i;
    }
}

TEST_F(AudioMixerTest, ClampsLoudSumsAndLeavesStoppedSourcesOut) {
    Play(ConstantClip({0.75f}));
    Play(ConstantClip({0.75f}));
    AudioSource* stopped = Play(ConstantClip({-0.5f}));
    stopped->Stop();
    runner.Frame(1.0f / 60);
    std::vector<float> output = Mix();
    // Two sources of 0.75 add up to 1.5, which must be limited to 1.
    EXPECT_FLOAT_EQ(output[0], 1);
    EXPECT_FLOAT_EQ(output[1], 1);
}

TEST_F(AudioMixerTest, TheDeviceKeepsItsPositionUntilTheSourceJumps) {
    AudioSource* source = Play(RampClip());
    runner.Frame(0.1f);
    EXPECT_NEAR(Mix()[0], 0, 1e-6f);
    runner.Frame(0.1f);
    // The frame moved the source's clock by 0.1 seconds, but the device continues where its last
    // buffer ended, at frame 64. The tolerance is smaller than one ramp step, so a single skipped
    // or repeated frame would fail.
    EXPECT_NEAR(Mix()[0], FRAMES / 32768.0f, 1e-6f);
    source->SetTime(0.5f);
    runner.Frame(0.1f);
    // After a jump the device starts at the time that was set, 0.5 x 44100 = 22050, without the
    // 0.1 seconds of the frame that follows it.
    EXPECT_NEAR(Mix()[0], 22050 / 32768.0f, 1e-6f);
}

TEST_F(AudioMixerTest, AShortClipEndsInTheMiddleOfABufferUnlessItLoops) {
    // The length of ten output frames.
    const float seconds = 10.0f / AudioMixer::OUTPUT_RATE;
    Play(ConstantClip({0.5f}, seconds));
    AudioSource* looping = Play(ConstantClip({0.25f}, seconds));
    looping->SetLoop(true);
    // Half the clip, so the one that does not loop is still playing when the mixer learns about
    // it.
    runner.Frame(seconds / 2);
    std::vector<float> output = Mix();
    // Frame 9 is the last one with both clips, 0.5 + 0.25. From frame 10 only the looping clip is
    // left, and it must go on to the end of the buffer.
    EXPECT_FLOAT_EQ(output[2 * 9], 0.75f);
    EXPECT_FLOAT_EQ(output[2 * 10], 0.25f);
    EXPECT_FLOAT_EQ(output[2 * (FRAMES - 1)], 0.25f);
}

TEST_F(AudioMixerTest, StaysSilentWithNothingPlaying) {
    runner.Frame(1.0f / 60);
    for (float sample : Mix()) EXPECT_EQ(sample, 0);
}

// In a child, so the device stays as the other tests expect it; what it prints goes to a file.
TEST(AudioMixerDeviceTest, OpeningSaysInOneLineThatThereIsNoDeviceAndPrintsNoLibraryNoise) {
    TestSupport::TempFolder folder;
    const std::string printed = folder.File("stderr.txt");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Standard error is redirected before the device opens, so output from audio libraries
        // lands in the file too. _exit leaves the child without running the exit handlers
        // inherited from the test program, and its code carries the result: 0 for an open device,
        // 3 for none.
        const int file = ::open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::_exit(AudioMixer::OpenDevice() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Fails if a signal ended the child, in which case there would be no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    std::ifstream file(printed);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Either outcome passes, as it depends on the machine: silence with a device, exactly one line
    // without.
    if (WEXITSTATUS(status) == 0) {
        EXPECT_EQ(text, "");
    } else {
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find("no audio device was found, so the game plays without sound"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Engine
