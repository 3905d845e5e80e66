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
using AttachType = Game::Component::BaseItem::AttachType;

constexpr float FLOOR_Y = 1.5f;

class PackedScenesTest : public TestSupport::SceneTestWorld {
protected:
    // Every item of the running scene by index: kind, world position and layer. The storage box stacks its
    // characters in the order of the heights they were at in the place shown before, so without box places
    // an item in the box is only said to be there.
    std::map<std::uint32_t, std::string> Snapshot(bool withBoxPlaces) const {
        std::map<std::uint32_t, std::string> items;
        for (BaseItem* item : LiveItems()) {
            const auto position = item->GetPosition();
            const int layer = item->archiveData->layer;
            const std::string at = withBoxPlaces || layer != Scene::LAYER_STORAGE_BOX
                                       ? " at " + std::to_string(position.x) + "," + std::to_string(position.y)
                                       : " in the box";
            items[item->GetIndex()] = item->itemData().id + at + " layer " + std::to_string(layer);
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
        firstVisit[mapId] = Snapshot(false);
        LeaveScene();
    }
    EXPECT_EQ(Problems(log), "");
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        EXPECT_EQ(Snapshot(false), firstVisit[mapId]) << mapId;
        const std::map<std::uint32_t, std::string> left = Snapshot(true);
        LeaveScene();
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        EXPECT_EQ(Snapshot(true), left) << mapId;
        LeaveScene();
    }
    EXPECT_EQ(Problems(log), "");
}

bool IsLying(AttachType type) {
    return type == AttachType::LieLeft || type == AttachType::LieRight || type == AttachType::LieCenter ||
           type == AttachType::LieCenterB;
}

// Each character is at home in one place, standing on the floor, seated or in bed, and waits in the box elsewhere.
TEST_F(PackedScenesTest, CharactersStandSitAndLieInTheirHomePlacesAndWaitInTheBoxElsewhere) {
    StartPackedGame(PLAY_PACKED_DATA_DIR);
    std::map<std::string, int> homes;
    std::map<std::string, int> seen;
    int adults = 0;
    int children = 0;
    int seated = 0;
    int lying = 0;
    for (int mapId = 1; mapId <= SceneModel::MAP_COUNT; ++mapId) {
        ASSERT_TRUE(BuildScene(mapId)) << mapId;
        for (BaseItem* item : LiveItems()) {
            if (!item->IsCharacter()) continue;
            const std::string& kind = item->itemData().id;
            ++seen[kind];
            if (item->archiveData->layer == Scene::LAYER_STORAGE_BOX) {
                EXPECT_NE(item->archiveData->mapId, mapId) << kind;
                continue;
            }
            EXPECT_EQ(item->archiveData->layer, Scene::LAYER_SCENE) << kind;
            EXPECT_EQ(item->archiveData->mapId, mapId) << kind;
            ++homes[kind];
            ++(item->itemData().scriptParams.find("Child") != std::string::npos ? children : adults);
            const BaseItem* parent = item->parentItem.Get();
            if (item->attachType == AttachType::Sit) {
                ++seated;
                EXPECT_TRUE(parent && parent->itemData().canSit) << kind;
            } else if (IsLying(item->attachType)) {
                ++lying;
                EXPECT_TRUE(parent && parent->itemData().lieType != 0) << kind;
            } else {
                EXPECT_EQ(parent, nullptr) << kind;
                EXPECT_FLOAT_EQ(item->GetPosition().y, FLOOR_Y) << kind;
            }
        }
        LeaveScene();
    }
    for (const auto& [kind, count] : seen) {
        EXPECT_EQ(count, SceneModel::MAP_COUNT) << kind;
        EXPECT_EQ(homes[kind], 1) << kind;
    }
    EXPECT_GE(adults, 2);
    EXPECT_GE(children, 2);
    EXPECT_GE(seated, 2);
    EXPECT_GE(lying, 1);
}

}  // namespace
}  // namespace ContentTests
