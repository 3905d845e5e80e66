#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/runner/Runner.h"
#include "game/main/model/SceneModel.h"

namespace Bench {

// The packed demo content started up headless in its own folder, with map 1
// stored as the given items and the storage box as the given characters, at
// home in map 1 and standing side by side in its start view. The controller is
// dropped, as the scene tests do: its start-up flow would clear the scene
// half-way through the first build.
class PackedPlace {
public:
    static constexpr float FRAME = 1.0f / 60;

    PackedPlace(const char* folderName, int itemCount, int characterCount);
    ~PackedPlace();

    // From the build's start to its completion; false when it did not complete.
    bool Build();
    // The scene cleared and the stored records put back as they were before the build (a build moves the
    // characters at home from the box's list into the map's).
    void Clear();
    void Frame();
    // The scene's input and late passes, as the dropped controller would run them.
    void RunScenePasses();

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runner> runner;
    Game::Main::Model::SceneModel* model = nullptr;

private:
    void StoreMap(int itemCount, int characterCount);
    void Store(Game::Main::Model::ArchiveList& records, const char* kindId, float x, float y, std::uint32_t index);
    void Restore();

    Game::Main::Model::ArchiveList storedItems;
    Game::Main::Model::ArchiveList storedCharacters;
};

}  // namespace Bench
