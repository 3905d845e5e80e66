#include <benchmark/benchmark.h>

#include "bench/PackedPlace.h"
#include "engine/core/Log.h"
#include "game/managers/DepthManager.h"

namespace {

constexpr int CHARACTER_COUNT = 10;
// Long enough for what falls to land before frames are timed.
constexpr int SETTLE_FRAMES = 120;
constexpr const char* FOLDER = "scene-build-bench";

void ScaleArgs(benchmark::internal::Benchmark* bench) {
    bench->ArgName("items");
    for (int items : {100, 400, 1000, 4000}) bench->Arg(items);
}

void BM_BuildScene(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int itemCount = static_cast<int>(state.range(0));
    Bench::PackedPlace setup(FOLDER, itemCount, 0);
    for (auto _ : state) {
        if (!setup.Build()) {
            state.SkipWithError("the scene did not build");
            break;
        }
        state.PauseTiming();
        setup.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_BuildScene)->Apply(ScaleArgs)->Unit(benchmark::kMillisecond);

// One frame of a built scene of the given items and ten characters; with a
// depth re-sort of the scene layer before each frame when resort is set.
void RunFrames(benchmark::State& state, bool resort) {
    const Engine::LogCapture quiet;
    Bench::PackedPlace setup(FOLDER, static_cast<int>(state.range(0)), CHARACTER_COUNT);
    if (!setup.Build()) {
        state.SkipWithError("the scene did not build");
        return;
    }
    for (int frame = 0; frame < SETTLE_FRAMES; ++frame) setup.Frame();
    auto* depth = Game::Manager::DepthManager::Instance();
    for (auto _ : state) {
        if (resort) depth->SortSceneLayer(true);
        setup.Frame();
    }
}

void BM_Frame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Frame)->Apply(ScaleArgs)->Unit(benchmark::kMicrosecond);

void BM_FrameWithDepthResort(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FrameWithDepthResort)->Apply(ScaleArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
