/*
 * Checks how the storage box of a built scene stacks characters, adds up their heights and derives
 * its resting and scrolling ranges. Each test sets a map, and mostly some saved box entries,
 * before StartGame, then builds scene 1 and reads the box's fields directly. Characters reach the
 * box from those entries, through a layer change in the scene or through AddItem, and RemoveItem
 * takes them out again.
 */
#include "game/main/view/StorageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/main/view/SceneTestWorld.h"

namespace {

class StorageBoxTest : public TestSupport::SceneTestWorld {
protected:
    // Dereferences the scene's pointer afresh on each call, so it needs a scene that BuildScene
    // has made.
    Game::Main::View::StorageBox& Box() const { return *GetScene()->storageBox; }
};

TEST_F(StorageBoxTest, StacksTheCharactersOfTheBoxFromTheBottomByHeight) {
    SetMap(1, {Placement("chair", 5, 1)});
    // The entries are out of order: their last numbers, 5, 1 and 3, decide the order from the
    // bottom, giving character2, character3, character1.
    SetStorageBox({"character1,2,0,5", "character2,2,0,1", "character3,2,0,3"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));

    ASSERT_EQ(Box().items.size(), 3u);
    EXPECT_EQ(Box().items[0]->itemData().id, "character2");
    EXPECT_EQ(Box().items[1]->itemData().id, "character3");
    EXPECT_EQ(Box().items[2]->itemData().id, "character1");
    // Two characters of 2.9 and one of 1.86, each with a gap of 0.4, make 6.6 + 2.26 = 8.86.
    // Centred on zero, the stack starts at -4.43 and the second character stands 3.3 higher, at
    // -1.13.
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
    // Up to 10.24 the box rests at 0 and scrolls 3 either way. Half of any excess is added to
    // both: (14.24 - 10.24) / 2 = 2, so it rests within 2 and scrolls within 5.
    for (Case c : {Case{0, 0, 3}, Case{10.24f, 0, 3}, Case{14.24f, 2, 5}}) {
        Box().boxHeight = c.height;
        Box().UpdateStorageBoxItemPosition(true, nullptr);
        EXPECT_FLOAT_EQ(Box().boxStaticMinY, -c.rest) << c.height;
        EXPECT_FLOAT_EQ(Box().boxStaticMaxY, c.rest) << c.height;
        EXPECT_FLOAT_EQ(Box().boxMoveMinY, -c.scroll) << c.height;
        EXPECT_FLOAT_EQ(Box().boxMoveMaxY, c.scroll) << c.height;
    }
}

TEST_F(StorageBoxTest, TheRangesAndPlacesOfAStackComeFromItsCharactersHeights) {
    // With the gap of 0.4 these heights give the stack heights of the range test: 9.84 + 0.4 =
    // 10.24 and 2 * (6.72 + 0.4) = 14.24.
    AddKind("character4", 1, "tallcharacter", 9.84f).canDrag = true;
    AddKind("character5", 1, "bigcharacter", 6.72f).canDrag = true;
    AddKind("character6", 1, "bigcharacter", 6.72f).canDrag = true;
    SetMap(1, {Placement("chair", 5, 1)});
    // At home in this place, so each starts in the scene.
    SetStorageBox(
        {"character1,1,2,1", "character3,1,4,1", "character4,1,6,1", "character5,1,8,1", "character6,1,10,1"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    // Characters come into an open box; a closed one hides its shelf, which holds their motion.
    Box().SetFloorVisible(true);
    struct Case {
        std::vector<std::string> characters;
        float height;
        float rest;
        float scroll;
    };
    const Case cases[] = {
        {{}, 0, 0, 3},
        {{"character3", "character1"}, 1.86f + 0.4f + 2.9f + 0.4f, 0, 3},
        {{"character4"}, 10.24f, 0, 3},
        {{"character5", "character6"}, 14.24f, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        for (const std::string& id : c.characters)
            GetScene()->AttachItemToLayer(ItemOfKind(id), Scene::LAYER_STORAGE_BOX);
        EXPECT_EQ(Box().items.size(), c.characters.size());
        EXPECT_FLOAT_EQ(Box().boxHeight, c.height);
        EXPECT_FLOAT_EQ(Box().boxStaticMinY, -c.rest);
        EXPECT_FLOAT_EQ(Box().boxStaticMaxY, c.rest);
        EXPECT_FLOAT_EQ(Box().boxMoveMinY, -c.scroll);
        EXPECT_FLOAT_EQ(Box().boxMoveMaxY, c.scroll);
        // The stack moves to make room rather than jumping: bottom first, each above the one before by
        // its height and the gap, the whole centred on the shelf.
        if (!Box().items.empty()) {
            const float bottom = Box().items.front()->GetTransform()->GetLocalPosition().y;
            EXPECT_GT(std::fabs(bottom + c.height / 2), 0.1f);
        }
        // Gives the motion time to end, so the places read below are the final ones.
        Frames(70);
        float y = -c.height / 2;
        for (const auto& item : Box().items) {
            EXPECT_EQ(item->GetTransform()->GetParent(), Box().itemTrans.Get());
            EXPECT_NEAR(item->GetTransform()->GetLocalPosition().y, y, 1e-4f) << item->itemData().id;
            y += item->GetHeight() + Game::Main::View::StorageBox::CHARACTER_GAP;
        }
        // After the last character y has risen by the whole stack height, from minus half to plus
        // half; for an empty stack both are 0.
        EXPECT_NEAR(y, c.height / 2, 1e-4f);
        for (const std::string& id : c.characters) {
            GetScene()->AttachItemToLayer(ItemOfKind(id), Scene::LAYER_SCENE);
            Box().RemoveItem(ItemOfKind(id), true);
        }
    }
}

TEST_F(StorageBoxTest, ACharacterThatGrewInTheBoxLeavesNoHeightBehind) {
    SetMap(1, {Placement("chair", 5, 1)});
    SetStorageBox({"character1,1,2,1", "character2,1,4,1"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* grown = ItemOfKind("character1");
    for (const char* id : {"character1", "character2"}) {
        GetScene()->AttachItemToLayer(ItemOfKind(id), Scene::LAYER_STORAGE_BOX);
    }
    ASSERT_FLOAT_EQ(Box().boxHeight, 2 * 3.3f);

    // A hat, say: the character stands taller than when it came in.
    grown->coll->SetSize({0.8f, 3.5f});
    Box().RemoveItem(grown, true);
    EXPECT_FLOAT_EQ(Box().boxHeight, 3.3f);
    Box().RemoveItem(ItemOfKind("character2"), true);
    EXPECT_FLOAT_EQ(Box().boxHeight, 0);
}

TEST_F(StorageBoxTest, AddsOnlyCharactersOnceAndRemovingTakesThemOutOfTheStack) {
    SetMap(1, {Placement("chair", 5, 1)});
    SetStorageBox({"character1,1,0,0"});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    BaseItem* character = ItemOfKind("character1");
    ASSERT_EQ(Box().items.size(), 0u);

    // The chair is no character and the last call repeats the one before, so only one height of
    // 2.9 + 0.4 may be counted.
    Box().AddItem(ItemOfKind("chair"));
    Box().AddItem(character);
    Box().AddItem(character);
    ASSERT_EQ(Box().items.size(), 1u);
    EXPECT_FLOAT_EQ(Box().boxHeight, 3.3f);

    Box().RemoveItem(character, true);
    EXPECT_TRUE(Box().items.empty());
    EXPECT_FLOAT_EQ(Box().boxHeight, 0);
    // Removing a character that has already left must not take its height off again, or the total
    // would fall to -3.3.
    Box().RemoveItem(character, true);
    EXPECT_FLOAT_EQ(Box().boxHeight, 0);
}

TEST_F(StorageBoxTest, FollowsTheCameraAtTheRightEdgeOfTheView) {
    SetMap(1, {Placement("chair", 5, 1)});
    StartGame();
    ASSERT_TRUE(BuildScene(1));
    Box().SetScreenWidth(9);
    Box().difValX = 2;
    // The box goes to the given x plus the width less difValX: 30 + 9 - 2 = 37.
    Box().SetPositionX(30);
    EXPECT_FLOAT_EQ(Box().storageBox->GetPosition().x, 37);
    EXPECT_FLOAT_EQ(Box().storageBox->GetPosition().z, -1);
}

}  // namespace
