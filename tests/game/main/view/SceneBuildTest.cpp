/*
 * Builds whole scenes from placement layouts or a stored archive and checks the items, their links
 * and records, and the file written afterwards. A test describes maps and the storage box first,
 * then calls StartGame and BuildScene; LeaveScene ends the visit and saves it, and the next
 * BuildScene of that map starts from the saved records instead of the layout. Item indexes tie it
 * all together, since parents, children and creators refer to each other by index in the archive.
 * Some fixtures take a bundle away for one run and restart, to check that the records of what
 * could not be built survive the save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/physics/Body2D.h"
#include "game/core/Compressor.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/CameraManager.h"
#include "game/managers/LightManager.h"
#include "game/managers/SaveManager.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace {

using Engine::LogCapture;
using Game::Main::Model::SceneModel;
using Game::Manager::SaveManager;
using AttachType = Game::Component::BaseItem::AttachType;

class SceneBuildTest : public TestSupport::SceneTestWorld {
protected:
    // A name is made of index, kind and model: "1.character1.character" is item 1 of kind
    // character1 using the model called character. The order is that of LiveItems.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (BaseItem* item : LiveItems()) names.push_back(item->GetGameObject()->GetName());
        return names;
    }

    SceneModel& Model() const { return *SceneModel::Instance(); }

    // Stores an archive file and reads it back into the model, as the start of a run does.
    void StoreArchive(const nlohmann::ordered_json& root) {
        // The file has to be written first, because LoadArchiveData fills the model from it.
        ASSERT_TRUE(SaveManager::Instance()->SaveArchive(root.dump()));
        Model().LoadArchiveData();
    }
};

TEST_F(SceneBuildTest, AFirstVisitTakesTheLayoutPlacementsInItsOrder) {
    SetMap(1, {Placement("table", 10, 1), Placement("chair", 5, 1)});
    // The second field is the map a character is on: character1 belongs to map 1 and character2 to
    // map 2.
    SetStorageBox({"character1,1,0,0", "character2,2,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));

    // Holders are read from the last child; the box characters of this map follow the map's items.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1001.chair.chair", "1002.table.table", "1.character1.character",
                                                 "2.character2.character"}));
    EXPECT_EQ(ItemOfKind("chair")->GetPosition().x, 5);
    // Layer 0 is the scene and layer 9 the storage box. character1 is on the map being built and
    // is placed in it, while character2 waits in the box.
    EXPECT_EQ(ItemOfKind("character1")->archiveData->layer, 0);
    EXPECT_EQ(ItemOfKind("character1")->archiveData->mapId, 1);
    EXPECT_EQ(ItemOfKind("character2")->archiveData->layer, 9);
    EXPECT_EQ(ItemOfKind("character2")->GetTransform()->GetParent(), GetScene()->storageBox->itemTrans.Get());
    EXPECT_EQ(ItemOfKind("table")->GetTransform()->GetParent(), GetScene()->map->sceneLayerItem.Get());
    // The two map items took 1001 and 1002; the characters have low indexes of their own and do
    // not move the counter.
    EXPECT_EQ(Model().maxItemIndex, 1002u);
    EXPECT_TRUE(GetScene()->isGameStart);
}

TEST_F(SceneBuildTest, NestedPlacementsBecomeChildLinksAndBadNamesAreLogged) {
    // A nested name gives kind, node and attach type, so "cup,front,1" places the cup and
    // "Ccharacter1,behind,5" seats character1. A name with two fields is refused even if its kind
    // exists.
    SetMap(1, {Placement("table", 10, 1,
                         {Placement("cup,front,1", 10.2f, 2), Placement("lamp,over,1", 10.5f, 2),
                          Placement("Ccharacter1,behind,5", 10, 2), Placement("ghost,front,1", 10, 2),
                          Placement("cup,front", 10, 2)}),
               Placement("unknown", 3, 1)});
    // The second entry names an unknown kind, and the third has a map that is not a number; both
    // are logged and skipped.
    SetStorageBox({"character1,1,0,0", "ghost,1,0,0", "character2,x,0,0"});
    StartGame();
    LogCapture log;
    ASSERT_TRUE(BuildScene(1));

    EXPECT_TRUE(log.Contains("ID为unknown的物件不存在"));
    EXPECT_TRUE(log.Contains("ID为ghost,front,1的物件不存在"));
    EXPECT_TRUE(log.Contains("ID为cup,front的物件不存在"));
    EXPECT_TRUE(log.Contains("ID为ghost,1,0,0的物件不存在"));
    EXPECT_TRUE(log.Contains("ID为character2,x,0,0的物件不存在"));
    EXPECT_TRUE(log.Contains("lamp 配置错误"));
    BaseItem* table = ItemOfKind("table");
    BaseItem* cup = ItemOfKind("cup");
    BaseItem* lamp = ItemOfKind("lamp");
    BaseItem* character = ItemOfKind("character1");
    ASSERT_TRUE(table && cup && lamp && character);
    // The unknown kind is read before the table, as it is the last child, but uses up no index:
    // the table still gets 1001.
    EXPECT_EQ(Names().front(), "1001.table.table");
    EXPECT_EQ(cup->parentItem.Get(), table);
    EXPECT_EQ(cup->attachType, AttachType::Place);
    EXPECT_EQ(character->parentItem.Get(), table);
    EXPECT_EQ(character->attachType, AttachType::Sit);
    // A node kind that is not one of the four makes the item but no link.
    EXPECT_FALSE(lamp->parentItem);
    // Of five nested placements just the cup and the character are linked; two were refused, and
    // the lamp exists without a parent.
    EXPECT_EQ(table->childItems.size(), 2u);
}

TEST_F(SceneBuildTest, ASecondVisitIsBuiltFromTheArchiveWhereThingsWereLeft) {
    SetMap(1, {Placement("table", 10, 1, {Placement("cup,front,1", 10.2f, 2)}), Placement("chair", 5, 1)});
    SetStorageBox({"character1,1,0,0", "character2,2,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    // The layout puts the chair at 5, so finding it at 20 later shows that the archive was used.
    ItemOfKind("chair")->SetPosition(20, 1);
    LeaveScene();

    ASSERT_TRUE(BuildScene(1));
    EXPECT_EQ(Names(), (std::vector<std::string>{"1001.chair.chair", "1002.table.table", "1003.cup.cup",
                                                 "1.character1.character", "2.character2.character"}));
    EXPECT_EQ(ItemOfKind("chair")->GetPosition().x, 20);
    EXPECT_EQ(ItemOfKind("cup")->parentItem.Get(), ItemOfKind("table"));
    EXPECT_EQ(GetScene()->map->sceneLayerItem->GetChildCount(), 3);
    // The counter stays at 1003 because stored items keep their indexes and get no new ones.
    EXPECT_EQ(Model().maxItemIndex, 1003u);
}

TEST_F(SceneBuildTest, TheStorageBoxKeepsCharactersOfOtherMapsAndTheElevatorCarriesItsRiders) {
    ItemData& elevator = AddKind("elevator", 73, "elevator", 3);
    // This script type makes the item an elevator, and characters stored with map 101 are its
    // riders.
    elevator.type = 201;
    SetMap(1, {Placement("elevator", 30, 1)});
    SetMap(2, {Placement("table", 10, 1)});
    SetStorageBox({"character1,1,0,0", "character2,2,0,0", "character3,101,0,0"});
    StartGame();

    // Map 2 has no elevator, so character3 stays in the box together with character1.
    ASSERT_TRUE(BuildScene(2));
    EXPECT_EQ(ItemOfKind("character2")->archiveData->layer, 0);
    EXPECT_EQ(ItemOfKind("character1")->archiveData->layer, 9);
    EXPECT_EQ(ItemOfKind("character3")->archiveData->layer, 9);
    LeaveScene();

    // Now character3 leaves the box as a child of the elevator, character1 enters its own map, and
    // character2, which was in the scene of map 2, is back in the box.
    ASSERT_TRUE(BuildScene(1));
    BaseItem* rider = ItemOfKind("character3");
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->archiveData->layer, 0);
    EXPECT_EQ(rider->parentItem.Get(), ItemOfKind("elevator"));
    EXPECT_EQ(ItemOfKind("character1")->archiveData->layer, 0);
    EXPECT_EQ(ItemOfKind("character2")->archiveData->layer, 9);
}

class SceneLayoutFailureTest : public SceneBuildTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneLayoutFailureTest, EndsTheBuildAndLeavesTheGameFreeToGoOn) {
    SetMap(1, {Placement("chair", 5, 1)});
    SetMap(2, {Placement("chair", 5, 1)});
    // One bundle is missing: either the layout of map 1 or that of the storage box, which map 2
    // needs as well.
    skippedBundles = {GetParam()};
    StartGame();
    EXPECT_FALSE(BuildScene(1));
    EXPECT_EQ(failedBuilds, 1);
    const std::string what = std::string(GetParam()) == "prefabs/map/map1" ? "Map 1" : "The storage box";
    EXPECT_EQ(lastBuildFailure,
              what + " could not be loaded from " + readOnly.Path().string() + "/" + GetParam() + ".");
    EXPECT_FALSE(GetScene()->isGameStart);
    // Saving and clearing must both be possible after a failed build, and the save must not write
    // a file for a scene that never started.
    GetScene()->SaveMapArchive();
    GetScene()->ClearScene();
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive());
    // With only map 1 missing, map 2 can still be built; without the storage box it fails too.
    EXPECT_EQ(BuildScene(2), std::string(GetParam()) != "prefabs/map/storagebox");
}

INSTANTIATE_TEST_SUITE_P(MissingLayouts, SceneLayoutFailureTest,
                         ::testing::Values("prefabs/map/map1", "prefabs/map/storagebox"));

TEST_F(SceneBuildTest, AFailedModelOrEffectCountsAsDoneAndItsItemsAreSkipped) {
    SetMap(1, {Placement("chair", 5, 1), Placement("table", 10, 1)});
    skippedBundles = {"prefabs/model/table", "assets/effect/efc_water_fall"};
    StartGame();
    LogCapture log;
    ASSERT_TRUE(BuildScene(1));
    EXPECT_TRUE(log.Contains("不存在该模型 table table"));
    // The table comes first, as the last child, and uses up 1001 although its model is missing, so
    // the chair gets 1002. A kind that does not exist, by contrast, takes no index.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1002.chair.chair"}));
}

// A model bundle that cannot be loaded for one run: its items are kept out of the build as
// they are stored, and everything comes back in the run after it is repaired.
class SceneUnbuiltTest : public SceneBuildTest {
protected:
    // Moves the bundle to the same relative path below "hidden", whose folders must exist before
    // the rename. The restart is needed so that the new run has to load it again.
    void RestartWithout(const std::string& bundle) {
        std::filesystem::create_directories(Hidden(bundle).parent_path());
        std::filesystem::rename(readOnly.Path() / bundle, Hidden(bundle));
        Restart();
    }
    void RestartRepaired(const std::string& bundle) {
        std::filesystem::rename(Hidden(bundle), readOnly.Path() / bundle);
        Restart();
    }
    std::filesystem::path Hidden(const std::string& bundle) const { return readOnly.Path() / "hidden" / bundle; }
    // The records of a list of the file as the model reads them, each in the model's form.
    static nlohmann::ordered_json Stored(const Game::Main::Model::ArchiveList& list) {
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (const auto& record : list) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            record->PackData(object);
            records.push_back(object);
        }
        return records;
    }
    // Reads the file into the model again first, so the result is what was saved and not what a
    // visit left in memory. A map without an archive gives a JSON null.
    nlohmann::ordered_json StoredMap(int mapId) {
        Model().LoadArchiveData();
        const auto list = Model().FindMapArchive(mapId);
        return list ? Stored(*list) : nullptr;
    }
    nlohmann::ordered_json StoredBox() {
        Model().LoadArchiveData();
        return Stored(Model().storageboxData);
    }
};

TEST_F(SceneUnbuiltTest, CharactersWithoutTheirModelAreSavedAsStoredAndComeBackWithTheirLinks) {
    SetMap(1, {Placement("chair", 5, 1, {Placement("Ccharacter1,front,5", 5, 1.5f)}),
               Placement("table", 10, 1, {Placement("cup,front,1", 10.2f, 2)})});
    SetStorageBox({"character1,1,0,0", "character2,2,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    const std::vector<std::string> built = Places();
    LeaveScene();
    // Taken after the first visit was saved; the run without the model must leave the box exactly
    // like this.
    const nlohmann::ordered_json boxBefore = StoredBox();

    RestartWithout("prefabs/model/character");
    LogCapture log;
    ASSERT_TRUE(BuildScene(1));
    EXPECT_EQ(ItemOfKind("character1"), nullptr);
    EXPECT_TRUE(log.Contains("不存在该模型 character1 character"));
    EXPECT_TRUE(log.Contains("item 1 character1 is not built in this run; its saved record is kept"));
    EXPECT_TRUE(log.Contains("item 2 character2 is not built in this run; its saved record is kept"));
    // The chair's link points to a character that is not in the scene. Since the character is
    // known to be unbuilt, this must not be reported as a lost child.
    EXPECT_FALSE(log.Contains("物件的子节点丢失"));
    LeaveScene();
    EXPECT_EQ(StoredBox(), boxBefore);
    const nlohmann::ordered_json map = StoredMap(1);
    const auto chair = std::find_if(map.begin(), map.end(), [](const auto& record) { return record["1"] == "chair"; });
    ASSERT_NE(chair, map.end());
    // The chair still stores child 1 with attach type 5, the seated character, although it was
    // built without it. Dropping this link would leave the character unseated after the repair.
    EXPECT_EQ((*chair)["9"], "1,5");

    RestartRepaired("prefabs/model/character");
    ASSERT_TRUE(BuildScene(1));
    EXPECT_EQ(Places(), built);
    ASSERT_NE(ItemOfKind("character1"), nullptr);
    EXPECT_EQ(ItemOfKind("character1")->attachType, AttachType::Sit);
}

TEST_F(SceneUnbuiltTest, WhatAnUnbuiltItemHoldsStaysWithItInItsPlaceAmongTheMapsRecords) {
    SetMap(1, {Placement("chair", 5, 1), Placement("table", 10, 1, {Placement("cup,front,1", 10.2f, 2)}),
               Placement("lamp", 15, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    std::vector<std::string> built = Places();
    LeaveScene();
    const nlohmann::ordered_json mapBefore = StoredMap(1);

    // Only the table's model is gone, but the cup standing on it is left out as well, since its
    // parent does not exist in this run.
    RestartWithout("prefabs/model/table");
    ASSERT_TRUE(BuildScene(1));
    EXPECT_EQ(ItemOfKind("table"), nullptr);
    EXPECT_EQ(ItemOfKind("cup"), nullptr);
    // A real change during the reduced visit, to show that built items are saved as usual next to
    // the kept records.
    ItemOfKind("lamp")->SetPosition(20, 1);
    LeaveScene();
    nlohmann::ordered_json mapAfter = StoredMap(1);
    // The sizes must agree before the loop uses one position for both lists.
    ASSERT_EQ(mapAfter.size(), mapBefore.size());
    for (std::size_t position = 0; position < mapBefore.size(); ++position) {
        // Puts the lamp's old x back, the one difference expected. The comparison after the loop
        // then covers every other value and the order of the records.
        if (mapBefore[position]["1"] == "lamp") mapAfter[position]["2"] = mapBefore[position]["2"];
    }
    EXPECT_EQ(mapAfter, mapBefore);

    RestartRepaired("prefabs/model/table");
    ASSERT_TRUE(BuildScene(1));
    std::replace(built.begin(), built.end(), std::string("1001.lamp.lamp at 15.000000,1.000000 layer 0 on nothing"),
                 std::string("1001.lamp.lamp at 20.000000,1.000000 layer 0 on nothing"));
    EXPECT_EQ(Places(), built);
}

TEST_F(SceneUnbuiltTest, AnElevatorWithoutItsModelKeepsItsRidersInItsContainer) {
    AddKind("elevator", 73, "elevator", 3).type = 201;
    SetMap(1, {Placement("table", 10, 1)});
    StartGame();
    const auto record = [](std::uint32_t index, const char* kind, int mapId) {
        return nlohmann::ordered_json{{"0", index},     {"54", mapId}, {"1", kind}, {"2", "30.00000"},
                                      {"3", "1.00000"}, {"4", 0},      {"5", 1}};
    };
    // Stores the chair as a rider, with map 101 in the container list "ac1Data", and the elevator
    // and table as records of map 1.
    StoreArchive({{"mapsData", {{{"key", "1"}, {"data", {record(1001, "elevator", 1), record(1002, "table", 1)}}}}},
                  {"sbData", nlohmann::ordered_json::array()},
                  {"ac1Data", {record(1003, "chair", 101)}},
                  {"mapBasicData", {{"maxItemIndex", 1003}, {"mapBasicData", nlohmann::ordered_json::array()}}}});

    RestartWithout("prefabs/model/elevator");
    ASSERT_TRUE(BuildScene(1));
    // The rider's own model is there, so it is built even though the elevator is not.
    ASSERT_NE(ItemOfKind("chair"), nullptr);
    LeaveScene();

    Model().LoadArchiveData();
    // Elevator and table stay in the map's list and the chair in its container. Had the rider been
    // saved as an item of the map, the sizes would be 3 and 0.
    EXPECT_EQ(Model().FindMapArchive(1)->size(), 2u);
    EXPECT_EQ(Model().archiveContainerData[0].archiveData.size(), 1u);
}

TEST_F(SceneUnbuiltTest, AVisitWithNothingBuiltLeavesTheStoredMapAlone) {
    SetMap(1, {Placement("table", 10, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    LeaveScene();
    const auto before = SaveManager::Instance()->LoadArchive();

    RestartWithout("prefabs/model/table");
    ASSERT_TRUE(BuildScene(1));
    // The scene is running but empty. Saving this as the state of the map would wipe the table's
    // record, so the file must stay as it was, character for character.
    EXPECT_TRUE(LiveItems().empty());
    LeaveScene();

    EXPECT_EQ(SaveManager::Instance()->LoadArchive(), before);
}

class SceneUnbuiltLayoutTest : public SceneUnbuiltTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneUnbuiltLayoutTest, APlaceWhoseBuildFailedIsNeverSavedOverItsStoredMap) {
    SetMap(1, {Placement("table", 10, 1)});
    SetStorageBox({"character1,1,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    LeaveScene();
    const auto before = SaveManager::Instance()->LoadArchive();

    RestartWithout(GetParam());
    EXPECT_FALSE(BuildScene(1));
    // Tries both ways to save, the direct call and the one made on leaving; neither may touch the
    // file after a failed build.
    GetScene()->SaveMapArchive();
    LeaveScene();
    EXPECT_EQ(SaveManager::Instance()->LoadArchive(), before);

    RestartRepaired(GetParam());
    ASSERT_TRUE(BuildScene(1));
    EXPECT_NE(ItemOfKind("table"), nullptr);
    EXPECT_NE(ItemOfKind("character1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MissingLayouts, SceneUnbuiltLayoutTest,
                         ::testing::Values("prefabs/map/map1", "prefabs/map/storagebox"));

TEST_F(SceneBuildTest, ABuildWithNothingToLoadGoesStraightOn) {
    // Without placements and box characters there is no model to wait for, and the build must end
    // all the same.
    SetMap(1, {});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    EXPECT_TRUE(LiveItems().empty());
    // Nothing of the map's own: the save is refused and leaves no file.
    LogCapture log;
    LeaveScene();
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive());
}

TEST_F(SceneBuildTest, ADuplicateIndexAtLoadKeepsTheNewerItem) {
    SetMap(1, {});
    StartGame();
    // Two records share index 1005; the table comes second and is the one that stays.
    const nlohmann::ordered_json records = {
        {{"0", 1005}, {"54", 1}, {"1", "chair"}, {"2", "1.00000"}, {"3", "1.00000"}, {"4", 0}, {"5", 1}},
        {{"0", 1005}, {"54", 1}, {"1", "table"}, {"2", "2.00000"}, {"3", "1.00000"}, {"4", 0}, {"5", 1}},
    };
    StoreArchive({{"mapsData", {{{"key", "1"}, {"data", records}}}},
                  {"sbData", nlohmann::ordered_json::array()},
                  {"mapBasicData", {{"maxItemIndex", 1005}, {"mapBasicData", nlohmann::ordered_json::array()}}}});
    LogCapture log;
    ASSERT_TRUE(BuildScene(1));
    // The message names the index, then the item that stays, then the one that is dropped.
    EXPECT_TRUE(log.Contains("场景出现了重复的物件1005 table chair"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"1005.table.table"}));
}

TEST_F(SceneBuildTest, IndexesCountFromTheStoredMaximumAndWrapBackToTheStart) {
    SetMap(1, {Placement("chair", 5, 1)});
    StartGame();
    struct Case {
        std::uint32_t stored;
        std::uint32_t next;
    };
    // The next index is the stored one plus 1 but at least 1000: 999 gives 1000 and 4000 gives
    // 4001. Adding 1 to the largest 32-bit value wraps to 0, which is below the start and so gives
    // 1000 again.
    for (Case c : {Case{0, 1000}, Case{999, 1000}, Case{1000, 1001}, Case{4000, 4001}, Case{4294967295u, 1000}}) {
        Model().maxItemIndex = c.stored;
        EXPECT_EQ(GetScene()->GenerateIndex(), c.next) << c.stored;
        EXPECT_EQ(Model().maxItemIndex, c.next);
    }
}

TEST_F(SceneBuildTest, TheFactoryAddsOrRemovesTheBodyByWhetherTheKindCanBeDragged) {
    SetMap(1, {Placement("chair", 5, 1), Placement("table", 10, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    // The chair's kind can be dragged and has a body; the table's cannot and must have none.
    EXPECT_NE(ItemOfKind("chair")->GetGameObject()->GetComponent<Engine::Body2D>(), nullptr);
    EXPECT_EQ(ItemOfKind("table")->GetGameObject()->GetComponent<Engine::Body2D>(), nullptr);
}

TEST_F(SceneBuildTest, AnUnlistedScriptTypeRunsAsAPlainItemAfterItsLine) {
    AddKind("oddity", 300, "oddity");
    SetMap(1, {Placement("oddity", 5, 1)});
    StartGame();
    LogCapture log;
    ASSERT_TRUE(BuildScene(1));
    // The message carries type and kind, and the item is still made instead of being skipped.
    EXPECT_TRUE(log.Contains("无法找到的脚本类型：300 物件ID：oddity"));
    EXPECT_NE(ItemOfKind("oddity"), nullptr);
}

TEST_F(SceneBuildTest, ChangeItemKeepsIndexRecordAndPosition) {
    ItemData& apple = AddKind("apple", 30, "apple", 0.4f);
    // Listing slices as a change target gets its model loaded together with the apple's. No
    // placement or list names pear, so its model is not loaded.
    apple.changeIds = std::vector<std::string>{"slices"};
    AddKind("slices", 30, "slices", 0.2f);
    AddKind("pear", 30, "pear", 0.4f);
    SetMap(1, {Placement("apple", 5, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* before = ItemOfKind("apple");
    before->SetPosition(7, 2);
    // Kept from before the change, because the old item must not be used once ChangeItem has
    // replaced it.
    const auto record = before->archiveData;

    BaseItem* after = GetScene()->ChangeItem(before, "slices");
    ASSERT_NE(after, nullptr);
    Frames(1);
    // The new item takes over the very same record, and with it the index 1001; only the kind
    // stored in the record changes.
    EXPECT_EQ(after->archiveData, record);
    EXPECT_EQ(after->GetIndex(), 1001u);
    EXPECT_EQ(after->itemData().id, "slices");
    EXPECT_EQ(after->GetPosition().x, 7);
    EXPECT_EQ(after->GetPosition().y, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1001.slices.slices"}));

    // A kind whose model this visit did not load leaves the item and its record alone.
    LogCapture log;
    EXPECT_EQ(GetScene()->ChangeItem(after, "pear"), nullptr);
    EXPECT_EQ(record->itemData->id, "slices");
    EXPECT_EQ(ItemOfKind("slices"), after);
}

TEST_F(SceneBuildTest, ChangeItemRefusesAnItemThatHoldsOthers) {
    SetMap(1, {Placement("table", 10, 1, {Placement("cup,front,1", 10, 2)})});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    // The table holds the cup, so the change is refused with null and the table stays what it is.
    EXPECT_EQ(GetScene()->ChangeItem(ItemOfKind("table"), "chair"), nullptr);
    EXPECT_EQ(ItemOfKind("table")->itemData().id, "table");
}

TEST_F(SceneBuildTest, CreateItemOnlyMakesKindsThisVisitLoaded) {
    SetMap(1, {Placement("chair", 5, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* made = GetScene()->CreateItem("chair", {8, 1}, 0);
    ASSERT_NE(made, nullptr);
    // Continues after the chair of the layout, which has 1001.
    EXPECT_EQ(made->GetIndex(), 1002u);
    LogCapture log;
    // The table is a known kind, but nothing on this map uses it, so its model was not loaded; an
    // unknown kind gives null as well.
    EXPECT_EQ(GetScene()->CreateItem("table", {8, 1}, 0), nullptr);
    EXPECT_TRUE(log.Contains("模型table未预加载"));
    EXPECT_EQ(GetScene()->CreateItem("nothing", {8, 1}, 0), nullptr);
}

TEST_F(SceneBuildTest, RemovingACreatorRepairsTheCreatedItemStoredInAnotherMap) {
    SetMap(1, {Placement("chair", 5, 1)});
    SetMap(2, {Placement("cup", 5, 1)});
    StartGame();
    // Map 2 is visited first so that the cup has a stored record there while the chair of map 1 is
    // live.
    ASSERT_TRUE(BuildScene(2));
    const std::uint32_t cupIndex = ItemOfKind("cup")->GetIndex();
    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* chair = ItemOfKind("chair");
    // Links the two by hand in both directions: the chair lists the cup as created by it, and the
    // cup's record names the chair as its creator.
    chair->archiveData->createIndexs = {cupIndex};
    auto storedCup = Model().FindMapArchive(2)->front();
    storedCup->createParentIndex = chair->GetIndex();

    EXPECT_TRUE(GetScene()->RemoveItem(chair, true));
    // The cup is not in the scene, so the repair has to reach its stored record; 0 means that it
    // has no creator.
    EXPECT_EQ(storedCup->createParentIndex, 0u);
    EXPECT_EQ(ItemOfKind("chair"), nullptr);
    EXPECT_FALSE(GetScene()->RemoveItem(nullptr, true));
}

TEST_F(SceneBuildTest, RemovingWithRelationshipsTakesTheChildrenAlong) {
    SetMap(1, {Placement("table", 10, 1, {Placement("cup,front,1", 10, 2)}), Placement("chair", 5, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    GetScene()->RemoveItem(ItemOfKind("table"), true);
    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1001.chair.chair"}));
}

TEST_F(SceneBuildTest, PuttingAnItemInTheBoxGivesItAndWhatItCarriesMapZero) {
    SetMap(1, {Placement("table", 10, 1, {Placement("cup,front,1", 10, 2)})});
    SetStorageBox({"character1,1,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* character = ItemOfKind("character1");
    BaseItem* cup = ItemOfKind("cup");
    // The cup is taken off the table before the character gets it, so that it has one parent at a
    // time.
    ItemOfKind("table")->ReleaseAttachItem(cup);
    ASSERT_TRUE(character->AttachItem(cup, Game::Component::DepthType::Front, AttachType::RightHandTake, true));

    // Layer 9 is the storage box. The cup was not named in the call, but it is carried by the
    // character and has to follow to the same layer and to map 0.
    GetScene()->AttachItemToLayer(character, 9);
    for (BaseItem* item : {character, cup}) {
        EXPECT_EQ(item->archiveData->layer, 9);
        EXPECT_EQ(item->archiveData->mapId, 0);
    }
    // The box lists the character alone; the cup belongs to it through the character.
    EXPECT_EQ(GetScene()->storageBox->items.size(), 1u);
    EXPECT_EQ(character->GetTransform()->GetParent(), GetScene()->storageBox->itemTrans.Get());

    GetScene()->AttachItemToLayer(ItemOfKind("table"), 0);
    // Layer 0 puts an item into the running scene, so its record gets the number of that map.
    EXPECT_EQ(ItemOfKind("table")->archiveData->mapId, 1);
}

TEST_F(SceneBuildTest, LampsAddTheirLightToTheScene) {
    SetMap(1, {Placement("chair", 5, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    auto* light = Game::Manager::LightManager::Instance();
    EXPECT_FLOAT_EQ(light->sceneLightVal, 0);
    // Each lamp's value is kept under its index, and the scene light is their sum, 0.4 + 0.3 =
    // 0.7. Closing 1001 leaves 0.3, and closing an index that was never opened changes nothing.
    GetScene()->OpenLamp(1001, 0.4f);
    GetScene()->OpenLamp(1002, 0.3f);
    EXPECT_FLOAT_EQ(light->sceneLightVal, 0.7f);
    GetScene()->CloseLamp(1001);
    EXPECT_FLOAT_EQ(light->sceneLightVal, 0.3f);
    GetScene()->CloseLamp(4711);
    EXPECT_FLOAT_EQ(light->sceneLightVal, 0.3f);
}

TEST_F(SceneBuildTest, SavingOutsideARunningSceneWritesNothing) {
    SetMap(1, {Placement("chair", 5, 1)});
    StartGame();
    // The game has started but no scene was built, so there is nothing to save and no file may
    // appear.
    GetScene()->SaveMapArchive();
    EXPECT_FALSE(SaveManager::Instance()->LoadArchive());
}

}  // namespace
