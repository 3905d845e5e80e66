#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/items/base/BaseItem.h"
#include "game/main/model/SceneModel.h"

namespace TestSupport {

// A world that holds every value form the archive writes: stored maps with records of every
// kind, live items routed to each list, a record this run could not build and the cameras. Its
// save, and the memory that save loaded into, were written to tests/fixtures/archive by the
// writer and reader of 7a3b91a (nlohmann and zlib), for the new ones to be held to them. The glass's
// record was written again once the save gave back what a character may not take along instead of
// carrying a put-parent over from an earlier save.
class ArchiveScene {
public:
    enum class Elevator { Here, Away };

    // The item table, then the memory the save starts from and the live items of map 1.
    explicit ArchiveScene(Elevator elevator);

    // Saves map 1 from the live items.
    void Save();

    // The item table alone: a kind of every reader branch.
    static void ParseKinds(Game::Main::Model::SceneModel& model);

    // The records as the archive writes records that are not live.
    static nlohmann::ordered_json Packed(const Game::Main::Model::ArchiveList& list);
    // Every list of the model's memory as its records pack, the cameras and the index counter.
    static std::string Describe(const Game::Main::Model::SceneModel& model);
    // The saved file, and the description of the memory its load gives.
    static const char* FixtureName(Elevator elevator);
    static const char* LoadedName(Elevator elevator);

    Game::Main::Model::SceneModel* model;
    std::vector<Engine::Ref<Game::Component::BaseItem>> items;
};

}  // namespace TestSupport
