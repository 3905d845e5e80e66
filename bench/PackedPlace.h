#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/runner/Runner.h"
#include "game/main/model/SceneModel.h"

namespace Bench {

// The packed demo content started up headless in its own folder, with map 1
// stored as the given items and characters. The controller is dropped, as the
// scene tests do: its start-up flow would clear the scene half-way through the
// first build.
class PackedPlace {
public:
    static constexpr float FRAME = 1.0f / 60;

    PackedPlace(const char* folderName, int itemCount, int characterCount);
    ~PackedPlace();

    // From the build's start to its completion; false when it did not complete.
    bool Build();
    void Clear();
    void Frame();

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runner> runner;
    Game::Main::Model::SceneModel* model = nullptr;

private:
    void StoreMap(int itemCount, int characterCount);
    void Store(Game::Main::Model::ArchiveList& records, const char* kindId, float x, float y, std::uint32_t index);
};

}  // namespace Bench
