#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"
#include "engine/runner/Runner.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StartUpScene.h"
#include "game/items/base/BaseItem.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"

namespace {

using Game::Component::BaseItem;
using Game::Main::Model::ArchiveList;
using Game::Main::Model::SceneModel;
using Game::Main::View::Scene;

constexpr int ITEM_COUNT = 400;
constexpr int MAX_FRAMES = 600;
constexpr float FRAME = 1.0f / 60;

// The packed demo content started up headless, with map 1 stored as 400 items.
class SceneBuildSetup {
public:
    SceneBuildSetup() : folder(std::filesystem::temp_directory_path() / "scene-build-bench") {
        std::filesystem::create_directories(folder);
        Engine::DataFolders::SetWritablePath(folder.string());
        Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
        runner = std::make_unique<Engine::Runner>();
        Game::Core::BuildStartUpScene();
        model = SceneModel::Instance();
        for (int frame = 0; frame < MAX_FRAMES && !model->GetItemData("chair"); ++frame) runner->RunFrames(1, FRAME);
        StoreMap();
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
        for (int frame = 0; frame < MAX_FRAMES && !scene->isGameStart; ++frame) runner->RunFrames(1, FRAME);
        return scene->isGameStart;
    }

    void Clear() {
        Scene::Instance()->ClearScene();
        runner->RunFrames(1, FRAME);
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runner> runner;
    SceneModel* model = nullptr;

private:
    void StoreMap() {
        const char* const kinds[] = {"chair", "cup", "apple", "table", "lamp", "flower", "pot", "toybox"};
        auto records = std::make_shared<ArchiveList>();
        for (int position = 0; position < ITEM_COUNT; ++position) {
            const auto* kind = model->GetItemData(kinds[position % std::size(kinds)]);
            if (!kind) continue;
            auto record = BaseItem::CreateBasicData(kind, 0, 2.0f + static_cast<float>(position % 60), 1.5f, true);
            record->index = static_cast<std::uint32_t>(1001 + position);
            record->mapId = 1;
            records->push_back(record);
        }
        model->mapsData.push_back({1, records});
        model->maxItemIndex = 1001 + ITEM_COUNT;
    }
};

void BM_BuildSceneOf400Items(benchmark::State& state) {
    const Engine::LogCapture quiet;
    SceneBuildSetup setup;
    for (auto _ : state) {
        if (!setup.Build()) {
            state.SkipWithError("the scene did not build");
            break;
        }
        state.PauseTiming();
        setup.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ITEM_COUNT);
}
BENCHMARK(BM_BuildSceneOf400Items)->Unit(benchmark::kMillisecond);

}  // namespace
