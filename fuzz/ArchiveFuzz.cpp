#include "engine/core/Log.h"
#include "game/core/Compressor.h"
#include "game/main/model/SceneModel.h"
#include "tools/packer/RecordWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using Game::Main::Model::ItemData;
using Game::Main::Model::SceneModel;

ItemData Kind(const char* id, int scriptType) {
    ItemData item;
    item.id = id;
    item.scriptType = scriptType;
    return item;
}

// One kind per reader branch, so records of every shape reach their keys.
void ParseItemTable(SceneModel& model) {
    const std::vector<ItemData> kinds = {Kind("a", 0),   Kind("b", 1),  Kind("c", 123), Kind("d", 2),
                                         Kind("e", 14),  Kind("f", 20), Kind("g", 30),  Kind("h", 36),
                                         Kind("i", 144), Kind("j", 42), Kind("k", 43),  Kind("l", 250)};
    const std::vector<std::uint8_t> table = Packer::PackItemTable(kinds);
    Game::Utils::ByteStream stream(table);
    model.ParseItemConfig(stream);
}

SceneModel* Setup() {
    SceneModel* model = SceneModel::Instance();
    ParseItemTable(*model);
    return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SceneModel* const model = Setup();
    // Most inputs are broken archives; their error lines would drown the fuzzer's output.
    const Engine::LogCapture quiet;
    // Inputs without the gzip magic are taken as archive text, so the JSON and record readers get explored too.
    const std::span<const std::uint8_t> input(data, size);
    if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) {
        model->LoadArchiveBytes(input);
    } else {
        model->LoadArchiveBytes(Game::Utils::Compressor::Compress(input));
    }
    model->LoadArchiveData(1);
    return 0;
}
