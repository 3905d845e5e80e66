/*
 * Checks how characters are put together from their node trees: the depth of the nodes, the pieces
 * and measures of adult and child, and the trigger zones on their parts. The depth tables are
 * lists of paths with expected local z values, composed from arm, leg and body tables and compared
 * node by node in ExpectDepths. Most tests use an adult and a kid placed in a scene, while the
 * baby's parts are built straight on an instantiated template.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/LayerConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/base/ItemComponentTrigger.h"
#include "game/items/character/CharacterItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"

namespace Game::Component {
namespace {

using Character::Body;
using Character::CharacterType;
using Character::Face;
using Character::Head;
using Const::ZAxisConst;
using TriggerType = ItemComponentTrigger::Type;

// A node of the tree and its local z in inside gaps; none where the template's z stays.
struct Depth {
    // Counted from the node that is handed to ExpectDepths, so the same piece has another path
    // under another root.
    std::string path;
    // Zero and none differ: zero expects the node to be put at z 0, none expects it to be left at
    // TEMPLATE_Z.
    std::optional<int> units;
};

// The values are local, so they add up along the path as long as the parents are not scaled in z.
// Counted from the arm, the upper arm is at -1 and its clothing at -3, the lower arm at -2 and its
// clothing at -4.
std::vector<Depth> ArmDepths(const std::string& arm) {
    const std::string upper = arm + "/UpperArm";
    return {{arm, {}},
            {upper, -1},
            {upper + "/Clothing", -2},
            {upper + "/LowerArm", -1},
            {upper + "/LowerArm/Clothing", -2},
            {upper + "/LowerArm/TakePoint", {}}};
}

// A child's leg ends after the upper part. For an adult the lower leg hangs below the upper one,
// at -8 + 3 = -5 from the leg, with the shoe at -6 and the clothing at -7, so the clothing lies
// over the shoe.
std::vector<Depth> LegDepths(const std::string& leg, bool adult) {
    std::vector<Depth> depths = {{leg, {}}, {leg + "/UpperLeg", -8}, {leg + "/UpperLeg/Clothing", -1}};
    if (!adult) return depths;
    for (Depth depth : std::vector<Depth>{
             {"/UpperLeg/LowerLeg", 3}, {"/UpperLeg/LowerLeg/Clothing", -2}, {"/UpperLeg/LowerLeg/Shoe", -1}}) {
        // The list holds endings of paths, and the leg's own path is put in front so that both
        // sides can share it.
        depths.push_back({leg + depth.path, depth.units});
    }
    return depths;
}

// Large positive values bring a back piece behind the body although its parent is in front.
// Tops/Back ends at -13 + 20 = 7 and Pants/Back at -11 + 18 = 7, both behind the body sprite at
// -10, and BackHair ends at -12 + 14 = 2.
std::vector<Depth> CharacterDepths(bool adult) {
    std::vector<Depth> depths = {{"Body", {}},
                                 {"Body/Sprite", -10},
                                 {"Body/Tops", -13},
                                 {"Body/Tops/Back", 20},
                                 {"Body/Head", -12},
                                 {"Body/Head/Face", -1},
                                 {"Body/Head/Face/Brow", -1},
                                 {"Body/Head/Face/Eye", -1},
                                 {"Body/Head/Face/Nose", -1},
                                 {"Body/Head/Face/Mouth", -1},
                                 {"Body/Head/Face/Feature", 0},
                                 {"Body/Head/FrontHair", -4},
                                 {"Body/Head/BackHair", 14}};
    // These nodes are expected for an adult alone; asking for them on a child would fail at the
    // lookup.
    if (adult) {
        depths.push_back({"Body/Tops/Icon", -1});
        depths.push_back({"Body/Pants", -11});
        depths.push_back({"Body/Pants/Back", 18});
    }
    for (const char* arm : {"Body/LeftHand", "Body/RightHand"}) {
        for (const Depth& depth : ArmDepths(arm)) depths.push_back(depth);
    }
    for (const char* leg : {"Body/LeftLeg", "Body/RightLeg"}) {
        for (const Depth& depth : LegDepths(leg, adult)) depths.push_back(depth);
    }
    return depths;
}

void ExpectDepths(Engine::Transform* root, const std::vector<Depth>& depths) {
    for (const Depth& depth : depths) {
        SCOPED_TRACE(depth.path);
        Engine::Transform* node = root->Find(depth.path);
        // A missing node ends the comparison, so the nodes listed after it are not looked at. The
        // caller carries on with its next step.
        ASSERT_NE(node, nullptr);
        // Two gaps to the front are written as -2 and become -2 * ITEM_INSIDE_GAP, so the tables
        // stay valid if the gap changes.
        const float expected = depth.units ? static_cast<float>(*depth.units) * ZAxisConst::ITEM_INSIDE_GAP
                                           : TestSupport::CharacterTestWorld::TEMPLATE_Z;
        EXPECT_FLOAT_EQ(node->GetLocalPosition().z, expected);
    }
}

class CharacterPartsTest : public TestSupport::CharacterTestWorld {
protected:
    void SetUp() override { BuildCharacters({Placement("adult", 4, 1), Placement("kid", 8, 1)}); }
};

TEST_F(CharacterPartsTest, ScriptTypeOneMakesACharacter) {
    for (const char* id : {"adult", "kid"}) {
        SCOPED_TRACE(id);
        EXPECT_NE(dynamic_cast<CharacterItem*>(ItemOfKind(id)), nullptr);
    }
    EXPECT_EQ(dynamic_cast<CharacterItem*>(ItemOfKind("chair")), nullptr);
}

TEST_F(CharacterPartsTest, EveryNodeOfTheTreeSitsAtItsDepth) {
    struct Case {
        const char* kind;
        bool adult;
    };
    for (const Case& c : {Case{"adult", true}, Case{"kid", false}}) {
        SCOPED_TRACE(c.kind);
        CharacterItem* character = Character(c.kind);
        ASSERT_NE(character, nullptr);
        // The paths begin with "Body", so they are searched from the model node above it.
        ExpectDepths(character->model.Get(), CharacterDepths(c.adult));
    }
}

TEST_F(CharacterPartsTest, TheKindsReadTheirOwnPieces) {
    // One row for each kind with the values that tell them apart; what both share is checked with
    // plain constants further down.
    struct Case {
        const char* kind;
        CharacterType type;
        const char* prefix;
        float sitY;
        float height;
        float restAngle;
        // Names of the nodes on which things are fastened. An adult uses the limb or head node
        // itself, while a child has a separate AttachPoint on its head and hands.
        const char* headAttach;
        const char* handAttach;
        const char* legAttach;
    };
    const Case cases[] = {
        {"adult", CharacterType::Adult, "", 0.86f, 2.9f, 30, "Head", "LowerArm", "LowerLeg"},
        {"kid", CharacterType::Child, "child_", 0.36f, 1.86f, 45, "AttachPoint", "AttachPoint", "UpperLeg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CharacterItem* character = Character(c.kind);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->type, c.type);
        EXPECT_EQ(character->resPrefix, c.prefix);
        EXPECT_FLOAT_EQ(character->sitY, c.sitY);
        EXPECT_FLOAT_EQ(character->originalCharacterHeight, c.height);
        EXPECT_EQ(character->head->attachPoint->GetGameObject()->GetName(), c.headAttach);
        EXPECT_EQ(character->leftHand->GetAttachPoint()->GetGameObject()->GetName(), c.handAttach);
        EXPECT_EQ(character->rightLeg->GetAttachPoint()->GetGameObject()->GetName(), c.legAttach);
        // The leg's trigger and its attach point share a node, which is the upper leg for a child
        // because it has no lower one.
        EXPECT_EQ(character->rightLeg->legTrigger->GetGameObject()->GetName(), c.legAttach);
        // Pants, the icon on the tops and the lower legs are left empty for a child, so code that
        // uses them has to check first.
        EXPECT_EQ(bool(character->body->pants), c.type == CharacterType::Adult);
        EXPECT_EQ(bool(character->body->topsIcon), c.type == CharacterType::Adult);
        EXPECT_EQ(bool(character->leftLeg->lowerLeg), c.type == CharacterType::Adult);
        // No frame has run a push yet, so this is the angle at which the arm rests and to which
        // swings return.
        EXPECT_FLOAT_EQ(character->leftHand->upperArm->GetLocalRotationZ(), c.restAngle);
        EXPECT_FLOAT_EQ(character->rightHand->takePoint->GetLocalRotationZ(), 110);
        EXPECT_FLOAT_EQ(character->headStartY, HEAD_Y);
        // The front hair hangs below the head node, so its start height is the sum of both heights
        // and counts from the head's parent.
        EXPECT_FLOAT_EQ(character->hairStartY, HEAD_Y + FRONT_HAIR_Y);
    }
}

TEST_F(CharacterPartsTest, TriggerZonesSitOnTheirParts) {
    struct Zone {
        const char* path;
        TriggerType type;
    };
    // The zones of the limbs sit on the last segment, the lower arm or lower leg, and not on the
    // node that carries the limb's name.
    const Zone adultZones[] = {{"Body/LeftHand/UpperArm/LowerArm", TriggerType::LeftHand},
                               {"Body/RightHand/UpperArm/LowerArm", TriggerType::RightHand},
                               {"Body/LeftLeg/UpperLeg/LowerLeg", TriggerType::LeftLeg},
                               {"Body/RightLeg/UpperLeg/LowerLeg", TriggerType::RightLeg},
                               {"Body/Head", TriggerType::Head},
                               {"Body/Head/Face", TriggerType::Face},
                               {"Body/Head/Face/Mouth", TriggerType::Mouth},
                               {"Body", TriggerType::Body}};
    CharacterItem* adult = Character("adult");
    for (const Zone& zone : adultZones) {
        SCOPED_TRACE(zone.path);
        Engine::GameObject* node = adult->model->Find(zone.path)->GetGameObject();
        auto* trigger = node->GetComponent<ItemComponentTrigger>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->type, zone.type);
        // The owner leads from a touched zone back to the whole character.
        EXPECT_EQ(trigger->owner.Get(), adult);
        EXPECT_EQ(node->GetLayer(), Const::LayerConst::ITEM_COMPONENT);
    }
    // A child's legs are one piece.
    CharacterItem* kid = Character("kid");
    auto* legZone = kid->model->Find("Body/LeftLeg/UpperLeg")->GetGameObject()->GetComponent<ItemComponentTrigger>();
    ASSERT_NE(legZone, nullptr);
    EXPECT_EQ(legZone->type, TriggerType::LeftLeg);
}

TEST_F(CharacterPartsTest, TheColliderSwitchReachesEveryZone) {
    CharacterItem* adult = Character("adult");
    const char* zones[] = {"Body",
                           "Body/Head",
                           "Body/Head/Face",
                           "Body/Head/Face/Mouth",
                           "Body/LeftHand/UpperArm/LowerArm",
                           "Body/RightHand/UpperArm/LowerArm",
                           "Body/LeftLeg/UpperLeg/LowerLeg",
                           "Body/RightLeg/UpperLeg/LowerLeg"};
    // Switching off comes first, so that the second pass has to turn the zones on again and cannot
    // pass on their starting state.
    for (bool enabled : {false, true}) {
        adult->SetColliderEnabled(enabled);
        // The character's own collider follows the same switch as the zones on its parts.
        EXPECT_EQ(adult->coll->IsEnabled(), enabled);
        for (const char* zone : zones) {
            SCOPED_TRACE(zone);
            EXPECT_EQ(adult->model->Find(zone)->GetGameObject()->GetComponent<Engine::BoxCollider2D>()->IsEnabled(),
                      enabled);
        }
    }
}

TEST_F(CharacterPartsTest, ABabyTreeTakesTheBabyDepths) {
    // No item is made here: body, head and face are built directly on the nodes, which tests them
    // apart from a scene.
    Engine::Template source("baby.prefab", BabyTree(), {});
    Engine::GameObject* root = Engine::Instantiate(source);
    ASSERT_NE(root, nullptr);
    // The root is the body itself, so the paths below lack the "Body/" that the adult and child
    // tables have.
    Engine::Transform* bodyNode = root->GetTransform();
    // The baby's depths for sprite, tops and head are passed in by the caller, here 0, -1 and -2.
    // The face takes no such argument and sets its own.
    Body body(bodyNode, CharacterType::Baby, {.sprite = 0, .tops = -1});
    Head head(bodyNode->Find("Head"), CharacterType::Baby, -2);
    Face face(bodyNode->Find("Head/Face"), CharacterType::Baby);
    const std::vector<Depth> depths = {{"Sprite", 0},           {"Tops", -1},           {"Head", -2},
                                       {"Head/Face", -1},       {"Head/Face/Brow", -1}, {"Head/Face/Mouth", -1},
                                       {"Head/Face/Feature", 0}};
    ExpectDepths(bodyNode, depths);
    EXPECT_TRUE(body.topsSprite);
    // Pieces that a baby does not have stay empty instead of failing the construction.
    EXPECT_FALSE(body.topsBack);
    EXPECT_FALSE(body.pants);
    EXPECT_EQ(head.attachPoint->GetGameObject()->GetName(), "AttachPoint");
    EXPECT_TRUE(face.mouthSprite);
}

}  // namespace
}  // namespace Game::Component
