#include "game/main/view/StorageBox.h"

#include <gtest/gtest.h>

#include "tests/game/main/view/SceneTestWorld.h"

namespace {

class StorageBoxTest : public TestSupport::SceneTestWorld {
protected:
    Game::Main::View::StorageBox& Box() const { return *GetScene()->storageBox; }
};

TEST_F(StorageBoxTest, StacksTheCharactersOfTheBoxFromTheBottomByHeight) {
    SetMap(1, {Placement("chair", 5, 1)});
    SetStorageBox({"character1,2,0,5", "character2,2,0,1", "character3,2,0,3"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));

    ASSERT_EQ(Box().items.size(), 3u);
    EXPECT_EQ(Box().items[0]->itemData().id, "character2");
    EXPECT_EQ(Box().items[1]->itemData().id, "character3");
    EXPECT_EQ(Box().items[2]->itemData().id, "character1");
    const float height = (2.9f + 0.4f) * 2 + 1.86f + 0.4f;
    EXPECT_FLOAT_EQ(Box().boxHeight, height);
    EXPECT_FLOAT_EQ(Box().items[0]->GetTransform()->GetLocalPosition().y, -height / 2);
    EXPECT_FLOAT_EQ(Box().items[1]->GetTransform()->GetLocalPosition().y, -height / 2 + 3.3f);
    EXPECT_FALSE(Box().floor->GetGameObject()->IsActiveSelf());
}

TEST_F(StorageBoxTest, TheRestAndScrollRangesFollowTheStackHeight) {
    SetMap(1, {Placement("chair", 5, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    struct Case {
        float height;
        float rest;
        float scroll;
    };
    for (Case c : {Case{0, 0, 3}, Case{10.24f, 0, 3}, Case{14.24f, 2, 5}}) {
        Box().boxHeight = c.height;
        Box().UpdateStorageBoxItemPosition(true, nullptr);
        EXPECT_FLOAT_EQ(Box().boxStaticMinY, -c.rest) << c.height;
        EXPECT_FLOAT_EQ(Box().boxStaticMaxY, c.rest) << c.height;
        EXPECT_FLOAT_EQ(Box().boxMoveMinY, -c.scroll) << c.height;
        EXPECT_FLOAT_EQ(Box().boxMoveMaxY, c.scroll) << c.height;
    }
}

TEST_F(StorageBoxTest, AddsOnlyCharactersOnceAndRemovingTakesThemOutOfTheStack) {
    SetMap(1, {Placement("chair", 5, 1)});
    SetStorageBox({"character1,1,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* character = ItemOfKind("character1");
    ASSERT_EQ(Box().items.size(), 0u);

    Box().AddItem(ItemOfKind("chair"));
    Box().AddItem(character);
    Box().AddItem(character);
    ASSERT_EQ(Box().items.size(), 1u);
    EXPECT_FLOAT_EQ(Box().boxHeight, 3.3f);

    Box().RemoveItem(character, true);
    EXPECT_TRUE(Box().items.empty());
    EXPECT_FLOAT_EQ(Box().boxHeight, 0);
    Box().RemoveItem(character, true);
    EXPECT_FLOAT_EQ(Box().boxHeight, 0);
}

TEST_F(StorageBoxTest, FollowsTheCameraAtTheRightEdgeOfTheView) {
    SetMap(1, {Placement("chair", 5, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    Box().SetScreenWidth(9);
    Box().difValX = 2;
    Box().SetPositionX(30);
    EXPECT_FLOAT_EQ(Box().storageBox->GetPosition().x, 37);
    EXPECT_FLOAT_EQ(Box().storageBox->GetPosition().z, -1);
}

}  // namespace
