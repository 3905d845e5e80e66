#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Game::Main::Model::SceneModel;

class PackedScenesTest : public TestSupport::SceneTestWorld {
protected:
    // Every item of the running scene by index: kind and world position.
    std::map<std::uint32_t, std::string> Snapshot() const {
        std::map<std::uint32_t, std::string> items;
        for (BaseItem* item : LiveItems()) {
            const auto position = item->GetPosition();
            items[item->GetIndex()] = item->itemData().id + " at " + std::to_string(position.x) + "," +
                                      std::to_string(position.y) + " layer " + std::to_string(item->archiveData->layer);
        }
        return items;
    }

    static std::string Problems(const LogCapture& log) {
        std::string lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level != LogLevel::Info) lines += entry.message + "\n";
        }
        return lines;
    }
};

TEST_F(PackedScenesTest, EveryPlaceBuildsWithoutAComplaintAndComesBackAsItWasLeft) {
    StartPackedGame(PLAY_PACKED_DATA_DIR);
    std::map<int, std::map<std::uint32_t, std::string>> firstVisit;
    LogCapture log;
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        EXPECT_GT(LiveItems().size(), 5u) << mapId;
        firstVisit[mapId] = Snapshot();
        LeaveScene();
    }
    EXPECT_EQ(Problems(log), "");
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        EXPECT_EQ(Snapshot(), firstVisit[mapId]) << mapId;
        LeaveScene();
    }
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
