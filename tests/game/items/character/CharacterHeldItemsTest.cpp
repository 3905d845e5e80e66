/*
 * Follows a character and the two things in its hands into the storage box and between two maps,
 * where one thing may go along and the other must stay on map 1. SetUp fills the adult's hands,
 * and the tests then drop the adult into the box or leave the scene and build another. After a
 * change of map the items are looked up again by kind, because pointers taken earlier belong to
 * the scene that was left.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/items/character/CharacterItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;

// The adult of map 1 holds a cup, which may travel, and a keepsake, which may not leave map 1. Map 2 has a chair.
class CharacterHeldItemsTest : public TestSupport::CharacterTestWorld {
protected:
    CharacterHeldItemsTest() {
        AddKind("keepsake", 0, "keepsake", 0.3f).dontPutOtherScene = true;
        SetMap(2, {Placement("chair", 5, FLOOR_TOP)});
    }

    void SetUp() override {
        BuildCharacters({Placement("adult", 4, FLOOR_TOP), Placement("cup", 8, FLOOR_TOP),
                         Placement("keepsake", 10, FLOOR_TOP), Placement("table", 20, FLOOR_TOP)});
        CharacterItem* adult = Character("adult");
        ASSERT_TRUE(adult->AttachItem(ItemOfKind("cup"), DepthType::Front, AttachType::LeftHandTake, true));
        ASSERT_TRUE(adult->AttachItem(ItemOfKind("keepsake"), DepthType::Front, AttachType::RightHandTake, true));
        // The keepsake has to hang clearly above the floor here, or finding it at floor height
        // later would not prove that it fell.
        ASSERT_GT(ItemOfKind("keepsake")->GetPosition().y, FLOOR_TOP + 0.5f);
    }

    // Hands the box's area collider to the character as if physics had reported the touch, and
    // takes it back after the check so that the contact does not count again. The frames that
    // follow give things time to fall and settle.
    void DropIntoTheBox(CharacterItem* character) {
        Engine::Transform* area = GetScene()->storageBox->floor->Find("Area");
        character->storageBoxColls.emplace_back(area->GetGameObject()->GetComponent<Engine::BoxCollider2D>());
        character->CheckColls();
        character->storageBoxColls.clear();
        Frames(90);
    }

    void Visit(int mapId) {
        LeaveScene();
        ASSERT_TRUE(BuildScene(mapId));
        Frames(90);
    }

    void ExpectHoldsTheCup(bool inTheBox) {
        CharacterItem* adult = Character("adult");
        ASSERT_NE(adult, nullptr);
        EXPECT_EQ(adult->archiveData->layer == Scene::LAYER_STORAGE_BOX, inTheBox);
        BaseItem* cup = ItemOfKind("cup");
        ASSERT_NE(cup, nullptr);
        // The link is checked from both ends, since the cup names its parent and the hand names
        // the cup.
        EXPECT_EQ(cup->parentItem.Get(), adult);
        EXPECT_EQ(cup->attachType, AttachType::LeftHandTake);
        EXPECT_EQ(adult->leftHand->takeItem.Get(), cup);
    }

    // The keepsake lies on the floor of map 1 at the x where it was let go.
    void ExpectTheKeepsakeOnTheFloor(float x) {
        BaseItem* keepsake = ItemOfKind("keepsake");
        ASSERT_NE(keepsake, nullptr);
        EXPECT_EQ(keepsake->parentItem.Get(), nullptr);
        EXPECT_EQ(keepsake->archiveData->layer, Scene::LAYER_SCENE);
        EXPECT_EQ(keepsake->archiveData->mapId, 1);
        EXPECT_NEAR(keepsake->GetPosition().x, x, 1e-3f);
        EXPECT_NEAR(keepsake->GetPosition().y, FLOOR_TOP, 1e-3f);
        EXPECT_EQ(Character("adult")->rightHand->takeItem.Get(), nullptr);
    }
};

TEST_F(CharacterHeldItemsTest, PutInTheBoxTheCharacterKeepsWhatMayTravelAndWhatMayNotFallsWhereItWas) {
    CharacterItem* adult = Character("adult");
    // Read while the keepsake is still held, because the fall must not shift it sideways.
    const float keepsakeX = ItemOfKind("keepsake")->GetPosition().x;
    DropIntoTheBox(adult);
    ExpectHoldsTheCup(true);
    ExpectTheKeepsakeOnTheFloor(keepsakeX);

    Visit(2);
    ExpectHoldsTheCup(true);
    EXPECT_EQ(ItemOfKind("keepsake"), nullptr);

    Visit(1);
    ExpectHoldsTheCup(true);
    ExpectTheKeepsakeOnTheFloor(keepsakeX);
}

TEST_F(CharacterHeldItemsTest, AKeepsakeLeftInTheHandComesBackToItOrDownWhenTheCharacterHasGone) {
    const float keepsakeX = ItemOfKind("keepsake")->GetPosition().x;
    Visit(2);
    // Nobody dropped the adult into the box, yet map 2 finds it there; back on map 1 it stands in
    // the scene again.
    ExpectHoldsTheCup(true);
    EXPECT_EQ(ItemOfKind("keepsake"), nullptr);
    Visit(1);
    ExpectHoldsTheCup(false);
    EXPECT_EQ(ItemOfKind("keepsake")->parentItem.Get(), Character("adult"));
    EXPECT_EQ(Character("adult")->rightHand->takeItem.Get(), ItemOfKind("keepsake"));

    // This time the character is taken out of the box in the other place and stays there.
    Visit(2);
    CharacterItem* adult = Character("adult");
    GetScene()->AttachItemToLayer(adult, Scene::LAYER_SCENE);
    GetScene()->storageBox->RemoveItem(adult, true);
    Visit(1);
    // The adult's place is now on map 2, so map 1 shows it in the box and the keepsake has no hand
    // to return to.
    ExpectHoldsTheCup(true);
    ExpectTheKeepsakeOnTheFloor(keepsakeX);
    // Another visit shows that the keepsake's new place on the floor was kept.
    Visit(1);
    ExpectTheKeepsakeOnTheFloor(keepsakeX);
}

}  // namespace
}  // namespace Game::Component
