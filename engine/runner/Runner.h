#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace Engine {

class ContactStep;

// The stages of one frame, in the order they run.
enum class FrameStage {
    Clock,
    FixedStep,
    Contacts,
    Input,
    UiPointer,
    Update,
    Tweens,
    Tasks,
    Late,
    Audio,
    Destroys,
    Render,
    EndOfFrame,
};
inline constexpr int FRAME_STAGE_COUNT = static_cast<int>(FrameStage::EndOfFrame) + 1;

struct RunnerOptions {
    int screenWidth = 1280;
    int screenHeight = 720;
    uint64_t seed = 1;
};

// Drives frames in the fixed order above. Headless callers pass any frame
// delta (the virtual clock); the window backend passes real elapsed time.
class Runner {
public:
    explicit Runner(const RunnerOptions& options = {});
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void Frame(float frameDelta);
    void Frame(float frameDelta, float realDelta);
    void RunFrames(int count, float frameDelta);
    // Frames of frameDelta until at least the given game time has passed.
    void RunFor(float seconds, float frameDelta);

    // Delivers a focus change to every component (the window calls it; quitting delivers false first).
    void SetFocus(bool focused);

    // Systems of later layers hook their work into a stage; hooks run after the stage's own work.
    void AddStageHook(FrameStage stage, std::function<void()> hook);

    World& GetWorld() { return *world; }

private:
    void RunStage(FrameStage stage);
    void RunFixedSteps(float frameDelta);

    std::unique_ptr<World> world;
    std::unique_ptr<ContactStep> contacts;
    std::array<std::vector<std::function<void()>>, FRAME_STAGE_COUNT> hooks;
    float fixedAccumulator = 0;
};

}  // namespace Engine
