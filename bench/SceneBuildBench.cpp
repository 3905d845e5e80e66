#include <benchmark/benchmark.h>

#include "bench/PackedPlace.h"
#include "engine/core/Log.h"
#include "game/managers/DepthManager.h"

namespace {

constexpr int CHARACTER_COUNT = 10;
constexpr int PLACE_ITEMS = 100;
// Long enough for what falls to land before frames are timed.
constexpr int SETTLE_FRAMES = 120;
constexpr const char* FOLDER = "scene-build-bench";

void ScaleArgs(benchmark::internal::Benchmark* bench) {
    bench->ArgName("items");
    for (int items : {100, 400, 1000, 4000}) bench->Arg(items);
}

// Each iteration one build, from the map's layout to the running scene; the clearing is not timed.
void TimeBuilds(benchmark::State& state, Bench::PackedPlace& setup) {
    for (auto _ : state) {
        if (!setup.Build()) {
            state.SkipWithError("the scene did not build");
            break;
        }
        state.PauseTiming();
        setup.Clear();
        state.ResumeTiming();
    }
}

void BM_BuildScene(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int itemCount = static_cast<int>(state.range(0));
    Bench::PackedPlace setup(FOLDER, itemCount, 0);
    TimeBuilds(state, setup);
    state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_BuildScene)->Apply(ScaleArgs)->Unit(benchmark::kMillisecond);

// A hundred items and the given characters; each character instantiates the character model, the heaviest
// template, and fits its parts.
void BM_BuildPlaceWithCharacters(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int characterCount = static_cast<int>(state.range(0));
    Bench::PackedPlace setup(FOLDER, PLACE_ITEMS, characterCount);
    TimeBuilds(state, setup);
    state.counters["characters"] = characterCount;
}
BENCHMARK(BM_BuildPlaceWithCharacters)
    ->ArgName("characters")
    ->Arg(1)
    ->Arg(CHARACTER_COUNT)
    ->Unit(benchmark::kMillisecond);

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
