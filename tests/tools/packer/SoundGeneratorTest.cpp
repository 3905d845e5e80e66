/*
 * Generates the whole set of sounds into a temporary folder, reads each file back through the
 * engine's WAV reader and checks its format, length, loudness and silent ends. A second test calls
 * the generator directly to show that the same name gives equal results and that different names
 * differ. Because the first test goes through the reader, a file that the engine cannot open fails
 * here.
 */
#include "tools/packer/SoundGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/WavReader.h"
#include "engine/platform/FileSystem.h"
#include "game/core/const/AudioConst.h"
#include "tests/support/TempFolder.h"

namespace Packer {
namespace {

using Game::Const::AudioConst;

// Only channel 0 is scanned, which is enough for the clips here because they are expected to have
// one channel. A clip without frames gives 0.
float Peak(const Engine::AudioClip& clip) {
    float peak = 0;
    for (int64_t i = 0; i < clip.GetFrameCount(); ++i) peak = std::max(peak, std::abs(clip.Sample(i, 0)));
    return peak;
}

TEST(SoundGeneratorTest, WritesAQuietReadableClipForEveryName) {
    TestSupport::TempFolder out;
    std::string error;
    ASSERT_TRUE(SoundGenerator::WriteAll(out.Path() / "Audio", error)) << error;
    for (const std::string name : AudioConst::ALL) {
        auto bytes = Engine::FileSystem::ReadAll((out.Path() / "Audio" / (name + ".wav")).string());
        ASSERT_TRUE(bytes) << name;
        auto clip = Engine::WavReader::Read(name, *bytes, error);
        ASSERT_TRUE(clip) << name << ": " << error;
        EXPECT_EQ(clip->GetChannels(), 1);
        EXPECT_EQ(clip->GetSampleRate(), SoundGenerator::SAMPLE_RATE);
        const bool music = name.starts_with(SoundGenerator::MUSIC_PREFIX);
        if (music) {
            EXPECT_FLOAT_EQ(clip->GetLength(), SoundGenerator::MUSIC_SECONDS) << name;
        } else {
            EXPECT_GT(clip->GetLength(), 0.1f) << name;
            EXPECT_LT(clip->GetLength(), 1) << name;
        }
        const float peak = Peak(*clip);
        // The lower bound is half of MUSIC_PEAK for sounds and music alike, so a nearly silent
        // clip fails; only the upper bound depends on the kind.
        EXPECT_GT(peak, 0.5f * SoundGenerator::MUSIC_PEAK) << name;
        EXPECT_LE(peak, (music ? SoundGenerator::MUSIC_PEAK : SoundGenerator::SOUND_PEAK) + 1e-3f) << name;
        EXPECT_EQ(clip->Sample(0, 0), 0) << name << " starts without a click";
        EXPECT_EQ(clip->Sample(clip->GetFrameCount() - 1, 0), 0) << name << " ends without a click";
    }
}

TEST(SoundGeneratorTest, TheSameNameGivesTheSameSoundAndNamesDiffer) {
    EXPECT_EQ(SoundGenerator::Generate(AudioConst::DRAG), SoundGenerator::Generate(AudioConst::DRAG));
    EXPECT_NE(SoundGenerator::Generate(AudioConst::DRAG), SoundGenerator::Generate(AudioConst::PUT_DOWN));
    EXPECT_NE(SoundGenerator::Generate(AudioConst::MAIN_VIEW), SoundGenerator::Generate(AudioConst::MAIN_SCENE));
}

}  // namespace
}  // namespace Packer
