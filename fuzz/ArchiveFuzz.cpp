#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "game/core/ClientConfig.h"
#include "game/core/Compressor.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/SaveManager.h"
#include "tools/packer/RecordWriter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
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

std::string Setup() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "archive-fuzz";
    std::filesystem::create_directories(folder);
    Engine::DataFolders::SetWritablePath(folder.string());
    ParseItemTable(*SceneModel::Instance());
    return BasicScript::ClientConfig::GetPersistentPath(Game::Manager::SaveManager::ARCHIVE_FILE_NAME);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = Setup();
    // Most inputs are broken archives; their error lines would drown the fuzzer's output.
    const Engine::LogCapture quiet;
    // Inputs without the gzip magic are taken as archive text, so the JSON and record readers get explored too.
    const std::span<const std::uint8_t> input(data, size);
    const bool gzipped = size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
    Engine::FileSystem::WriteAtomic(path, gzipped ? std::vector<std::uint8_t>(input.begin(), input.end())
                                                  : Game::Utils::Compressor::Compress(input));
    SceneModel* model = SceneModel::Instance();
    model->LoadArchiveData();
    model->LoadArchiveData(1);
    return 0;
}
