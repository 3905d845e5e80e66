/*
 * Times the parsing of a binary item table into a SceneModel. Synthetic items are written once
 * through the packer's writers, and each iteration reads those same bytes through a new stream, so
 * neither making nor writing the items is timed.
 */
#include "game/main/model/SceneModel.h"
#include "tools/packer/RecordWriter.h"
#include "tools/packer/TableWriter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using Game::Main::Model::ItemData;
using Game::Main::Model::SceneModel;
using Game::Utils::ByteStream;

namespace {

constexpr int ITEM_COUNT = 2000;

// An item kind with the lists and texts a typical household item carries.
ItemData MakeItem(int index) {
    ItemData item;
    // Each id is unique, while the remainders below vary the other fields: index 1999 gives id
    // 101999, type 1, scale 1.4 and scriptType 129.
    item.id = std::to_string(100000 + index);
    item.type = static_cast<std::uint8_t>(index % 9);
    item.name = "家具 " + std::to_string(index);
    item.model = "model_" + std::to_string(index);
    item.scale = 1.0f + static_cast<float>(index % 7) * 0.1f;
    item.scriptType = index % 170;
    item.canDrag = true;
    item.canPlaceTypes = std::vector<int>{0, 1024, index};
    item.dragSound = std::vector<std::string>{"sound_drag_1", "sound_drag_2"};
    item.effect = "efc_explode_1";
    item.clickSound = std::vector<std::string>{"sound_click"};
    item.holdX = 0.12f;
    item.holdY = -0.3f;
    item.hairColor = {200, 120, 40, 255};
    item.scriptParams = "0.5,1.2";
    item.createIds = std::vector<std::string>{std::to_string(200000 + index)};
    item.parmsKey = std::vector<std::string>{"fill"};
    item.parmsVal = std::vector<std::string>{"0.75"};
    item.floatRange = 0.2f;
    return item;
}

std::vector<std::uint8_t> MakeItemTable() {
    Packer::TableWriter writer;
    // The count goes before the records and has to equal the number the loop writes.
    writer.WriteInt32(ITEM_COUNT);
    for (int index = 0; index < ITEM_COUNT; ++index) {
        Packer::WriteItemData(writer, MakeItem(index));
    }
    return writer.Bytes();
}

void BM_ParseItemConfig(benchmark::State& state) {
    const std::vector<std::uint8_t> table = MakeItemTable();
    SceneModel model;
    for (auto _ : state) {
        ByteStream stream(table);
        if (!model.ParseItemConfig(stream)) {
            // SkipWithError does not leave the loop by itself, so the break is needed.
            state.SkipWithError("item table did not parse");
            break;
        }
        // The id of the last record, 100000 + 1999; with a smaller ITEM_COUNT the table would not
        // hold it.
        benchmark::DoNotOptimize(model.GetItemData("101999"));
    }
    state.SetItemsProcessed(state.iterations() * ITEM_COUNT);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(BM_ParseItemConfig)->Unit(benchmark::kMicrosecond);

}  // namespace
