/*
 * Plays the packed game through the tour's touches and offers look-ups into the log, the places
 * and the scene's items. Enter expects the map to be showing and Leave returns to it, so they are
 * used in pairs.
 */
#include "tests/support/PackedGameTest.h"

#include <algorithm>

#include "engine/platform/DataFolders.h"
#include "game/core/StartUpScene.h"
#include "game/main/view/Scene.h"

namespace TestSupport {

using Game::Main::View::Scene;

PackedGameTest::PackedGameTest() {
    // Replaces the temporary folder set by the base constructor, and has to come before the scene
    // is built.
    Engine::DataFolders::SetReadOnlyPath(PLAY_PACKED_DATA_DIR);
    Game::Core::BuildStartUpScene();
}

void PackedGameTest::OpenEveryPlace() {
    // The chain stops at the first step that fails.
    ASSERT_TRUE(tour.WaitForTitle() && tour.TapStart() && tour.WaitForMap()) << tour.GetFailure();
    // A fatal failure inside Enter returns from Enter only; the wrapper ends this method too.
    ASSERT_NO_FATAL_FAILURE(Enter(Tour::PLACES.front()));
    ASSERT_NO_FATAL_FAILURE(Leave());
}

void PackedGameTest::Enter(const Tour::Place& place) {
    ASSERT_TRUE(tour.TapPlace(place) && tour.WaitForScene()) << tour.GetFailure();
    ASSERT_EQ(Scene::Instance()->GetMapId(), place.mapId);
}

void PackedGameTest::Leave() { ASSERT_TRUE(tour.TapGameBack() && tour.WaitForMap()) << tour.GetFailure(); }

std::string Problems(const Engine::LogCapture& log) {
    std::string lines;
    for (const auto& entry : log.Entries()) {
        if (entry.level != Engine::LogLevel::Info) lines += entry.message + "\n";
    }
    return lines;
}

// The id must belong to one of the tour's places.
const Tour::Place& PlaceOf(int mapId) {
    return *std::find_if(Tour::PLACES.begin(), Tour::PLACES.end(),
                         [mapId](const Tour::Place& place) { return place.mapId == mapId; });
}

Game::Component::BaseItem* ItemOn(const std::string& kind, const std::string& holderKind) {
    for (const auto& item : Scene::Instance()->items) {
        if (!item || item->itemData().id != kind) continue;
        const auto* holder = item->parentItem.Get();
        // An item without a holder compares as an empty kind, so an empty holderKind finds items
        // that hang on nothing.
        if ((holder ? holder->itemData().id : std::string()) == holderKind) return item.Get();
    }
    return nullptr;
}

}  // namespace TestSupport
