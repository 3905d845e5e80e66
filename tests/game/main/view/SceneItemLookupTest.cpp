#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/scene/GameObject.h"
#include "tests/game/main/view/SceneTestWorld.h"

namespace {

class SceneItemLookupTest : public TestSupport::SceneTestWorld {
protected:
    SceneItemLookupTest() {
        AddKind("apple", 30, "apple", 0.4f).changeIds = std::vector<std::string>{"slices"};
        AddKind("slices", 30, "slices", 0.2f);
        SetMap(1, {Placement("table", 10, 1, {Placement("cup,front,1", 10, 2)}), Placement("chair", 5, 1),
                   Placement("apple", 3, 1)});
        SetMap(2, {Placement("lamp", 4, 1)});
        SetStorageBox({"character1,1,0,0", "character2,2,0,0"});
    }

    // The first live item of the index in scene order, as the lookup answered before it had a map.
    BaseItem* FirstInList(std::uint32_t index) const {
        for (BaseItem* item : LiveItems()) {
            if (item->GetIndex() == index) return item;
        }
        return nullptr;
    }

    // Every live item is found by its index; every index seen so far, and a few never used, answer as the list does.
    void ExpectLookupsFollowTheList() {
        for (BaseItem* item : LiveItems()) {
            EXPECT_EQ(GetScene()->GetItem(item->GetIndex()), item) << item->GetGameObject()->GetName();
            seen.insert(item->GetIndex());
        }
        for (std::uint32_t index : seen) {
            EXPECT_EQ(GetScene()->GetItem(index), FirstInList(index)) << "index " << index;
        }
        for (std::uint32_t unused : {0u, 3u, 999u, 5000u}) EXPECT_EQ(GetScene()->GetItem(unused), nullptr) << unused;
    }

    std::set<std::uint32_t> seen;
};

TEST_F(SceneItemLookupTest, ABuildFindsEveryItemByItsIndex) {
    StartGame();
    ASSERT_TRUE(BuildScene(1));

    ASSERT_EQ(LiveItems().size(), 6u);
    EXPECT_EQ(GetScene()->GetItem(1), ItemOfKind("character1"));
    ExpectLookupsFollowTheList();
}

TEST_F(SceneItemLookupTest, AddingRemovingAndChangingKeepTheLookupsInStep) {
    StartGame();
    ASSERT_TRUE(BuildScene(1));

    BaseItem* made = GetScene()->CreateItem("chair", {8, 1}, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GetScene()->GetItem(made->GetIndex()), made);
    ExpectLookupsFollowTheList();

    BaseItem* apple = ItemOfKind("apple");
    const std::uint32_t appleIndex = apple->GetIndex();
    BaseItem* slices = GetScene()->ChangeItem(apple, "slices");
    ASSERT_NE(slices, nullptr);
    EXPECT_EQ(GetScene()->GetItem(appleIndex), slices);
    Frames(1);
    ExpectLookupsFollowTheList();

    BaseItem* table = ItemOfKind("table");
    const std::uint32_t tableIndex = table->GetIndex();
    const std::uint32_t cupIndex = ItemOfKind("cup")->GetIndex();
    ASSERT_TRUE(GetScene()->RemoveItem(table, true));
    EXPECT_EQ(GetScene()->GetItem(tableIndex), nullptr);
    EXPECT_EQ(GetScene()->GetItem(cupIndex), nullptr);
    Frames(1);
    ExpectLookupsFollowTheList();

    // An item whose object goes by other means is not found either.
    const std::uint32_t chairIndex = made->GetIndex();
    Engine::DestroyImmediate(made->GetGameObject());
    EXPECT_EQ(GetScene()->GetItem(chairIndex), nullptr);
    ExpectLookupsFollowTheList();
}

TEST_F(SceneItemLookupTest, ClearingAndBuildingAnotherMapLeaveNoOldEntry) {
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    ExpectLookupsFollowTheList();

    // Before the frame ends the items' objects still stand; the lookups must already have let them go.
    GetScene()->ClearScene();
    for (std::uint32_t index : seen) EXPECT_EQ(GetScene()->GetItem(index), nullptr) << "index " << index;
    Frames(1);

    ASSERT_TRUE(BuildScene(2));
    ASSERT_NE(ItemOfKind("lamp"), nullptr);
    ExpectLookupsFollowTheList();

    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    ASSERT_NE(ItemOfKind("chair"), nullptr);
    ExpectLookupsFollowTheList();
}

}  // namespace
