/*
 * Drives the audio manager through its calls and then reads its fields to see which player holds
 * which clip. Sound effects go through a ring of players on the main camera, music has one looping
 * source beside them, and further players are lent out and handed back. WAV files are written to
 * the fixture's read-only folder before the call that loads them, and Frames moves the clock that
 * playback and the repeat limit depend on. Lent players are held through Engine::Ref, which reads
 * as null once its target is destroyed.
 */
#include "game/managers/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameTest.h"
#include "tools/packer/SoundGenerator.h"

namespace Game::Manager {
namespace {

// The clip name follows this prefix directly in the logged error, so a test can compare the whole
// message.
constexpr const char* MISSING_LINE = "无法找到该音频文件：";

class AudioManagerTest : public TestSupport::GameTest {
protected:
    // The camera must exist before a test first calls Manager(), since without a main camera the
    // manager has no sources. The Audio folder is created here because std::ofstream does not
    // create missing directories.
    AudioManagerTest() {
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<Engine::Camera>()->SetMain(true);
        std::filesystem::create_directories(readOnly.Path() / "Audio");
    }

    // A quiet clip of the given length in the read-only Audio folder.
    void WriteClip(const std::string& name, float seconds = 2) {
        // The default two seconds outlast the waits in the ring tests, so a ring filled with
        // default clips is still playing when a test checks it.
        std::vector<int16_t> samples(static_cast<size_t>(seconds * Packer::SoundGenerator::SAMPLE_RATE), 100);
        const std::vector<uint8_t> bytes = Packer::SoundGenerator::ToWav(samples);
        std::ofstream out(readOnly.Path() / "Audio" / (name + ".wav"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    AudioManager& Manager() { return *AudioManager::Instance(); }

    // A player without a clip gives an empty string, so callers can compare names without a null
    // check.
    std::string RingClip(int index) {
        const auto& clip = Manager().soundsPlayers[index].source->GetClip();
        return clip ? clip->GetName() : "";
    }

    // Fills the ring with fourteen long sounds of the given priority, "sound_0" on player 1 and so on.
    void FillRing(int priority) {
        // The names differ because the same name within a tenth of a second would be suppressed
        // and leave a player unfilled. The index advances before it is used, so i = 13 wraps round
        // to player 0.
        for (int i = 0; i < AudioManager::SOUNDS_PLAYER_NUM; ++i) {
            WriteClip("sound_" + std::to_string(i));
            Manager().PlaySound("sound_" + std::to_string(i), priority);
        }
    }
};

TEST_F(AudioManagerTest, PutsTheMusicAndTheRingOnTheMainCamera) {
    AudioManager& manager = Manager();
    ASSERT_TRUE(manager.camera);
    auto sources = manager.camera->GetGameObject()->GetComponents<Engine::AudioSource>();
    // One music source plus fourteen ring sources, fifteen components on the same camera object.
    EXPECT_EQ(sources.size(), 1u + AudioManager::SOUNDS_PLAYER_NUM);
    EXPECT_TRUE(manager.musicPlayer->IsLooping());
    EXPECT_EQ(manager.pathName, "Audio/");
    EXPECT_EQ(manager.curSoundsPlayerIndex, 0);
}

TEST_F(AudioManagerTest, TheFifteenthSoundTakesThePlayerOfTheFirst) {
    FillRing(0);
    EXPECT_EQ(RingClip(1), "sound_0");
    EXPECT_EQ(RingClip(0), "sound_13");
    WriteClip("sound_14");
    Manager().PlaySound("sound_14", 0);
    // After fourteen sounds the index is back at 0, so the next candidate is player 1, which holds
    // the oldest sound. Equal priority is enough to replace it while it is still playing.
    EXPECT_EQ(Manager().curSoundsPlayerIndex, 1);
    EXPECT_EQ(RingClip(1), "sound_14");
    EXPECT_TRUE(Manager().soundsPlayers[1].source->IsPlaying());
    // Players 2 to 13 still hold sound_1 to sound_12, so the new sound cost the ring exactly one
    // old one.
    for (int i = 2; i < AudioManager::SOUNDS_PLAYER_NUM; ++i) EXPECT_EQ(RingClip(i), "sound_" + std::to_string(i - 1));
}

TEST_F(AudioManagerTest, AFullRingDropsLowerPrioritiesAndYieldsToEqualOnes) {
    FillRing(1);
    WriteClip("sound_new");
    Manager().PlaySound("sound_new", 0);
    // A dropped sound leaves the index where it was, so the next call tries player 1 again instead
    // of moving past it.
    EXPECT_EQ(Manager().curSoundsPlayerIndex, 0);
    for (int i = 0; i < AudioManager::SOUNDS_PLAYER_NUM; ++i) EXPECT_NE(RingClip(i), "sound_new");
    // Waiting 0.2 s rules out the repeat limit as the thing that decides the second call, and the
    // two-second clips keep the ring full meanwhile.
    Frames(1, 0.2f);
    Manager().PlaySound("sound_new", 1);
    EXPECT_EQ(Manager().curSoundsPlayerIndex, 1);
    EXPECT_EQ(RingClip(1), "sound_new");
    EXPECT_EQ(Manager().soundsPlayers[1].priority, 1);
}

TEST_F(AudioManagerTest, AFinishedPlayerIsTakenWhateverItsPriority) {
    // This clip lands on player 1, and the thirteen sounds of the loop fill players 2 to 13 and
    // then 0. That leaves player 1 next in line.
    WriteClip("sound_short", 0.05f);
    Manager().PlaySound("sound_short", 5);
    for (int i = 1; i < AudioManager::SOUNDS_PLAYER_NUM; ++i) {
        WriteClip("sound_" + std::to_string(i));
        Manager().PlaySound("sound_" + std::to_string(i), 5);
    }
    // One 0.1 s frame ends the 0.05 s clip and none of the others, so priority 0 gets past the 5
    // on player 1 only because that player is idle.
    Frames(1, 0.1f);
    ASSERT_EQ(Manager().curSoundsPlayerIndex, 0);
    ASSERT_FALSE(Manager().soundsPlayers[1].source->IsPlaying());
    ASSERT_TRUE(Manager().soundsPlayers[2].source->IsPlaying());
    WriteClip("sound_next");
    Manager().PlaySound("sound_next", 0);
    EXPECT_EQ(RingClip(1), "sound_next");
}

TEST_F(AudioManagerTest, TheSameSoundDoesNotStartAgainWithinATenthOfASecond) {
    WriteClip("sound_btn_1");
    struct Step {
        float wait;
        bool plays;
    };
    // Times from the first start: 0, 0.05 (suppressed, not recorded), 0.15.
    const Step steps[] = {{0, true}, {0.05f, false}, {0.1f, true}};
    // Each started sound advances the ring by one, so the index counts the starts: 1, 1, 2 over
    // the three steps.
    int expectedIndex = 0;
    for (const Step& step : steps) {
        if (step.wait > 0) Frames(1, step.wait);
        Manager().PlaySound("sound_btn_1", 0);
        if (step.plays) ++expectedIndex;
        EXPECT_EQ(Manager().curSoundsPlayerIndex, expectedIndex) << step.wait;
    }
}

TEST_F(AudioManagerTest, NamesAreTrimmedAndBlankNamesIgnored) {
    WriteClip("sound_drag");
    Manager().PlaySound("  sound_drag ", 0);
    EXPECT_EQ(RingClip(1), "sound_drag");
    // Play times are keyed by the trimmed name, so padded and plain spellings share one repeat
    // limit.
    EXPECT_TRUE(Manager().playTimes.count("sound_drag"));
    Manager().PlaySound("   ", 0);
    Manager().PlaySound("", 0);
    EXPECT_EQ(Manager().playTimes.size(), 1u);
    EXPECT_EQ(Manager().curSoundsPlayerIndex, 1);
}

TEST_F(AudioManagerTest, AMissingClipIsLoggedOncePerCacheLifetime) {
    auto missingLines = [](const Engine::LogCapture& capture) {
        int count = 0;
        for (const auto& entry : capture.Entries()) {
            if (entry.level == Engine::LogLevel::Error && entry.message == std::string(MISSING_LINE) + "sound_gone")
                ++count;
        }
        return count;
    };
    Engine::LogCapture capture;
    Manager().PlaySound("sound_gone", 0);
    // A failed attempt is recorded too, which is why 0.2 s must pass before each retry: otherwise
    // the repeat limit could swallow the call and the log count would prove nothing about the
    // cache.
    EXPECT_TRUE(Manager().playTimes.count("sound_gone"));
    Frames(1, 0.2f);
    Manager().PlaySound("sound_gone", 0);
    EXPECT_EQ(missingLines(capture), 1);
    EXPECT_EQ(Manager().curSoundsPlayerIndex, 0);
    // The failed lookup is cached under its name, so the second attempt logs nothing. Clear
    // empties the cache, and the next attempt looks again and logs a second line.
    EXPECT_TRUE(Manager().clips.count("sound_gone"));
    Manager().Clear();
    Frames(1, 0.2f);
    Manager().PlaySound("sound_gone", 0);
    EXPECT_EQ(missingLines(capture), 2);
}

TEST_F(AudioManagerTest, PlayMusicAgainChangesNothingUntilAClear) {
    WriteClip("music_main_view", 3);
    AudioManager& manager = Manager();
    manager.PlayMusic("music_main_view");
    // Five frames of 0.1 s bring the music to 0.5 s, a position that an unwanted restart would put
    // back to 0.
    Frames(5, 0.1f);
    auto clip = manager.musicPlayer->GetClip();
    const float time = manager.musicPlayer->GetTime();
    ASSERT_NEAR(time, 0.5f, 1e-4f);
    manager.PlayMusic("music_main_view");
    EXPECT_EQ(manager.musicPlayer->GetClip(), clip);
    EXPECT_EQ(manager.musicPlayer->GetTime(), time);
    EXPECT_TRUE(manager.musicPlayer->IsPlaying());
    manager.Clear();
    EXPECT_FALSE(manager.musicPlayer->GetClip());
    EXPECT_TRUE(manager.clips.empty());
    // Clear drops the clip but keeps the name. Comparing names alone would therefore turn the next
    // PlayMusic into a no-op and leave the game silent.
    EXPECT_EQ(manager.musicName, "music_main_view");
    manager.PlayMusic("music_main_view");
    EXPECT_TRUE(manager.musicPlayer->IsPlaying());
    EXPECT_EQ(manager.musicPlayer->GetTime(), 0);
    EXPECT_TRUE(manager.clips.count("music_main_view"));
}

TEST_F(AudioManagerTest, AStoppedMusicWithTheSameNameStartsAgain) {
    WriteClip("music_main_scene", 3);
    Manager().PlayMusic("music_main_scene");
    Frames(2, 0.1f);
    // The name and the cached clip both stay in place here, so the restart depends only on the
    // source no longer playing.
    Manager().musicPlayer->Stop();
    Manager().PlayMusic("music_main_scene");
    EXPECT_TRUE(Manager().musicPlayer->IsPlaying());
}

TEST_F(AudioManagerTest, ThreeDimensionalVolumeFallsWithTheHorizontalDistance) {
    WriteClip("sound_engine");
    struct Case {
        float ownerX;
        bool hidden;
        float volume;
    };
    // The visible cases fit 1 - (d / 20)^2 with a floor of 0: 10 units to either side give 1 -
    // 0.25 = 0.75, and 20 or 25 give 0. The owner's height of 3 does not count, or the case at x =
    // 0 would fall short of 1.
    const Case cases[] = {{20, false, 0}, {-10, false, 0.75f}, {10, false, 0.75f},
                          {0, false, 1},  {25, false, 0},      {5, true, 0}};
    for (const Case& c : cases) {
        auto* owner = Engine::GameObject::Create("car");
        owner->GetTransform()->SetPosition({c.ownerX, 3, 0});
        Engine::Ref<AudioPlayer> player = Manager().CreateAudioPlayer(owner->GetTransform(), true);
        Manager().PlayAudio("sound_engine", true, player);
        // The owner is hidden only after PlayAudio, so the sound starts on an active object and
        // the update has to bring the volume to 0.
        owner->SetActive(!c.hidden);
        Manager().UpdateAudioPlayers(0);
        EXPECT_NEAR(player->source->GetVolume(), c.volume, 1e-5f) << c.ownerX << " " << c.hidden;
        Manager().RemoveAudio(player);
    }
}

TEST_F(AudioManagerTest, PlayersThatAreNotPlayingOr2DKeepTheirVolume) {
    auto* owner = Engine::GameObject::Create("car");
    owner->GetTransform()->SetPosition({30, 0, 0});
    Engine::Ref<AudioPlayer> idle = Manager().CreateAudioPlayer(owner->GetTransform(), true);
    Engine::Ref<AudioPlayer> flat = Manager().CreateAudioPlayer(owner->GetTransform(), false);
    WriteClip("sound_engine");
    Manager().PlayAudio("sound_engine", true, flat);
    // At 30 units a playing 3D player would be set to 0, so a volume still at 0.4 shows that the
    // update skipped this one.
    idle->source->SetVolume(0.4f);
    Manager().UpdateAudioPlayers(0);
    EXPECT_EQ(idle->source->GetVolume(), 0.4f);
    EXPECT_EQ(flat->source->GetVolume(), 1);
}

TEST_F(AudioManagerTest, KeepsFifteenReturnedPlayersAndDestroysTheRest) {
    std::vector<Engine::Ref<AudioPlayer>> players;
    // The <= makes sixteen players, one more than the manager keeps.
    for (int i = 0; i <= AudioManager::AUDIO_PLAYER_NUM; ++i)
        players.push_back(Manager().CreateAudioPlayer(nullptr, false));
    // Taken before the removal, because players.back() reads as null afterwards and its source
    // could no longer be reached.
    Engine::Ref<Engine::AudioSource> lastSource = players.back()->source;
    Manager().RemoveAudio(players.back());
    EXPECT_FALSE(players.back());
    EXPECT_EQ(Manager().audioSources.size(), 15u);
    // The source may outlive the RemoveAudio call, so a frame runs before the check.
    Frames(1);
    EXPECT_FALSE(lastSource);

    Engine::Ref<AudioPlayer> kept = players[3];
    // With fifteen players left, a returned one is only marked free and still counts in
    // audioSources. The old handle stays non-null and will point at the next borrower's player.
    Manager().RemoveAudio(kept);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->inUse);
    EXPECT_EQ(Manager().audioSources.size(), 15u);
    auto* owner = Engine::GameObject::Create("door")->GetTransform();
    Engine::Ref<AudioPlayer> reused = Manager().CreateAudioPlayer(owner, true);
    EXPECT_TRUE(reused == kept);
    EXPECT_TRUE(reused->inUse);
    EXPECT_TRUE(reused->owner == owner);
}

TEST_F(AudioManagerTest, ReturningRewindsAndFreesThePlayer) {
    WriteClip("sound_fan_1");
    auto* owner = Engine::GameObject::Create("fan")->GetTransform();
    Engine::Ref<AudioPlayer> player = Manager().CreateAudioPlayer(owner, false);
    Manager().PlayAudio(" sound_fan_1 ", true, player);
    ASSERT_TRUE(player->source->IsPlaying());
    EXPECT_TRUE(player->source->IsLooping());
    Manager().RemoveAudio(player);
    EXPECT_FALSE(player->source->GetClip());
    EXPECT_FALSE(player->source->IsPlaying());
    EXPECT_FALSE(player->owner);
    // The handle is still non-null after the return, so PlayAudio has to refuse on the player's
    // state and not on a null check.
    Manager().PlayAudio("sound_fan_1", true, player);
    EXPECT_FALSE(player->source->IsPlaying()) << "a returned player does not play";
}

// A returned 3D player far away keeps volume 0; lent again as 2D it must be heard.
TEST_F(AudioManagerTest, AReused2DPlayerIsHeardAtFullVolume) {
    Engine::Ref<AudioPlayer> player = Manager().CreateAudioPlayer(nullptr, true);
    // A new 3D player is silent until UpdateAudioPlayers has worked out its volume.
    ASSERT_EQ(player->source->GetVolume(), 0);
    Manager().RemoveAudio(player);
    Engine::Ref<AudioPlayer> flat = Manager().CreateAudioPlayer(nullptr, false);
    ASSERT_TRUE(flat == player);
    // UpdateAudioPlayers leaves 2D players alone, so nothing later would raise the volume: it must
    // be back at 1 when the player is lent.
    EXPECT_EQ(flat->source->GetVolume(), 1);
}

TEST_F(AudioManagerTest, OnlyLentOwnerBoundPlayersPlay) {
    WriteClip("sound_blink");
    // A valid player that did not come from CreateAudioPlayer; PlayAudio must leave it silent so
    // that callers cannot take over the ring.
    Engine::Ref<AudioPlayer> ring = &Manager().soundsPlayers[2];
    Manager().PlayAudio("sound_blink", false, ring);
    EXPECT_FALSE(ring->source->IsPlaying());
    Manager().PlayAudio("sound_blink", false, nullptr);
    Engine::Ref<AudioPlayer> player = Manager().CreateAudioPlayer(nullptr, false);
    Manager().PlayAudio("sound_missing", false, player);
    EXPECT_FALSE(player->source->IsPlaying());
    // This player was lent with a null owner and still plays.
    Manager().PlayAudio("sound_blink", false, player);
    EXPECT_TRUE(player->source->IsPlaying());
    Manager().StopAudio(player);
    EXPECT_FALSE(player->source->IsPlaying());
}

TEST_F(AudioManagerTest, ClearTurnsHeldPlayersNullAndRewindsTheRest) {
    WriteClip("sound_car_1");
    auto* owner = Engine::GameObject::Create("car")->GetTransform();
    Engine::Ref<AudioPlayer> held = Manager().CreateAudioPlayer(owner, true);
    // A separate handle to the source, since held cannot be followed once Clear has made it null.
    Engine::Ref<Engine::AudioSource> heldSource = held->source;
    Manager().PlayAudio("sound_car_1", true, held);
    Manager().PlaySound("sound_car_1", 0);
    Manager().Clear();
    EXPECT_FALSE(held);
    EXPECT_TRUE(Manager().audioSources.empty());
    EXPECT_FALSE(Manager().soundsPlayers[1].source->GetClip());
    // The repeat limit survives a Clear, although the ring's clips and the lent players are gone.
    EXPECT_TRUE(Manager().playTimes.count("sound_car_1"));
    // Every call with the stale handle is a no-op, not a use of freed memory.
    Manager().PlayAudio("sound_car_1", true, held);
    Manager().StopAudio(held);
    Manager().RemoveAudio(held);
    Manager().UpdateAudioPlayers(0);
    Frames(1);
    EXPECT_FALSE(heldSource);
    Engine::Ref<AudioPlayer> fresh = Manager().CreateAudioPlayer(owner, true);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(Manager().audioSources.size(), 1u);
}

using AudioManagerWithoutCameraTest = TestSupport::GameTest;

// The plain fixture creates no main camera. The music name is recorded even with no source to play
// it, while a sound leaves the ring index at 0.
TEST_F(AudioManagerWithoutCameraTest, HasNoSourcesAndIgnoresEveryCall) {
    AudioManager& manager = *AudioManager::Instance();
    EXPECT_FALSE(manager.camera);
    EXPECT_FALSE(manager.musicPlayer);
    manager.PlaySound("sound_drag", 0);
    manager.PlayMusic("music_main_view");
    EXPECT_FALSE(manager.CreateAudioPlayer(nullptr, true));
    manager.UpdateAudioPlayers(0);
    manager.Clear();
    EXPECT_EQ(manager.musicName, "music_main_view");
    EXPECT_EQ(manager.curSoundsPlayerIndex, 0);
}

}  // namespace
}  // namespace Game::Manager
