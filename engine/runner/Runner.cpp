/*
 * Sets up the engine's shared state, then drives it one frame at a time. Frame starts the clock,
 * runs the Clock stage, catches up on fixed steps and goes through the other stages in order;
 * RunStage does a stage's built-in work and then its hooks. RunFrames and RunFor just repeat
 * Frame.
 */
#include "engine/runner/Runner.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/ContactStep.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/runner/EngineComponents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

// Much of the engine's state is static, so a new runner first clears what an earlier one left
// behind. Creating a second runner while one is in use would reset the clock, input and tweens
// under it.
Runner::Runner(const RunnerOptions& options) {
    Time::Reset();
    Input::Reset();
    PointerEvents::Reset();
    Tweens::Reset();
    Application::Reset();
    Video::Reset();
    Preferences::Reload();
    Screen::SetSize(options.screenWidth, options.screenHeight);
    Random::SeedMain(options.seed);
    DelayedOperation::DropPending();
    AssetBundle::UnloadAll();
    TextureCache::Clear();
    RegisterEngineComponents();
    world = std::make_unique<World>();
    contacts = std::make_unique<ContactStep>();
}

Runner::~Runner() {
    // Released by hand so that the world is gone before Http shuts down; as a plain member it
    // would outlive this body.
    world.reset();
    Http::Shutdown();
}

void Runner::AddStageHook(FrameStage stage, std::function<void()> hook) {
    // The enum value is the array index, so FrameStage values must stay contiguous from 0 with
    // EndOfFrame last. Hooks of one stage run in the order they were added.
    hooks[static_cast<int>(stage)].push_back(std::move(hook));
}

void Runner::RunStage(FrameStage stage) {
    switch (stage) {
        case FrameStage::Clock:
            DelayedOperation::RevealDue();
            Http::RevealFinished();
            break;
        case FrameStage::FixedStep:
            world->RunFixedPass();
            break;
        case FrameStage::Contacts:
            contacts->Run(*world);
            break;
        case FrameStage::Input:
            Input::BeginFrame();
            break;
        case FrameStage::UiPointer:
            PointerEvents::Dispatch(*world);
            break;
        case FrameStage::Update:
            world->RunUpdatePass();
            break;
        case FrameStage::Tweens:
            Tweens::Step(Time::GetDeltaTime());
            break;
        case FrameStage::Tasks:
            world->Tasks().ResumeFrameWaits();
            break;
        case FrameStage::Late:
            world->RunLatePass();
            break;
        case FrameStage::Audio:
            AudioMixer::Advance(Time::GetDeltaTime());
            break;
        case FrameStage::Destroys:
            world->FlushDestroys();
            break;
        case FrameStage::EndOfFrame:
            world->Tasks().ResumeEndOfFrameWaits();
            break;
        // Render ends up here: it has no work of its own and consists only of its hooks.
        default:
            break;
    }
    for (auto& hook : hooks[static_cast<int>(stage)]) hook();
}

void Runner::RunFixedSteps(float frameDelta) {
    // Time that does not fill a step is kept for later frames. With steps of 0.02 s, a frame of
    // 0.05 s runs two and keeps 0.01, and the next such frame runs three. Hooks on FixedStep and
    // Contacts may therefore run several times in a frame or not at all.
    fixedAccumulator += frameDelta;
    // A small tolerance keeps 0.02 s frames at exactly one step despite float sums.
    while (fixedAccumulator >= Time::FIXED_DELTA_TIME - 1e-6f) {
        fixedAccumulator -= Time::FIXED_DELTA_TIME;
        RunStage(FrameStage::FixedStep);
        RunStage(FrameStage::Contacts);
    }
}

void Runner::Frame(float frameDelta) { Frame(frameDelta, frameDelta); }

void Runner::Frame(float frameDelta, float realDelta) {
    // Comes first because the stages below read the delta from Time.
    Time::BeginFrame(frameDelta, realDelta);
    RunStage(FrameStage::Clock);
    RunFixedSteps(frameDelta);
    // FixedStep and Contacts are missing because RunFixedSteps has already run them. Destroys
    // comes before Render, so render hooks run after the pending destroys are flushed.
    for (FrameStage stage :
         {FrameStage::Input, FrameStage::UiPointer, FrameStage::Update, FrameStage::Tweens, FrameStage::Tasks,
          FrameStage::Late, FrameStage::Audio, FrameStage::Destroys, FrameStage::Render, FrameStage::EndOfFrame}) {
        RunStage(stage);
    }
}

void Runner::RunFrames(int count, float frameDelta) {
    for (int i = 0; i < count; ++i) Frame(frameDelta);
}

void Runner::RunFor(float seconds, float frameDelta) {
    // The end is fixed once from the game clock. The tolerance in the loop keeps float sums that
    // fall just short of it from costing an extra frame.
    float end = Time::GetTime() + seconds;
    while (Time::GetTime() < end - 1e-6f) Frame(frameDelta);
}

void Runner::SetFocus(bool focused) {
    // The flag is set before delivery, so components are notified after the application state has
    // changed.
    Application::SetFocused(focused);
    world->DeliverFocus(focused);
}

}  // namespace Engine
