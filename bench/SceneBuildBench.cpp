#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/runner/Runner.h"
#include "game/core/Client.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StartUpScene.h"
#include "game/items/base/BaseItem.h"
#include "game/main/controller/SceneController.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"
#include "game/managers/DepthManager.h"

namespace {

using Game::Component::BaseItem;
using Game::Main::Model::ArchiveList;
using Game::Main::Model::SceneModel;
using Game::Main::View::Scene;

constexpr int CHARACTER_COUNT = 10;
constexpr int MAX_FRAMES = 600;
// Long enough for what falls to land before frames are timed.
constexpr int SETTLE_FRAMES = 120;
constexpr float FRAME = 1.0f / 60;

// The packed demo content started up headless, with map 1 stored as the given
// items and characters. The controller is dropped, as the scene tests do: its
// start-up flow would clear the scene half-way through the first build.
class SceneBuildSetup {
public:
    SceneBuildSetup(int itemCount, int characterCount)
        : folder(std::filesystem::temp_directory_path() / "scene-build-bench") {
        std::filesystem::create_directories(folder);
        Engine::DataFolders::SetWritablePath(folder.string());
        Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
        runner = std::make_unique<Engine::Runner>();
        Game::Core::BuildStartUpScene();
        model = SceneModel::Instance();
        for (int frame = 0; frame < MAX_FRAMES && !model->GetItemData("chair"); ++frame) runner->RunFrames(1, FRAME);
        Client::Instance->sceneClr.reset();
        StoreMap(itemCount, characterCount);
    }
    ~SceneBuildSetup() {
        runner.reset();
        Game::Core::SingletonRegistry::DestroyAll();
        std::filesystem::remove_all(folder);
    }

    // From the build's start to its completion; false when it did not complete.
    bool Build() {
        Scene* scene = Scene::Instance();
        scene->InitMap(model->mapConfig[0]);
        for (int frame = 0; frame < MAX_FRAMES && !scene->isGameStart; ++frame) Frame();
        return scene->isGameStart;
    }

    void Clear() {
        Scene::Instance()->ClearScene();
        Frame();
    }

    void Frame() { runner->RunFrames(1, FRAME); }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runner> runner;
    SceneModel* model = nullptr;

private:
    void StoreMap(int itemCount, int characterCount) {
        const char* const kinds[] = {"chair", "cup", "apple", "table", "lamp", "flower", "pot", "toybox"};
        const char* const characters[] = {"character1", "character2", "character3", "character4"};
        auto records = std::make_shared<ArchiveList>();
        for (int position = 0; position < itemCount; ++position) {
            // A few heights, in no order, so the depth sort has ties and moves to make.
            const float y = 1.5f + 0.25f * static_cast<float>(position * 5 % 8);
            Store(*records, kinds[position % std::size(kinds)], 2.0f + static_cast<float>(position % 60), y,
                  static_cast<std::uint32_t>(SceneModel::MIN_INDEX + 1 + position));
        }
        for (int position = 0; position < characterCount; ++position) {
            Store(*records, characters[position % std::size(characters)], 4.0f + 5.0f * static_cast<float>(position),
                  1.5f, static_cast<std::uint32_t>(1 + position));
        }
        model->mapsData.push_back({1, records});
        model->maxItemIndex = static_cast<std::uint32_t>(SceneModel::MIN_INDEX + 1 + itemCount);
    }

    void Store(ArchiveList& records, const char* kindId, float x, float y, std::uint32_t index) {
        const auto* kind = model->GetItemData(kindId);
        if (!kind) return;
        auto record = BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, true);
        record->index = index;
        record->mapId = 1;
        records.push_back(record);
    }
};

void ScaleArgs(benchmark::internal::Benchmark* bench) {
    bench->ArgName("items");
    for (int items : {100, 400, 1000, 4000}) bench->Arg(items);
}

void BM_BuildScene(benchmark::State& state) {
    const Engine::LogCapture quiet;
    const int itemCount = static_cast<int>(state.range(0));
    SceneBuildSetup setup(itemCount, 0);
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
    SceneBuildSetup setup(static_cast<int>(state.range(0)), CHARACTER_COUNT);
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
