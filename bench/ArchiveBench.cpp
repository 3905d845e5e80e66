/*
 * Measures loading and saving the game's archive, and also its layers alone: parsing JSON, writing
 * JSON, compressing and uncompressing. Each benchmark builds an ArchiveSetup, which supplies a
 * runner, a writable folder in the temporary directory and a small item table. Sample maps are
 * then made either as stored records or as live items. This preparation happens before the timed
 * loop, so it does not count towards the result. The layer benchmarks share one kind of input, the
 * text that SavedText gets by saving and reading back an archive.
 */
#include "engine/platform/DataFolders.h"
#include "engine/render/Camera.h"
#include "engine/runner/Runner.h"
#include "engine/scene/GameObject.h"
#include "game/core/Compressor.h"
#include "game/core/SingletonRegistry.h"
#include "game/items/base/BaseItem.h"
#include "game/main/model/ArchiveJson.h"
#include "game/main/model/ArchiveReader.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/SaveManager.h"
#include "tools/packer/RecordWriter.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using Game::Component::BaseItem;
using Game::Main::Model::ArchiveList;
using Game::Main::Model::ItemArchiveData;
using Game::Main::Model::ItemData;
using Game::Main::Model::SceneModel;

namespace {

constexpr int MAP_COUNT = 5;
// With five maps this makes 2000 records in a full archive.
constexpr int ITEMS_PER_MAP = 400;

ItemData Kind(const std::string& id, int scriptType) {
    ItemData item;
    item.id = id;
    item.scriptType = scriptType;
    return item;
}

// Packs the kinds and parses them again, so the model gets its table through its own reader.
// StoredItem looks the kinds up there, which is why this must run before any record is made.
void ParseKinds(SceneModel& model) {
    const std::vector<ItemData> kinds = {Kind("chair", 0), Kind("baby", 123), Kind("cup", 36)};
    const std::vector<std::uint8_t> table = Packer::PackItemTable(kinds);
    Game::Utils::ByteStream stream(table);
    model.ParseItemConfig(stream);
}

// A typical stored item: a position, a creator link, two children and a colour.
std::shared_ptr<ItemArchiveData> StoredItem(SceneModel& model, int mapId, int position) {
    static const char* const ids[] = {"chair", "baby", "cup"};
    auto record = std::make_shared<ItemArchiveData>();
    // The three kinds take turns: positions 0, 1 and 2 give chair, baby and cup, and position 3 is
    // a chair again.
    record->itemData = model.GetItemData(ids[position % 3]);
    // The ranges of the maps do not overlap: map 1 has 1401 to 1800 and map 2 starts at 1801.
    record->index = static_cast<std::uint32_t>(1001 + mapId * ITEMS_PER_MAP + position);
    record->mapId = mapId;
    record->x = static_cast<float>(position) * 0.37f;
    record->y = -1.25f;
    record->dirX = 1;
    // The links point to the indexes that follow, to give the record lists of a realistic shape.
    // They need not lead to a record: the last item of map 5 is 3400 and links to 3401 and beyond.
    record->createIndexs = {record->index + 1, record->index + 2};
    record->frontNodes = {{record->index + 3, 11}, {record->index + 4, 1}};
    record->bodyColor = {200, 120, 40, 255};
    record->headId = position % 7;
    record->floatParam1 = 0.5f;
    return record;
}

// A runner, a data folder and an item table for one benchmark run.
class ArchiveSetup {
public:
    ArchiveSetup() : folder(std::filesystem::temp_directory_path() / "archive-bench") {
        std::filesystem::create_directories(folder);
        // Set before the runner and the model exist, so that whatever they save or load goes to
        // the benchmark's folder.
        Engine::DataFolders::SetWritablePath(folder.string());
        runner = std::make_unique<Engine::Runner>();
        // The scene asks the camera for its place when live items are packed.
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->SetMain(true);
        model = SceneModel::Instance();
        ParseKinds(*model);
    }
    ~ArchiveSetup() {
        // The runner goes before the singletons, and the folder last, once nothing is left that
        // could write to it. The model pointer is not used after DestroyAll.
        runner.reset();
        Game::Core::SingletonRegistry::DestroyAll();
        std::filesystem::remove_all(folder);
    }

    // Replaces the stored maps with those from firstMap to the last one. Starting at 2 leaves map
    // 1 free to be saved from live items and stores four maps with 1600 records.
    void StoreMaps(int firstMap) {
        model->mapsData.clear();
        for (int mapId = firstMap; mapId <= MAP_COUNT; ++mapId) {
            auto records = std::make_shared<ArchiveList>();
            for (int position = 0; position < ITEMS_PER_MAP; ++position) {
                records->push_back(StoredItem(*model, mapId, position));
            }
            model->mapsData.push_back({mapId, records});
        }
    }

    std::vector<Engine::Ref<BaseItem>> LiveScene(int mapId) {
        std::vector<Engine::Ref<BaseItem>> items;
        for (int position = 0; position < ITEMS_PER_MAP; ++position) {
            BaseItem* item = Engine::GameObject::Create("item")->AddComponent<BaseItem>();
            // Live items start from the same records as stored ones, so both kinds of map carry
            // comparable data.
            item->Init(StoredItem(*model, mapId, position));
            items.emplace_back(item);
        }
        return items;
    }

    // The text of the archive of five maps, one of them saved from live items.
    std::string SavedText() {
        StoreMaps(2);
        model->SaveArchiveData(1, LiveScene(1), 0.0f, 4000);
        // Reads back the bytes just saved. A missing archive or a failed uncompress throws from
        // value() and does not yield an empty text to measure.
        const std::vector<std::uint8_t> bytes = Game::Manager::SaveManager::Instance()->LoadArchive().value();
        return Game::Utils::Compressor::UnCompress(bytes).value();
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runner> runner;
    SceneModel* model = nullptr;
};

void CountBytes(benchmark::State& state, std::size_t size) {
    // Counts the size of the plain text, also for the compression benchmarks, so their rates can
    // be compared with those of the JSON layers.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["KB"] = static_cast<double>(size) / 1024;
}

void BM_LoadArchiveOfFiveMaps(benchmark::State& state) {
    ArchiveSetup setup;
    setup.StoreMaps(2);
    // Saved once ahead of the loop, which then loads the same archive again and again.
    setup.model->SaveArchiveData(1, setup.LiveScene(1), 0.0f, 4000);
    for (auto _ : state) {
        setup.model->LoadArchiveData();
        // Keeps the optimizer from treating the loaded maps as unused.
        benchmark::DoNotOptimize(setup.model->mapsData.data());
    }
    state.SetItemsProcessed(state.iterations() * MAP_COUNT * ITEMS_PER_MAP);
}
BENCHMARK(BM_LoadArchiveOfFiveMaps)->Unit(benchmark::kMillisecond);

void BM_SaveOneMapWithFourStored(benchmark::State& state) {
    ArchiveSetup setup;
    setup.StoreMaps(2);
    // Declared after the setup, so the references are released before the runner is destroyed.
    // Creating the items stays outside the timing.
    const std::vector<Engine::Ref<BaseItem>> items = setup.LiveScene(1);
    for (auto _ : state) {
        setup.model->SaveArchiveData(1, items, 2.5f, 4000);
    }
    // Counts the records of all five maps for a save, although just one of them comes from live
    // items.
    state.SetItemsProcessed(state.iterations() * MAP_COUNT * ITEMS_PER_MAP);
}
BENCHMARK(BM_SaveOneMapWithFourStored)->Unit(benchmark::kMillisecond);

// The layers alone, on the text of the archive above.
void BM_ParseArchiveJson(benchmark::State& state) {
    ArchiveSetup setup;
    const std::string text = setup.SavedText();
    simdjson::dom::parser parser;
    // Reserves the parser's memory ahead of the loop, so that the timing covers parsing and not
    // the first allocation. A nonzero error code means failure.
    if (parser.allocate(text.size(), Game::Main::Model::ArchiveReader::MAX_DEPTH)) state.SkipWithError("no memory");
    for (auto _ : state) {
        // The element refers to memory owned by the parser and is valid until the next parse, so
        // it stays inside the iteration.
        simdjson::dom::element root;
        if (parser.parse(text).get(root)) state.SkipWithError("not JSON");
        benchmark::DoNotOptimize(root);
    }
    CountBytes(state, text.size());
}
BENCHMARK(BM_ParseArchiveJson)->Unit(benchmark::kMillisecond);

// The parser that read the archive before, for comparison; it still reads the small files.
void BM_ParseArchiveJsonWithNlohmann(benchmark::State& state) {
    ArchiveSetup setup;
    const std::string text = setup.SavedText();
    for (auto _ : state) benchmark::DoNotOptimize(SceneModel::Json::parse(text));
    CountBytes(state, text.size());
}
BENCHMARK(BM_ParseArchiveJsonWithNlohmann)->Unit(benchmark::kMillisecond);

void BM_WriteArchiveJson(benchmark::State& state) {
    ArchiveSetup setup;
    const std::string text = setup.SavedText();
    // Parsed once outside the loop, which leaves just the writing to be timed.
    const SceneModel::Json root = SceneModel::Json::parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(Game::Main::Model::ArchiveJson::Text(root));
    CountBytes(state, text.size());
}
BENCHMARK(BM_WriteArchiveJson)->Unit(benchmark::kMillisecond);

void BM_CompressArchive(benchmark::State& state) {
    ArchiveSetup setup;
    const std::string text = setup.SavedText();
    for (auto _ : state) benchmark::DoNotOptimize(Game::Utils::Compressor::Compress(text));
    CountBytes(state, text.size());
}
BENCHMARK(BM_CompressArchive)->Unit(benchmark::kMillisecond);

void BM_UncompressArchive(benchmark::State& state) {
    ArchiveSetup setup;
    const std::string text = setup.SavedText();
    // Made ahead of the loop; its size is also reported below, next to that of the plain text, to
    // show the ratio.
    const std::vector<std::uint8_t> compressed = Game::Utils::Compressor::Compress(text);
    for (auto _ : state) benchmark::DoNotOptimize(Game::Utils::Compressor::UnCompress(compressed));
    CountBytes(state, text.size());
    state.counters["compressed KB"] = static_cast<double>(compressed.size()) / 1024;
}
BENCHMARK(BM_UncompressArchive)->Unit(benchmark::kMillisecond);

}  // namespace
