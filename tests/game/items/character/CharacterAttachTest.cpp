/*
 * Covers how an adult or a child takes, wears, holds and gives back items, and how it behaves when
 * it is itself seated, laid down or riding. The constructor registers one kind of item for each
 * rule and SetUp places them apart, so that contacts come from the tests. Offer, Enter and Exit
 * call a zone's callbacks directly, in place of a drag, and AttachItem is called where a fixed
 * attach type is wanted. The checks then read the parent links, the state of the parts, their
 * visibility and the saved record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/items/character/CharacterItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;
using Character::Face;
using Character::Hand;
using Character::Leg;
using TriggerType = ItemComponentTrigger::Type;
using HoldFlip = Main::Model::ItemData::HOLD_FLIP;

// Paths start below "Model". These are the nodes of the adult that carry the hand and leg zones,
// and the points and clothing of the limb lie under them.
constexpr const char* LEFT_LOWER_ARM = "Body/LeftHand/UpperArm/LowerArm";
constexpr const char* RIGHT_LOWER_ARM = "Body/RightHand/UpperArm/LowerArm";
constexpr const char* LEFT_LOWER_LEG = "Body/LeftLeg/UpperLeg/LowerLeg";
constexpr const char* RIGHT_LOWER_LEG = "Body/RightLeg/UpperLeg/LowerLeg";

// Reads the node's own flag and not that of its parents, so it answers whether this very part was
// switched off.
bool Shown(CharacterItem* character, const std::string& path) {
    return character->model->Find(path)->GetGameObject()->IsActiveSelf();
}

// Items for each part of the characters, a seat and a bed, placed apart on map 1.
class CharacterAttachTest : public TestSupport::CharacterTestWorld {
protected:
    CharacterAttachTest() {
        // Offsets and angle all differ, so a mix-up between them shows in the grip test. LeftFlip
        // makes the spoon turn in the left hand and not in the right.
        ItemData& spoon = AddKind("spoon", 0, "spoon", 0.3f);
        spoon.canHold = true;
        spoon.holdX = 0.1f;
        spoon.holdY = 0.2f;
        spoon.holdAngle = 30;
        spoon.holdFlip = static_cast<std::uint8_t>(HoldFlip::LeftFlip);
        AddKind("fork", 0, "fork", 0.3f).canHold = true;
        // Hold flags of no known kind.
        ItemData& oddFlip = AddKind("oddflip", 0, "oddflip", 0.3f);
        oddFlip.canHold = true;
        oddFlip.holdFlip = 3;
        ItemData& oddGrip = AddKind("oddgrip", 0, "oddgrip", 0.3f);
        oddGrip.canHold = true;
        oddGrip.holdType = 2;
        ItemData& ring = AddKind("ring", 0, "ring", 0.2f);
        // The ring and the glove both hide the sleeve but only the ring flips, which lets one test
        // check hiding and turning separately.
        ring.canPutHand = ring.hideTops = ring.putHandFlip = true;
        ring.putHandX = 0.05f;
        ring.putHandY = -0.1f;
        ItemData& glove = AddKind("glove", 0, "glove", 0.2f);
        glove.canPutHand = glove.hideTops = true;
        // Two alike, so that one can come off while the other still has to keep the hair hidden.
        for (const char* id : {"hat", "cap"}) {
            ItemData& hat = AddKind(id, 0, id, 0.4f);
            hat.canPutHead = hat.hideHair = true;
            hat.putHeadX = 0.1f;
            hat.putHeadY = 0.6f;
            hat.putHeadAngle = 10;
        }
        ItemData& glasses = AddKind("glasses", 0, "glasses", 0.2f);
        glasses.canPutFace = true;
        glasses.putFaceX = 0.05f;
        glasses.putFaceY = 0.4f;
        glasses.putFaceAngle = 5;
        ItemData& boot = AddKind("boot", 0, "boot", 0.3f);
        // The boot hides both trouser leg and shoe, the sock below only the shoe. With both on,
        // taking off the boot must bring back one of the two and not the other.
        boot.hidePants = boot.hideShoes = true;
        boot.putLegX = 0.02f;
        boot.putLegY = -0.3f;
        boot.putLegAngle = 15;
        AddKind("sock", 0, "sock", 0.3f).hideShoes = true;
        ItemData& badge = AddKind("badge", 0, "badge", 0.2f);
        badge.canPutBody = true;
        badge.putBodyX = 0.1f;
        badge.putBodyY = 1.2f;
        ItemData& keepsake = AddKind("keepsake", 0, "keepsake", 0.3f);
        keepsake.canHold = keepsake.dontPutOtherScene = true;
        AddKind("apple", 0, "apple", 0.3f).canEat = true;
        // The bandage and the plaster share a script number and differ in the part they may go on,
        // the hand or the head.
        AddKind("bandage", 122, "bandage", 0.2f).canPutHand = true;
        AddKind("plaster", 122, "plaster", 0.2f).canPutHead = true;
        // A seat that could be held too, and one of no known sit type.
        ItemData& seat = AddKind("seat", 0, "seat", 0.8f);
        // Being holdable matters when a character sits on it: the hand then ignores it because it
        // is the parent, not because it could not be held.
        seat.canSit = seat.canHold = true;
        seat.sitType = static_cast<std::uint8_t>(Main::Model::ItemData::SIT_TYPE::Point);
        modelChildren["seat"] = Json::array({{{"name", "SitPoint"}}});
        ItemData& oddSeat = AddKind("oddseat", 0, "oddseat", 0.8f);
        oddSeat.canSit = true;
        oddSeat.sitType = 7;
        AddKind("ride", 157, "ride", 0.8f);
        AddKind("bed", 0, "bed", 0.6f).lieType = 1;
        modelChildren["bed"] = Json::array({{{"name", "LiePoint"}}});
    }

    // The characters stand at 0 and 6 and the 21 items follow from x 10 in steps of 2, so the last
    // one is at 50. A new kind must be added to this list as well, or ItemOfKind has nothing
    // placed to find.
    void SetUp() override {
        Json placements = {Placement("adult", 0, 1), Placement("kid", 6, 1)};
        float x = 10;
        for (const char* id : {"spoon",   "fork",    "oddflip", "oddgrip", "ring",  "glove",    "hat",
                               "cap",     "glasses", "boot",    "sock",    "badge", "keepsake", "apple",
                               "bandage", "plaster", "seat",    "oddseat", "bed",   "ride",     "cup"}) {
            placements.push_back(Placement(id, x, 1));
            x += 2;
        }
        BuildCharacters(placements);
    }

    CharacterItem* Adult() const { return Character("adult"); }

    // The path has to lead to a node with a zone on it, because the callers use the result without
    // a check.
    static ItemComponentTrigger* Zone(CharacterItem* character, const std::string& path) {
        return character->model->Find(path)->GetGameObject()->GetComponent<ItemComponentTrigger>();
    }

    // What the zone of the character answers when the drop resolution offers it the item.
    static Engine::Transform* Offer(CharacterItem* character, const std::string& path, BaseItem* item) {
        // Null stands for two things here, a zone with no callback and a callback that refuses.
        // When a zone accepts, the item is already attached by the time this returns.
        ItemComponentTrigger* zone = Zone(character, path);
        return zone->OnAttachItem ? zone->OnAttachItem(item, zone) : nullptr;
    }

    static void Enter(CharacterItem* character, const std::string& path, BaseItem* item) {
        ItemComponentTrigger* zone = Zone(character, path);
        // A zone may have no callback for contacts; the contact then simply has no effect.
        if (zone->OnEnterCollision) zone->OnEnterCollision(item, zone);
    }

    static void Exit(CharacterItem* character, const std::string& path, BaseItem* item) {
        ItemComponentTrigger* zone = Zone(character, path);
        if (zone->OnExitCollision) zone->OnExitCollision(item, zone);
    }
};

// One row per zone, with the attach type, the depth and the two nodes it should give. The left and
// right limbs have types of their own although the items do not name a side.
TEST_F(CharacterAttachTest, EachZoneTakesItsItemsTheWayOfItsRow) {
    struct Case {
        const char* zone;
        const char* item;
        AttachType type;
        DepthType depth;
        // The node the callback answers, and the one the item hangs on.
        std::string answered;
        std::string hangsOn;
    };
    // The hands show two ways of attaching: a held item goes to TakePoint, a worn one to the lower
    // arm itself. A leg answers with the lower leg, yet the item hangs on AttachPoint beneath it,
    // and the face passes its items to the head.
    const std::string takePoint = std::string(LEFT_LOWER_ARM) + "/TakePoint";
    const Case cases[] = {
        {LEFT_LOWER_ARM, "spoon", AttachType::LeftHandTake, DepthType::Front, takePoint, takePoint},
        {RIGHT_LOWER_ARM, "ring", AttachType::PutRightHand, DepthType::Front, RIGHT_LOWER_ARM, RIGHT_LOWER_ARM},
        {LEFT_LOWER_LEG, "boot", AttachType::PutLeftLeg, DepthType::Ahead, LEFT_LOWER_LEG,
         std::string(LEFT_LOWER_LEG) + "/AttachPoint"},
        {RIGHT_LOWER_LEG, "sock", AttachType::PutRightLeg, DepthType::Ahead, RIGHT_LOWER_LEG,
         std::string(RIGHT_LOWER_LEG) + "/AttachPoint"},
        {"Body/Head", "hat", AttachType::PutHead, DepthType::Front, "Body/Head", "Body/Head"},
        {"Body/Head/Face", "glasses", AttachType::PutFace, DepthType::Front, "Body/Head", "Body/Head"},
        {"Body", "badge", AttachType::PutBody, DepthType::Front, "Body", "Body"},
    };
    CharacterItem* adult = Adult();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        BaseItem* item = ItemOfKind(c.item);
        EXPECT_EQ(Offer(adult, c.zone, item), adult->model->Find(c.answered));
        EXPECT_EQ(item->parentItem.Get(), adult);
        EXPECT_EQ(item->attachType, c.type);
        EXPECT_EQ(item->depthSystem->depthType, c.depth);
        EXPECT_EQ(item->GetTransform()->GetParent(), adult->model->Find(c.hangsOn));
        // Each item is given back before the next is offered, so no row depends on what an earlier
        // one left on the adult.
        adult->ReleaseAttachItem(item);
        EXPECT_EQ(item->parentItem.Get(), nullptr);
    }
    // The mouth only notices what comes near it.
    EXPECT_EQ(Offer(adult, "Body/Head/Face/Mouth", ItemOfKind("apple")), nullptr);
    EXPECT_EQ(ItemOfKind("apple")->parentItem.Get(), nullptr);
}

// Holding and wearing are counted apart. The spoon in the hand blocks the fork, while the ring
// still goes on and leaves the spoon where it was.
TEST_F(CharacterAttachTest, AHandThatHoldsSomethingTakesNothingMoreButAHandItemGoesOnAnyway) {
    CharacterItem* adult = Adult();
    BaseItem* spoon = ItemOfKind("spoon");
    ASSERT_NE(Offer(adult, LEFT_LOWER_ARM, spoon), nullptr);
    EXPECT_EQ(Offer(adult, LEFT_LOWER_ARM, ItemOfKind("fork")), nullptr);
    EXPECT_EQ(ItemOfKind("fork")->parentItem.Get(), nullptr);
    EXPECT_NE(Offer(adult, LEFT_LOWER_ARM, ItemOfKind("ring")), nullptr);
    EXPECT_EQ(ItemOfKind("ring")->attachType, AttachType::PutLeftHand);
    EXPECT_EQ(adult->leftHand->takeItem.Get(), spoon);
    // The other hand is free.
    EXPECT_NE(Offer(adult, RIGHT_LOWER_ARM, ItemOfKind("fork")), nullptr);
}

// Both calls differ in the last argument only. With false the lying pose makes the hand refuse;
// with true, as when a saved scene is put back, the item has to return to the hand whatever the
// pose.
TEST_F(CharacterAttachTest, AHandPosedForLyingTakesNothingUnlessASceneIsRestored) {
    CharacterItem* adult = Adult();
    adult->ChangeAnimation(Character::CharacterAnimator::AnimName::LieLeft);
    BaseItem* spoon = ItemOfKind("spoon");
    EXPECT_FALSE(adult->AttachItem(spoon, DepthType::Front, AttachType::LeftHandTake, false));
    EXPECT_EQ(spoon->parentItem.Get(), nullptr);
    EXPECT_TRUE(adult->AttachItem(spoon, DepthType::Front, AttachType::LeftHandTake, true));
}

// An item marked dontPutOtherScene is refused by a character in the storage box, by the zone and
// by AttachItem alike. Unlike the lying pose, this rule holds even when restoring.
TEST_F(CharacterAttachTest, ACharacterInTheBoxRefusesWhatMayNotLeaveItsPlace) {
    CharacterItem* adult = Adult();
    GetScene()->AttachItemToLayer(adult, Scene::LAYER_STORAGE_BOX);
    BaseItem* keepsake = ItemOfKind("keepsake");
    EXPECT_EQ(Offer(adult, LEFT_LOWER_ARM, keepsake), nullptr);
    EXPECT_FALSE(adult->AttachItem(keepsake, DepthType::Front, AttachType::RightHandTake, true));
    EXPECT_EQ(keepsake->parentItem.Get(), nullptr);
    EXPECT_NE(Offer(adult, LEFT_LOWER_ARM, ItemOfKind("spoon")), nullptr);
    // The attached item takes over the layer of its new parent, and its record says so at once.
    EXPECT_EQ(ItemOfKind("spoon")->archiveData->layer, Scene::LAYER_STORAGE_BOX);
}

// Follows one spoon through each hand, on and off again. Its grip sets position and angle under
// TakePoint, and its flip turns it in the left hand only, so dirX goes 1, -1, 1 there and stays 1
// on the right.
TEST_F(CharacterAttachTest, AnItemHeldByItsGripTurnsAwayInTheHandItsFlipNamesAndBackWhenLetGo) {
    CharacterItem* adult = Adult();
    struct Case {
        AttachType type;
        Hand* hand;
        int dirXWhileHeld;
    };
    for (const Case& c : {Case{AttachType::LeftHandTake, adult->leftHand.get(), -1},
                          Case{AttachType::RightHandTake, adult->rightHand.get(), 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BaseItem* spoon = ItemOfKind("spoon");
        ASSERT_TRUE(adult->AttachItem(spoon, DepthType::Front, c.type, true));
        EXPECT_EQ(spoon->GetTransform()->GetParent(), c.hand->takePoint.Get());
        EXPECT_FLOAT_EQ(spoon->GetTransform()->GetLocalPosition().x, 0.1f);
        EXPECT_FLOAT_EQ(spoon->GetTransform()->GetLocalPosition().y, 0.2f);
        EXPECT_FLOAT_EQ(spoon->GetTransform()->GetLocalRotationZ(), 30);
        EXPECT_EQ(spoon->archiveData->dirX, c.dirXWhileHeld);
        EXPECT_EQ(c.hand->takeItem.Get(), spoon);
        EXPECT_EQ(c.hand->state, Hand::State::Take);
        // The newly held item is the last of the front nodes, behind none of those added earlier
        // in that list.
        EXPECT_EQ(adult->depthSystem->frontNodes.back(), spoon->depthSystem.get());

        // Read before the release, which moves the item from the hand to the scene's item layer.
        // The angle in the world must survive that change of parent, while the flip is undone.
        const float worldRotation = spoon->GetRotation();
        adult->ReleaseAttachItem(spoon);
        EXPECT_EQ(spoon->GetTransform()->GetParent(), GetScene()->map->sceneLayerItem.Get());
        EXPECT_NEAR(spoon->GetRotation(), worldRotation, 1e-3f);
        EXPECT_EQ(spoon->archiveData->dirX, 1);
        EXPECT_EQ(c.hand->takeItem.Get(), nullptr);
        EXPECT_EQ(c.hand->state, Hand::State::Default);
    }
}

// An unknown holdFlip or holdType has to be refused on every way in: offered to the zone, attached
// as when restoring, or merely brought near the hand.
TEST_F(CharacterAttachTest, AnItemWithHoldFlagsOfNoKnownKindIsNotHeld) {
    for (const char* id : {"oddflip", "oddgrip"}) {
        SCOPED_TRACE(id);
        BaseItem* item = ItemOfKind(id);
        EXPECT_EQ(Offer(Adult(), RIGHT_LOWER_ARM, item), nullptr);
        EXPECT_FALSE(Adult()->AttachItem(item, DepthType::Front, AttachType::RightHandTake, true));
        EXPECT_EQ(item->parentItem.Get(), nullptr);
        Enter(Adult(), RIGHT_LOWER_ARM, item);
        EXPECT_EQ(Adult()->rightHand->targetItem.Get(), nullptr);
        EXPECT_EQ(Adult()->rightHand->state, Hand::State::Default);
    }
}

// Restored with their places: each worn item at its configured point on its part, and at its angle where the part
// gives one (the hand's angle comes with the item's rest angle).
TEST_F(CharacterAttachTest, AWornItemRestsAtItsPointOnItsPart) {
    struct Case {
        const char* item;
        AttachType type;
        const char* part;
        Engine::Vector2 at;
        std::optional<float> angle;
    };
    // Kept in a named string because the row below stores only its c_str(); a temporary would be
    // gone before the loop reads it.
    const std::string legPoint = std::string(LEFT_LOWER_LEG) + "/AttachPoint";
    const Case cases[] = {
        {"hat", AttachType::PutHead, "Body/Head", {0.1f, 0.6f}, 10},
        {"glasses", AttachType::PutFace, "Body/Head", {0.05f, 0.4f}, 5},
        {"badge", AttachType::PutBody, "Body", {0.1f, 1.2f}, 0},
        {"ring", AttachType::PutRightHand, RIGHT_LOWER_ARM, {0.05f, -0.1f}, std::nullopt},
        {"boot", AttachType::PutLeftLeg, legPoint.c_str(), {0.02f, -0.3f}, 15},
    };
    CharacterItem* adult = Adult();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        BaseItem* item = ItemOfKind(c.item);
        // Attached as when restoring, so the item is expected at its point straight away, with no
        // frames run for an ease.
        ASSERT_TRUE(adult->AttachItem(item, DepthType::Front, c.type, true));
        EXPECT_EQ(item->GetTransform()->GetParent(), adult->model->Find(c.part));
        EXPECT_NEAR(item->GetTransform()->GetLocalPosition().x, c.at.x, 1e-5f);
        EXPECT_NEAR(item->GetTransform()->GetLocalPosition().y, c.at.y, 1e-5f);
        // The ring's row has no angle, so for it the position alone is checked.
        if (c.angle) {
            EXPECT_NEAR(item->GetTransform()->GetLocalRotationZ(), *c.angle, 1e-3f);
        }
    }
    // Hanging under the head must not stretch or shrink the hat.
    const Engine::Vector3 hatScale = ItemOfKind("hat")->GetTransform()->GetLocalScale();
    EXPECT_FLOAT_EQ(hatScale.x, 1);
    EXPECT_FLOAT_EQ(hatScale.y, 1);
    BaseItem* cup = ItemOfKind("cup");
    ASSERT_TRUE(adult->AttachItem(cup, DepthType::Front, AttachType::Wear, true));
    EXPECT_EQ(cup->GetTransform()->GetParent(), adult->body->transform.Get());
}

TEST_F(CharacterAttachTest, HairStaysHiddenWhileAnyHatThatHidesItIsOn) {
    CharacterItem* adult = Adult();
    // Taken before any hat goes on, so the last check can tell that hats which hide hair leave no
    // trace in the height.
    const float bare = adult->characterHeight;
    BaseItem* hat = ItemOfKind("hat");
    BaseItem* cap = ItemOfKind("cap");
    ASSERT_NE(Offer(adult, "Body/Head", hat), nullptr);
    // The cap is put on as a face item on purpose: what is worn on the face counts for hiding the
    // hair just as the hat on the head does.
    ASSERT_TRUE(adult->AttachItem(cap, DepthType::Front, AttachType::PutFace, false));
    EXPECT_FALSE(Shown(adult, "Body/Head/FrontHair"));
    EXPECT_FALSE(Shown(adult, "Body/Head/BackHair"));

    adult->ReleaseAttachItem(hat);
    // The hair must look at all that is still worn. Showing it as soon as one hat comes off would
    // fail here, with the cap still on.
    EXPECT_FALSE(Shown(adult, "Body/Head/FrontHair"));
    EXPECT_FALSE(Shown(adult, "Body/Head/BackHair"));
    adult->ReleaseAttachItem(cap);
    EXPECT_TRUE(Shown(adult, "Body/Head/FrontHair"));
    EXPECT_TRUE(Shown(adult, "Body/Head/BackHair"));
    EXPECT_FLOAT_EQ(adult->characterHeight, bare);
}

// The sleeve depends on all the items on that arm together, the turning on each item alone. So the
// glove keeps the sleeve hidden after the ring has gone, while the ring's dirX goes back to 1 at
// once.
TEST_F(CharacterAttachTest, TheSleeveStaysHiddenWhileAnyHandItemThatHidesItIsOnAndTheFlippedOneTurnsBack) {
    CharacterItem* adult = Adult();
    BaseItem* ring = ItemOfKind("ring");
    BaseItem* glove = ItemOfKind("glove");
    const std::string sleeve = std::string(LEFT_LOWER_ARM) + "/Clothing";
    ASSERT_NE(Offer(adult, LEFT_LOWER_ARM, ring), nullptr);
    ASSERT_NE(Offer(adult, LEFT_LOWER_ARM, glove), nullptr);
    EXPECT_FALSE(Shown(adult, sleeve));
    EXPECT_EQ(ring->archiveData->dirX, -1);
    EXPECT_EQ(glove->archiveData->dirX, 1);

    adult->ReleaseAttachItem(ring);
    EXPECT_FALSE(Shown(adult, sleeve));
    EXPECT_EQ(ring->archiveData->dirX, 1);
    adult->ReleaseAttachItem(glove);
    EXPECT_TRUE(Shown(adult, sleeve));

    // On the right hand the ring hides that sleeve and is not turned.
    ASSERT_NE(Offer(adult, RIGHT_LOWER_ARM, ring), nullptr);
    EXPECT_FALSE(Shown(adult, std::string(RIGHT_LOWER_ARM) + "/Clothing"));
    EXPECT_TRUE(Shown(adult, sleeve));
    EXPECT_EQ(ring->archiveData->dirX, 1);
}

// Trouser leg and shoe are decided separately from what remains on the leg. Boot and sock hide
// both; without the boot the trouser leg shows but the sock still hides the shoe; without the sock
// the shoe shows too.
TEST_F(CharacterAttachTest, TheTrouserLegAndTheShoeEachStayHiddenWhileAnItemOnTheLegHidesThem) {
    CharacterItem* adult = Adult();
    const std::string trouser = std::string(LEFT_LOWER_LEG) + "/Clothing";
    const std::string shoe = std::string(LEFT_LOWER_LEG) + "/Shoe";
    BaseItem* boot = ItemOfKind("boot");
    BaseItem* sock = ItemOfKind("sock");
    ASSERT_NE(Offer(adult, LEFT_LOWER_LEG, boot), nullptr);
    ASSERT_NE(Offer(adult, LEFT_LOWER_LEG, sock), nullptr);
    EXPECT_FALSE(Shown(adult, trouser));
    EXPECT_FALSE(Shown(adult, shoe));
    EXPECT_TRUE(Shown(adult, std::string(RIGHT_LOWER_LEG) + "/Shoe"));

    adult->ReleaseAttachItem(boot);
    EXPECT_TRUE(Shown(adult, trouser));
    EXPECT_FALSE(Shown(adult, shoe));
    adult->ReleaseAttachItem(sock);
    EXPECT_TRUE(Shown(adult, shoe));
}

// Goes through the reasons for a hand not to turn to an item, one at a time: it cannot be held,
// another item is already the target, the hand is full, the character sleeps, or the item is what
// the character sits on.
TEST_F(CharacterAttachTest, AHandTurnsToAnItemItCouldHoldUnlessItIsBusyOrTheCharacterSleeps) {
    CharacterItem* adult = Adult();
    Hand& hand = *adult->leftHand;
    BaseItem* spoon = ItemOfKind("spoon");
    // The ring can be worn on a hand but not held, so it makes no target.
    Enter(adult, LEFT_LOWER_ARM, ItemOfKind("ring"));
    EXPECT_EQ(hand.targetItem.Get(), nullptr);
    Enter(adult, LEFT_LOWER_ARM, spoon);
    EXPECT_EQ(hand.targetItem.Get(), spoon);
    // The first target stays. The fork neither replaces the spoon when it arrives nor clears it
    // when it leaves; only the end of the spoon's own contact does that.
    Enter(adult, LEFT_LOWER_ARM, ItemOfKind("fork"));
    EXPECT_EQ(hand.targetItem.Get(), spoon);
    Exit(adult, LEFT_LOWER_ARM, ItemOfKind("fork"));
    EXPECT_EQ(hand.targetItem.Get(), spoon);
    Exit(adult, LEFT_LOWER_ARM, spoon);
    EXPECT_EQ(hand.targetItem.Get(), nullptr);

    ASSERT_TRUE(adult->AttachItem(spoon, DepthType::Front, AttachType::LeftHandTake, true));
    Enter(adult, LEFT_LOWER_ARM, ItemOfKind("fork"));
    EXPECT_EQ(hand.targetItem.Get(), nullptr);
    adult->ChangeFaceAnimation(Face::State::Sleep);
    // The right hand is used because it is empty, which leaves sleep as the one reason to ignore
    // the fork.
    Enter(adult, RIGHT_LOWER_ARM, ItemOfKind("fork"));
    EXPECT_EQ(adult->rightHand->targetItem.Get(), nullptr);
    // Nothing of the character's own parent.
    adult->ChangeFaceAnimation(Face::State::Default);
    BaseItem* seat = ItemOfKind("seat");
    // The character is awake again, the right hand is free and the seat can be held, so what rules
    // it out is that it is the parent.
    ASSERT_TRUE(seat->AttachItem(adult, DepthType::Front, AttachType::Sit, true));
    Enter(adult, RIGHT_LOWER_ARM, seat);
    EXPECT_EQ(adult->rightHand->targetItem.Get(), nullptr);
}

// Only food opens the mouth, and only while awake. Opening it also ends a smile, as the face goes
// from Happy back to Default; a sleeping face keeps both its state and its closed mouth.
TEST_F(CharacterAttachTest, SomethingToEatOpensTheMouthOfACharacterThatIsAwake) {
    CharacterItem* adult = Adult();
    Face& face = *adult->face;
    const std::string mouth = "Body/Head/Face/Mouth";
    Enter(adult, mouth, ItemOfKind("spoon"));
    EXPECT_EQ(face.mouthState, Face::MouthState::Normal);
    adult->ChangeFaceAnimation(Face::State::Happy);
    Enter(adult, mouth, ItemOfKind("apple"));
    EXPECT_EQ(face.mouthState, Face::MouthState::Open);
    EXPECT_EQ(face.state, Face::State::Default);
    Exit(adult, mouth, ItemOfKind("apple"));
    EXPECT_EQ(face.mouthState, Face::MouthState::Normal);

    adult->ChangeFaceAnimation(Face::State::Sleep);
    Enter(adult, mouth, ItemOfKind("apple"));
    EXPECT_EQ(face.mouthState, Face::MouthState::Normal);
    EXPECT_EQ(face.state, Face::State::Sleep);
}

// Seats are gathered under two conditions that are switched on in turn: the character is dragged,
// and it is outside the storage box area. Neither alone is enough.
TEST_F(CharacterAttachTest, TheLegsGatherSeatsOnlyWhileTheCharacterIsDraggedOutsideTheBox) {
    CharacterItem* adult = Adult();
    BaseItem* seat = ItemOfKind("seat");
    Enter(adult, LEFT_LOWER_LEG, seat);
    EXPECT_TRUE(adult->leftLeg->targetList.empty());

    // The flags are set by hand in place of a real drag, so each condition can be tried without
    // the other.
    adult->isDrag = true;
    adult->isInSBArea = true;
    Enter(adult, LEFT_LOWER_LEG, seat);
    EXPECT_TRUE(adult->leftLeg->targetList.empty());
    adult->isInSBArea = false;
    // A seat of no known sit type, and what is no seat, are not candidates.
    Enter(adult, LEFT_LOWER_LEG, ItemOfKind("oddseat"));
    Enter(adult, LEFT_LOWER_LEG, ItemOfKind("cup"));
    EXPECT_TRUE(adult->leftLeg->targetList.empty());
    EXPECT_EQ(adult->leftLeg->state, Leg::State::Default);

    Enter(adult, RIGHT_LOWER_LEG, seat);
    EXPECT_EQ(adult->rightLeg->targetList.size(), 1u);
    EXPECT_TRUE(adult->leftLeg->targetList.empty());
    // One leg's contact readies both legs, while the seat is listed only on the leg that touched
    // it.
    EXPECT_EQ(adult->leftLeg->state, Leg::State::ReadyToSit);
    EXPECT_EQ(adult->rightLeg->state, Leg::State::ReadyToSit);
    // The contact's end counts whether or not the character is still dragged.
    adult->isDrag = false;
    // The last candidate leaving puts both legs back to Default, again from the one leg that had
    // the contact.
    Exit(adult, RIGHT_LOWER_LEG, seat);
    EXPECT_TRUE(adult->rightLeg->targetList.empty());
    EXPECT_EQ(adult->leftLeg->state, Leg::State::Default);
    EXPECT_EQ(adult->rightLeg->state, Leg::State::Default);
}

TEST_F(CharacterAttachTest, ALaidDownCharacterTurnsOnItsSideAndSleepsUntilItIsTakenOff) {
    struct Case {
        AttachType type;
        int angle;
        Face::State face;
    };
    // Lying on the left or right turns the character by 90 or -90 degrees, and both centre types
    // keep it upright in angle but asleep. Sit is the counterexample: attached to the same bed, it
    // neither turns nor sleeps.
    const Case cases[] = {{AttachType::LieLeft, 90, Face::State::Sleep},
                          {AttachType::LieRight, -90, Face::State::Sleep},
                          {AttachType::LieCenter, 0, Face::State::Sleep},
                          {AttachType::LieCenterB, 0, Face::State::Sleep},
                          {AttachType::Sit, 0, Face::State::Default}};
    CharacterItem* adult = Adult();
    BaseItem* bed = ItemOfKind("bed");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(bed->AttachItem(adult, DepthType::Front, c.type, true));
        EXPECT_EQ(adult->CalculateAngle(), c.angle);
        EXPECT_EQ(adult->face->state, c.face);
        // The release has to wake the character and bring the angle back to 0 by itself.
        bed->ReleaseAttachItem(adult);
        EXPECT_EQ(adult->face->state, Face::State::Default);
        EXPECT_EQ(adult->CalculateAngle(), 0);
        // The pose is put back by hand, so the next row starts from Idle and not from the pose of
        // the row before.
        adult->ChangeAnimation(Character::CharacterAnimator::AnimName::Idle);
    }
}

// CanUseBandage is asked about one zone at a time, first on a bare adult and then with bandages
// on. Body and mouth never take one, and neither does the child's upper leg.
TEST_F(CharacterAttachTest, ABandageGoesOnAPartThatHasNoneAndOneServesHeadAndFace) {
    CharacterItem* adult = Adult();
    CharacterItem* kid = Character("kid");
    struct Case {
        CharacterItem* character;
        const char* zone;
        bool before;
        bool after;
    };
    // After: the adult wears a bandage on its left hand and one on its head.
    const Case cases[] = {
        {adult, LEFT_LOWER_ARM, true, false},
        {adult, RIGHT_LOWER_ARM, true, true},
        {adult, LEFT_LOWER_LEG, true, true},
        {adult, RIGHT_LOWER_LEG, true, true},
        {adult, "Body/Head", true, false},
        {adult, "Body/Head/Face", true, false},
        {adult, "Body", false, false},
        {adult, "Body/Head/Face/Mouth", false, false},
        {kid, "Body/LeftLeg/UpperLeg", false, false},
        {kid, "Body/Head", true, true},
    };
    // The order matters: the first pass needs the adult bare, and the items put on in the second
    // stay on.
    for (bool bandaged : {false, true}) {
        if (bandaged) {
            // The glove is no bandage, so the right hand stays open to one although something is
            // worn there. The plaster on the head closes the face zone as well. The child's head
            // stays free, since each character counts its own.
            ASSERT_TRUE(adult->AttachItem(ItemOfKind("bandage"), DepthType::Front, AttachType::PutLeftHand, true));
            ASSERT_TRUE(adult->AttachItem(ItemOfKind("plaster"), DepthType::Front, AttachType::PutHead, true));
            ASSERT_TRUE(adult->AttachItem(ItemOfKind("glove"), DepthType::Front, AttachType::PutRightHand, true));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.zone) + (bandaged ? " bandaged" : ""));
            EXPECT_EQ(c.character->CanUseBandage(Zone(c.character, c.zone)), bandaged ? c.after : c.before);
        }
    }
    // No zone at all is a plain no, so a caller need not check before asking.
    EXPECT_FALSE(adult->CanUseBandage(nullptr));
}

// The child refuses body items but still has room on head, face and hands.
TEST_F(CharacterAttachTest, OnlyAChildHasNoRoomOnItsBody) {
    EXPECT_TRUE(Adult()->CanPutBody());
    EXPECT_FALSE(Character("kid")->CanPutBody());
    EXPECT_TRUE(Character("kid")->CanPutHead(ItemOfKind("hat")));
    EXPECT_TRUE(Character("kid")->CanPutFace());
    EXPECT_TRUE(Character("kid")->CanPutHand());
}

// First compares the depth of a rider with that of a seated character, then checks the shift that
// sends one side of the body behind.
TEST_F(CharacterAttachTest, ARiderIsDrawnAtTheToysDepthAndSidewaysPutsOneSideBehind) {
    CharacterItem* adult = Adult();
    BaseItem* ride = ItemOfKind("ride");
    ASSERT_TRUE(ride->AttachItem(adult, DepthType::Front, AttachType::Sit, true));
    // The z positions are read only after this call, which puts the attached character into the
    // order of its new parent.
    ride->depthSystem->SortBaseNode();
    EXPECT_FLOAT_EQ(adult->GetPosition().z, ride->GetPosition().z);
    // Taken off the toy before it is given to the seat, so the two depths are compared for the
    // same character with one parent at a time.
    ride->ReleaseAttachItem(adult);
    ASSERT_TRUE(ItemOfKind("seat")->AttachItem(adult, DepthType::Front, AttachType::Sit, true));
    ItemOfKind("seat")->depthSystem->SortBaseNode();
    EXPECT_LT(adult->GetPosition().z, ItemOfKind("seat")->GetPosition().z);

    struct Case {
        bool toBack;
        bool isLeft;
        float left;
        float right;
        float backHair;
    };
    // The side sent back moves by 0.0001, hand and leg alike, and the back hair moves by the same
    // amount, from 0.00014 to 0.00024. A greater z is further from the viewer.
    const Case cases[] = {
        {true, true, 0.0001f, 0, 0.00024f}, {true, false, 0, 0.0001f, 0.00024f}, {false, true, 0, 0, 0.00014f}};
    // The rows run on the same adult without a reset between them. The second therefore also
    // checks that the left side returns to 0 when the right goes back, and the last that turning
    // it off restores both.
    for (const Case& c : cases) {
        adult->SetHalfSideToBack(c.toBack, c.isLeft);
        EXPECT_FLOAT_EQ(adult->leftHand->transform->GetLocalPosition().z, c.left);
        EXPECT_FLOAT_EQ(adult->leftLeg->transform->GetLocalPosition().z, c.left);
        EXPECT_FLOAT_EQ(adult->rightHand->transform->GetLocalPosition().z, c.right);
        EXPECT_FLOAT_EQ(adult->rightLeg->transform->GetLocalPosition().z, c.right);
        EXPECT_FLOAT_EQ(adult->backHair->transform->GetLocalPosition().z, c.backHair);
    }
}

}  // namespace
}  // namespace Game::Component
