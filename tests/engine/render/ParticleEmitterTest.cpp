/*
 * Checks the playback clock of the particle emitter: starting on awake, ending or looping after
 * its duration, restarting and stopping. Most tests make an emitter, advance the Runner by a
 * number of fixed steps and then ask whether it still plays and at what time. The expected states
 * follow from counting steps against the cycle length.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// A quarter is exact in binary, so steps add up without rounding; four of them fill a cycle of one
// second.
constexpr float STEP = 0.25f;

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitter* MakeEmitter(bool loop, float duration, bool playOnAwake = true) {
        // The settings follow AddComponent but come before the first frame, and the tests rely on
        // that being early enough for the play-on-awake flag.
        auto* emitter = GameObject::Create("Emitter")->AddComponent<ParticleEmitter>();
        emitter->SetLoop(loop);
        emitter->SetDuration(duration);
        emitter->SetPlayOnAwake(playOnAwake);
        return emitter;
    }

    Runner runner;
};

TEST_F(ParticleEmitterTest, ReadsItsFieldsFromATemplate) {
    Json components = Json::array({{{"type", "ParticleEmitter"},
                                    {"fields",
                                     {{"loop", false},
                                      {"duration", 2.5},
                                      {"playOnAwake", false},
                                      {"startColorMin", {0.1, 0.2, 0.3, 1}},
                                      {"startColorMax", {0.4, 0.5, 0.6, 0.5}}}}}});
    Template source("Drops", Json{{"name", "Drops"}, {"components", components}}, {});
    // No frame runs before the checks, so the fields must be in place as soon as Instantiate
    // returns.
    GameObject* instance = Instantiate(source);
    ASSERT_NE(instance, nullptr);
    auto* emitter = instance->GetComponent<ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_FALSE(emitter->GetLoop());
    EXPECT_FLOAT_EQ(emitter->GetDuration(), 2.5f);
    EXPECT_FALSE(emitter->GetPlayOnAwake());
    EXPECT_EQ(emitter->GetStartColorMin(), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(emitter->GetStartColorMax(), (Color{0.4f, 0.5f, 0.6f, 0.5f}));
}

TEST_F(ParticleEmitterTest, PlaysOnAwakeOnlyWhenAsked) {
    ParticleEmitter* awake = MakeEmitter(true, 1);
    ParticleEmitter* asleep = MakeEmitter(true, 1, false);
    runner.RunFrames(1, STEP);
    EXPECT_TRUE(awake->IsPlaying());
    EXPECT_FALSE(asleep->IsPlaying());
}

TEST_F(ParticleEmitterTest, AOneShotStopsAtTheEndOfItsCycleAndALoopGoesOn) {
    ParticleEmitter* once = MakeEmitter(false, 1);
    ParticleEmitter* looping = MakeEmitter(true, 1);
    // Three steps reach at most 0.75 s of the one-second cycle; the two further ones take it to
    // the end.
    runner.RunFrames(3, STEP);
    EXPECT_TRUE(once->IsPlaying());
    runner.RunFrames(2, STEP);
    EXPECT_FALSE(once->IsPlaying());
    // The time stops exactly at the duration and does not keep the overshoot, while the looping
    // emitter wraps below 1.
    EXPECT_FLOAT_EQ(once->GetPlaybackTime(), 1);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_LT(looping->GetPlaybackTime(), 1);
}

TEST_F(ParticleEmitterTest, TurningTheLoopOffLetsTheCurrentCycleRunOut) {
    ParticleEmitter* emitter = MakeEmitter(true, 1);
    // Six steps are more than one cycle, so the emitter is in its second. Switching the loop off
    // must not end it at once; the next three steps cover 0.75 s, enough to finish that cycle.
    runner.RunFrames(6, STEP);
    emitter->SetLoop(false);
    EXPECT_TRUE(emitter->IsPlaying());
    runner.RunFrames(3, STEP);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticleEmitterTest, PlayRestartsAndStopEnds) {
    ParticleEmitter* emitter = MakeEmitter(false, 1, false);
    emitter->Play();
    runner.RunFrames(2, STEP);
    // Without the restart, 0.5 s and the next 0.75 s would pass the end, and the emitter would no
    // longer be playing below.
    emitter->Play();
    EXPECT_FLOAT_EQ(emitter->GetPlaybackTime(), 0);
    runner.RunFrames(3, STEP);
    EXPECT_TRUE(emitter->IsPlaying());
    emitter->Stop();
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticleEmitterTest, AZeroOrNegativeDurationNeverHangs) {
    for (bool loop : {false, true}) {
        // The negative duration is stored as 0. Wrapping the time by taking off the duration would
        // never finish then, so a loop has to stay at time 0 and keep playing, while a one-shot
        // just ends.
        ParticleEmitter* emitter = MakeEmitter(loop, -2);
        EXPECT_FLOAT_EQ(emitter->GetDuration(), 0);
        runner.RunFrames(2, STEP);
        EXPECT_EQ(emitter->IsPlaying(), loop);
        EXPECT_FLOAT_EQ(emitter->GetPlaybackTime(), 0);
    }
}

}  // namespace
}  // namespace Engine
