/*
 * Checks the playback clock of AudioSource: how its time and playing flag react to frames, seeks,
 * stops and clip changes. Each test puts sources on new game objects and steps the fixture's
 * Runner with chosen frame lengths, which is what moves the clock. The clips hold silence because
 * no sound is examined here.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// A mono clip of the given length at 1000 Hz, so times are easy to read.
std::shared_ptr<const AudioClip> SilentClip(float seconds) {
    return std::make_shared<const AudioClip>("clip", 1000, 1,
                                             std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The source is returned with a clip but not started; a test calls Play itself.
    AudioSource* NewSource(float clipSeconds) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(SilentClip(clipSeconds));
        return source;
    }

    Runner runner;
};

TEST_F(AudioSourceTest, TimeAdvancesInTheAudioStageUntilTheEnd) {
    struct Case {
        bool loop;
        int frames;
        float expectedTime;
        bool expectedPlaying;
    };
    // The clip lasts one second and a frame 0.1. Ten frames just reach the end, where a source
    // without loop stops and returns to 0. With loop the time wraps: 12 frames give 1.2 and so
    // 0.2, and 25 give 2.5 and so 0.5.
    const Case cases[] = {
        {false, 3, 0.3f, true}, {false, 10, 0, false},  {false, 12, 0, false},
        {true, 12, 0.2f, true}, {true, 25, 0.5f, true},
    };
    for (const Case& c : cases) {
        // A new source per case, so no time or loop flag carries over from the one before.
        AudioSource* source = NewSource(1);
        source->SetLoop(c.loop);
        source->Play();
        runner.RunFrames(c.frames, 0.1f);
        EXPECT_NEAR(source->GetTime(), c.expectedTime, 1e-4f) << c.loop << " " << c.frames;
        EXPECT_EQ(source->IsPlaying(), c.expectedPlaying) << c.loop << " " << c.frames;
    }
}

TEST_F(AudioSourceTest, SeekingClampsAndPlayingFromTheEndRestarts) {
    AudioSource* source = NewSource(2);
    source->SetTime(0.5f);
    source->Play();
    runner.Frame(0.25f);
    EXPECT_NEAR(source->GetTime(), 0.75f, 1e-5f);
    source->SetTime(-1);
    EXPECT_EQ(source->GetTime(), 0);
    // Beyond the two-second clip, so the time is held at its length, 2.
    source->SetTime(5);
    EXPECT_EQ(source->GetTime(), 2);
    source->Stop();
    // Stop has rewound the source, so it is moved to the end again; Play from there must begin at
    // 0 instead of finishing at once.
    source->SetTime(2);
    source->Play();
    EXPECT_EQ(source->GetTime(), 0);
}

TEST_F(AudioSourceTest, StopsOnlyWhereTheSourceCannotBeHeard) {
    AudioSource* stopped = NewSource(1);
    stopped->Play();
    runner.Frame(0.2f);
    // The source has already advanced by 0.2 seconds, so the 0 checked below shows that Stop
    // rewinds.
    stopped->Stop();
    AudioSource* hidden = NewSource(1);
    hidden->Play();
    // Neither this source nor the disabled one has run a frame yet, so a time other than 0 could
    // only come from the frame below. The inactive object holds the clock still but leaves the
    // playing flag set, unlike Stop.
    hidden->GetGameObject()->SetActive(false);
    AudioSource* disabled = NewSource(1);
    disabled->Play();
    disabled->SetEnabled(false);
    runner.Frame(0.2f);
    EXPECT_EQ(stopped->GetTime(), 0);
    EXPECT_FALSE(stopped->IsPlaying());
    EXPECT_EQ(hidden->GetTime(), 0);
    EXPECT_TRUE(hidden->IsPlaying());
    EXPECT_EQ(disabled->GetTime(), 0);
}

TEST_F(AudioSourceTest, ANewClipStopsAndRewindsAndNoClipNeverPlays) {
    AudioSource* source = NewSource(1);
    source->Play();
    runner.Frame(0.3f);
    // The new clip is as long as the old one, so 0.3 would still be a valid time and the 0 must
    // come from the rewind, not from clamping.
    source->SetClip(SilentClip(1));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0);
    // Without a clip Play has no effect and the length is 0.
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetLength(), 0);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAddingByNameWorks) {
    // The component is created from its type name; the cast gives null if that name does not lead
    // to an AudioSource.
    auto* source = dynamic_cast<AudioSource*>(GameObject::Create("speaker")->AddComponent("AudioSource"));
    ASSERT_TRUE(source);
    source->SetVolume(1.5f);
    EXPECT_EQ(source->GetVolume(), 1);
    source->SetVolume(-0.5f);
    EXPECT_EQ(source->GetVolume(), 0);
}

}  // namespace
}  // namespace Engine
