/*
 * Runs the game on its packed data in a temporary folder and fills it with a generated map for
 * benchmarks. The constructor starts the game, waits for the item table and stores master records
 * of items and characters; Build then loads the map from copies of them. Clear empties the scene
 * and puts fresh copies back, so that Build can be called again. Frames advance only through
 * Frame, which the waiting loops use too.
 */
#include "bench/PackedPlace.h"

#include <algorithm>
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
using Game::Main::Model::ItemArchiveData;
using Game::Main::Model::SceneModel;
using Game::Main::View::Scene;

namespace {
// Bounds both waiting loops, so data that does not load ends the wait instead of hanging the
// benchmark.
constexpr int MAX_FRAMES = 600;
constexpr int MAP_ID = 1;
constexpr float FLOOR_Y = 1.5f;
// The characters stand this wide around the start camera, inside the view's 18 units.
constexpr float CHARACTER_SPREAD = 14.4f;
}  // namespace

PackedPlace::PackedPlace(const char* folderName, int itemCount, int characterCount)
    : folder(std::filesystem::temp_directory_path() / folderName) {
    std::filesystem::create_directories(folder);
    // Both paths are set before the runner and the start-up scene exist, so that loading finds
    // them in place.
    Engine::DataFolders::SetWritablePath(folder.string());
    Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
    runner = std::make_unique<Engine::Runner>();
    Game::Core::BuildStartUpScene();
    model = SceneModel::Instance();
    // The chair's entry stands for the whole item table: StoreMap below looks its kinds up there.
    for (int frame = 0; frame < MAX_FRAMES && !model->GetItemData("chair"); ++frame) Frame();
    Client::Instance->sceneClr.reset();
    StoreMap(itemCount, characterCount);
}

PackedPlace::~PackedPlace() {
    // Done by hand because members are destroyed only after this body, which would leave the
    // runner alive while the singletons go.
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
    // Comes last, so whatever clearing and the frame did to the model's records is replaced.
    Restore();
}

void PackedPlace::Frame() { runner->RunFrames(1, FRAME); }

void PackedPlace::RunScenePasses() {
    // Each call adds another pair of hooks, so call this once per place.
    runner->AddStageHook(Engine::FrameStage::Update, [] { Scene::Instance()->Tick(); });
    runner->AddStageHook(Engine::FrameStage::Late, [] { Scene::Instance()->LateTick(); });
}

void PackedPlace::StoreMap(int itemCount, int characterCount) {
    const char* const kinds[] = {"chair", "cup", "apple", "table", "lamp", "flower", "pot", "toybox"};
    // The grown-ups and children; each keeps its own index below the generated ones, as the box's layout gives them.
    const char* const characters[] = {"character1", "character2", "character3", "character5",
                                      "character6", "character7", "character8", "character9"};
    for (int position = 0; position < itemCount; ++position) {
        // A few heights, in no order, so the depth sort has ties and moves to make.
        const float y = 1.5f + 0.25f * static_cast<float>(position * 5 % 8);
        // Columns run from x = 2 to 61 and then start again: position 0 is a chair at (2, 1.5) and
        // position 60 a lamp at (2, 2.5).
        Store(storedItems, kinds[position % std::size(kinds)], 2.0f + static_cast<float>(position % 60), y,
              static_cast<std::uint32_t>(SceneModel::MIN_INDEX + 1 + position));
    }
    const float viewLeft = model->mapConfig[0].cameraX - CHARACTER_SPREAD / 2;
    for (int position = 0; position < characterCount; ++position) {
        // Ten characters stand 14.4 / 9 = 1.6 apart, from 7.2 left of the camera to 7.2 right of
        // it. The max avoids dividing by zero for a single character, which stands at the left
        // end.
        const float x = viewLeft + CHARACTER_SPREAD * static_cast<float>(position) / std::max(1, characterCount - 1);
        Store(storedCharacters, characters[position % std::size(characters)], x, FLOOR_Y,
              static_cast<std::uint32_t>(1 + position));
    }
    Restore();
}

void PackedPlace::Store(ArchiveList& records, const char* kindId, float x, float y, std::uint32_t index) {
    const auto* kind = model->GetItemData(kindId);
    // An unknown kind is left out without an error, so the place can hold fewer items than asked
    // for.
    if (!kind) return;
    auto record = BaseItem::CreateBasicData(kind, Scene::LAYER_SCENE, x, y, true);
    record->index = index;
    record->mapId = MAP_ID;
    records.push_back(record);
}

void PackedPlace::Restore() {
    const auto copies = [](const ArchiveList& records) {
        ArchiveList fresh;
        // Copies the record itself and not just its pointer, so the game works on objects separate
        // from the stored ones.
        for (const auto& record : records) fresh.push_back(std::make_shared<ItemArchiveData>(*record));
        return fresh;
    };
    model->mapsData.clear();
    model->mapsData.push_back({MAP_ID, std::make_shared<ArchiveList>(copies(storedItems))});
    model->storageboxData = copies(storedCharacters);
    // One past the last stored item: 100 items end at MIN_INDEX + 100, and this becomes MIN_INDEX
    // + 101.
    model->maxItemIndex = static_cast<std::uint32_t>(SceneModel::MIN_INDEX + 1 + storedItems.size());
}

}  // namespace Bench
