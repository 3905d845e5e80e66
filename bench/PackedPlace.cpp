#include "bench/PackedPlace.h"

#include <iterator>

#include "engine/platform/DataFolders.h"
#include "game/core/Client.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StartUpScene.h"
#include "game/items/base/BaseItem.h"
#include "game/main/controller/SceneController.h"
#include "game/main/view/Scene.h"

namespace Bench {

using Game::Component::BaseItem;
using Game::Main::Model::ArchiveList;
using Game::Main::Model::SceneModel;
using Game::Main::View::Scene;

namespace {
constexpr int MAX_FRAMES = 600;
}

PackedPlace::PackedPlace(const char* folderName, int itemCount, int characterCount)
    : folder(std::filesystem::temp_directory_path() / folderName) {
    std::filesystem::create_directories(folder);
    Engine::DataFolders::SetWritablePath(folder.string());
    Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
    runner = std::make_unique<Engine::Runner>();
    Game::Core::BuildStartUpScene();
    model = SceneModel::Instance();
    for (int frame = 0; frame < MAX_FRAMES && !model->GetItemData("chair"); ++frame) Frame();
    Client::Instance->sceneClr.reset();
    StoreMap(itemCount, characterCount);
}

PackedPlace::~PackedPlace() {
    runner.reset();
    Game::Core::SingletonRegistry::DestroyAll();
    std::filesystem::remove_all(folder);
}

bool PackedPlace::Build() {
    Scene* scene = Scene::Instance();
    scene->InitMap(model->mapConfig[0]);
    for (int frame = 0; frame < MAX_FRAMES && !scene->isGameStart; ++frame) Frame();
    return scene->isGameStart;
}

void PackedPlace::Clear() {
    Scene::Instance()->ClearScene();
    Frame();
}

void PackedPlace::Frame() { runner->RunFrames(1, FRAME); }

void PackedPlace::StoreMap(int itemCount, int characterCount) {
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
        Store(*records, characters[position % std::size(characters)], 4.0f + 5.0f * static_cast<float>(position), 1.5f,
              static_cast<std::uint32_t>(1 + position));
    }
    model->mapsData.push_back({1, records});
    model->maxItemIndex = static_cast<std::uint32_t>(SceneModel::MIN_INDEX + 1 + itemCount);
}

void PackedPlace::Store(ArchiveList& records, const char* kindId, float x, float y, std::uint32_t index) {
    const auto* kind = model->GetItemData(kindId);
    if (!kind) return;
    auto record = BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, true);
    record->index = index;
    record->mapId = 1;
    records.push_back(record);
}

}  // namespace Bench
