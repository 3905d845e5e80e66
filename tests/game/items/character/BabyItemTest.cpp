/*
 * Runs the baby character through a real scene: its parts and zones, where it comes to rest when
 * let go, how it reacts to touch, and what it writes to its record. The fixture lays out the baby,
 * seats and beds once per test, and NewBaby adds further babies whose record a test can change
 * first. Drop tests fill the baby's contact lists by hand and call CheckColls, while the carrying
 * and touching tests go through finger input. Both then run frames so that eases, falls and timers
 * can finish before the result is read. Blinking is put off wherever the face is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/items/character/BabyItem.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/items/character/BabyTestWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;
using TriggerType = ItemComponentTrigger::Type;
using Json = nlohmann::ordered_json;

// A frame length in seconds. It is exact in binary, so eight of them add up to two seconds with no
// rounding error.
constexpr float QUARTER = 0.25f;
// Written to blinkTime so that no blink falls inside a test; a blink is a face state of its own
// and would upset the comparisons of FaceState.
constexpr float NO_BLINK = 1000;

class BabyItemTest : public TestSupport::BabyTestWorld {
protected:
    // Items stand at least three units apart while the bed areas are two wide, so no bed's area
    // reaches its neighbour. "sleepy" is nested in the cot's placement and so starts the scene
    // attached to it. "highcot" hangs at height 5, above the height of 3 from which the tests drop
    // their babies.
    void SetUp() override {
        // The baby and its cot in view, the rest further on.
        BuildBabyScene(
            {Placement("baby", 5, FLOOR_TOP), Placement("cot", 9, FLOOR_TOP, Placement("sleepy,ahead,19", 9, 0.4f)),
             Placement("perch", 13, FLOOR_TOP), Placement("stool", 16, FLOOR_TOP), Placement("bench", 19, FLOOR_TOP),
             Placement("table", 22, FLOOR_TOP), Placement("flatcot", 25, FLOOR_TOP), Placement("highcot", 28, 5),
             Placement("bed", 31, FLOOR_TOP), Placement("pouf", 34, FLOOR_TOP)});
    }

    // Adds another baby through the character path, with change editing the record it is built
    // from. The result is null if the scene gives back something that is not a BabyItem, so
    // callers assert on it before use.
    BabyItem* NewBaby(float x, float y, const std::function<void(Main::Model::ItemArchiveData&)>& change = {}) {
        auto* baby = dynamic_cast<BabyItem*>(AddCharacter("baby", x, y, change));
        if (baby) baby->blinkTime = NO_BLINK;
        return baby;
    }

    // An unlisted type becomes "other" instead of being left out, so an unexpected zone shows up
    // as a difference in the list that Zones returns.
    static std::string ZoneName(TriggerType type) {
        switch (type) {
            case TriggerType::Head:
                return "Head";
            case TriggerType::Face:
                return "Face";
            case TriggerType::Mouth:
                return "Mouth";
            case TriggerType::Body:
                return "Body";
            default:
                return "other";
        }
    }

    // The zones under the model, each with the node it is on, in the tree's order.
    static std::vector<std::string> Zones(const BaseItem* item) {
        std::vector<std::string> zones;
        // Held in a std::function because the lambda calls itself. A node's own zones are added
        // before those of its children, which gives parents first: Body, Head, Face, Mouth.
        const std::function<void(Engine::Transform*)> walk = [&](Engine::Transform* node) {
            for (auto* zone : node->GetGameObject()->GetComponents<ItemComponentTrigger>()) {
                zones.push_back(node->GetGameObject()->GetName() + " " + ZoneName(zone->type));
            }
            for (Engine::Transform* child : node->Children()) walk(child);
        };
        walk(item->model.Get());
        return zones;
    }
};

// Checks the built baby against its kind: which parts exist and which stay null, the sprites
// picked by the "baby_" prefix and the ids, and the drawing order of the parts.
TEST_F(BabyItemTest, TheBabyHasOnlyABodyAHeadAndAFaceWithTheirZonesAndTheBabysRows) {
    BabyItem* baby = Baby();
    ASSERT_NE(baby, nullptr);
    EXPECT_EQ(baby->GetCharacterType(), CharacterItem::Type::Baby);
    EXPECT_EQ(baby->resPrefix, "baby_");
    EXPECT_EQ(baby->sitY, 0);
    EXPECT_EQ(baby->characterHeight, 0);
    EXPECT_EQ(baby->originalCharacterHeight, 0);
    ASSERT_TRUE(baby->body && baby->head && baby->face);
    EXPECT_FALSE(baby->leftHand || baby->rightHand || baby->leftLeg || baby->rightLeg);
    EXPECT_FALSE(baby->frontHair || baby->backHair || baby->animator);
    // The whole list is compared, so an extra zone, a missing one or one on the wrong node fails.
    // The inner parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(Zones(baby), (std::vector<std::string>{"Body Body", "Head Head", "Face Face", "Mouth Mouth"}));
    EXPECT_EQ(SpriteName(baby->body->topsSprite.Get()), "baby_tops1");
    EXPECT_EQ(SpriteName(RendererAt(baby, "Body/Head")), "baby_head1_s");
    EXPECT_EQ(SpriteName(baby->face->eyeSprite.Get()), "baby_eye1_s");
    // The model draws the body; the record only colours it.
    EXPECT_EQ(SpriteName(baby->body->spriteRenderer.Get()), "");
    EXPECT_EQ(baby->body->spriteRenderer->GetColor(), BODY_COLOR.ToColor());
    EXPECT_FLOAT_EQ(baby->body->spriteTrans->GetLocalPosition().z, 0);
    // A smaller z is nearer the viewer: the tops lie one step of 0.00001 before the body and the
    // head two steps, so clothes cover the body and the head covers the clothes.
    EXPECT_FLOAT_EQ(baby->body->tops->GetLocalPosition().z, -0.00001f);
    EXPECT_FLOAT_EQ(baby->head->transform->GetLocalPosition().z, -0.00002f);
    baby->InitTops(2);
    EXPECT_EQ(SpriteName(baby->body->topsSprite.Get()), "baby_tops2");
}

// The record names two places, x 6 on the floor and map place (9, 3). The baby has to stand at the
// first, and asking it to work out its height again must leave that at 0.
TEST_F(BabyItemTest, ABabyStaysWhereItsBaseRecordPutsItWhateverItsMapPlaceSays) {
    BabyItem* baby = NewBaby(6, FLOOR_TOP, [](auto& record) {
        record.mapX = 9;
        record.mapY = 3;
    });
    ASSERT_NE(baby, nullptr);
    EXPECT_FLOAT_EQ(baby->GetPosition().x, 6);
    EXPECT_FLOAT_EQ(baby->GetPosition().y, FLOOR_TOP);
    baby->CalculateHeight();
    EXPECT_EQ(baby->characterHeight, 0);
}

// One release: touched goes into itemColls and beds into platformColls, both in the order given. A
// null landsOn means that nothing takes the baby and it ends on the floor with no parent.
struct DropCase {
    const char* name;
    std::vector<const char*> touched;
    std::vector<const char*> beds;
    const char* landsOn;
    AttachType attachType;
    int angle;
    const char* face;
};

// The cases fix the order of choice: touched seats come first, then baby beds, then the fall.
// Within one list the first item that accepts wins, so {"table", "perch"} ends on the perch
// because the table is no seat.
TEST_F(BabyItemTest, AReleasedBabySitsOnWhatItTouchesThenLiesInABabyBedThenFalls) {
    const DropCase cases[] = {
        {"a seat on its point", {"perch"}, {}, "perch", AttachType::Sit, 0, "default"},
        {"a seat that eases it to its point", {"stool"}, {}, "stool", AttachType::Sit, 0, "default"},
        {"a seat with a surface", {"bench"}, {}, "bench", AttachType::Sit, 0, "default"},
        {"the first touched item that takes it", {"table", "perch"}, {}, "perch", AttachType::Sit, 0, "default"},
        {"a seat before a bed", {"bench"}, {"cot"}, "bench", AttachType::Sit, 0, "default"},
        {"a baby bed", {"table"}, {"cot"}, "cot", AttachType::LieLeftPlace, 90, "sleep"},
        {"not a baby bed of no lie type", {}, {"flatcot", "cot"}, "cot", AttachType::LieLeftPlace, 90, "sleep"},
        {"not a baby bed that refuses it", {}, {"highcot"}, nullptr, AttachType::None, 0, "default"},
        {"never a grown-up's bed", {}, {"bed"}, nullptr, AttachType::None, 0, "default"},
        {"the ground", {"table"}, {}, nullptr, AttachType::None, 0, "default"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The baby starts above the item expected to take it. With none expected it starts at x
        // 37, past the last item at 34, so there is only floor beneath it.
        const float x = c.landsOn ? ItemOfKind(c.landsOn)->GetPosition().x : 37;
        BabyItem* baby = NewBaby(x, 3);
        ASSERT_NE(baby, nullptr);
        // Contacts are entered by hand, so CheckColls sees the listed items in the listed order,
        // whatever the colliders overlap at this spot.
        for (const char* id : c.touched) baby->itemColls.push_back(ModelContact(ItemOfKind(id)));
        for (const char* id : c.beds) baby->platformColls.push_back(AreaContact(ItemOfKind(id)));
        baby->CheckColls();
        // Time for the ease to a seat or the fall from height 3 to end; the checks below are about
        // the resting state.
        Frames(90);
        BaseItem* parent = c.landsOn ? ItemOfKind(c.landsOn) : nullptr;
        EXPECT_EQ(baby->parentItem.Get(), parent);
        EXPECT_EQ(baby->attachType, c.attachType);
        EXPECT_EQ(baby->CalculateAngle(), c.angle);
        EXPECT_EQ(FaceState(baby), c.face);
        if (!parent) {
            EXPECT_NEAR(baby->GetPosition().y, FLOOR_TOP, 1e-4f);
        }
        // The baby goes before the next case, since several cases use the same perch, bench or
        // cot.
        GetScene()->RemoveItem(baby, true);
        Frames(1);
    }
}

TEST_F(BabyItemTest, ASeatedBabyRestsOnTheSeatsPointOrSurface) {
    struct Case {
        const char* seat;
        float restY;
    };
    // A surface seat adds 0.05 because the surface box is 0.1 thick and centred on
    // BENCH_SURFACE_Y: its top is at 0.3 + 0.05 = 0.35 above the floor.
    const Case cases[] = {{"perch", SIT_POINT_Y},
                          {"stool", SIT_POINT_Y},
                          {"bench", BENCH_SURFACE_Y + 0.05f},
                          {"pouf", BENCH_SURFACE_Y + 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        BaseItem* seat = ItemOfKind(c.seat);
        // The start 0.2 off the seat's middle tells the two kinds of seat apart: a point pulls the
        // baby to the middle, a surface leaves it at its own x.
        BabyItem* baby = NewBaby(seat->GetPosition().x + 0.2f, 3);
        baby->itemColls.push_back(ModelContact(seat));
        baby->CheckColls();
        Frames(90);
        const Engine::Vector3 rest = baby->GetPosition();
        // Exact comparison of floats is fine here, as restY is either a copy of this very constant
        // or the different value 0.35.
        const bool onPoint = c.restY == SIT_POINT_Y;
        EXPECT_NEAR(rest.x, seat->GetPosition().x + (onPoint ? 0 : 0.2f), 1e-4f);
        EXPECT_NEAR(rest.y, FLOOR_TOP + c.restY, 1e-4f);
        GetScene()->RemoveItem(baby, true);
        Frames(1);
    }
    // The stool's sitter is saved at its point from the start of its ease there.
    BaseItem* stool = ItemOfKind("stool");
    BabyItem* baby = NewBaby(stool->GetPosition().x + 0.5f, 3);
    baby->itemColls.push_back(ModelContact(stool));
    baby->CheckColls();
    // No frame has run since CheckColls, so these are the saved coordinates of the goal, 0.5 away
    // from where the baby was let go.
    EXPECT_NEAR(baby->archiveData->x, stool->GetPosition().x, 1e-4f);
    EXPECT_NEAR(baby->archiveData->y, FLOOR_TOP + SIT_POINT_Y, 1e-4f);
}

// The same outcome as the cot case above, but reached through the finger: press, carry, hold
// still, release, with the contacts found by the scene itself.
TEST_F(BabyItemTest, ABabyCarriedIntoItsCotLiesTurnedOnTheMattressAndSleeps) {
    BabyItem* baby = Baby();
    baby->blinkTime = NO_BLINK;
    BaseItem* cot = ItemOfKind("cot");
    const Engine::Vector2 start = baby->model->GetPosition().XY();
    const Engine::Vector2 over = cot->model->GetPosition().XY() + Engine::Vector2{0.3f, 0.6f};
    Press(0, ScreenOf(start));
    ASSERT_TRUE(baby->isDrag);
    constexpr int STEPS = 20;
    // The finger travels in twenty equal parts instead of one jump. The last factor is 20 / 20 =
    // 1, which puts it at the target.
    for (int step = 1; step <= STEPS; ++step) {
        MoveTo(0, ScreenOf(start + (over - start) * (static_cast<float>(step) / STEPS)));
    }
    Frames(30);
    Release(0, ScreenOf(over));
    Frames(120);
    EXPECT_EQ(baby->parentItem.Get(), cot);
    EXPECT_EQ(baby->attachType, AttachType::LieLeftPlace);
    EXPECT_EQ(FaceState(baby), "sleep");
    EXPECT_EQ(SpriteName(baby->face->eyeSprite.Get()), "baby_eyeClose_s");
    EXPECT_NEAR(baby->GetTransform()->GetLocalRotationZ(), 90, 0.5f);
    // The mattress box is centred at 0.2 and 0.1 thick, so the baby rests 0.25 above the floor.
    EXPECT_NEAR(baby->GetPosition().y, FLOOR_TOP + MATTRESS_Y + 0.05f, 1e-3f);
}

TEST_F(BabyItemTest, ATouchedBabySmilesForTwoSeconds) {
    BabyItem* baby = Baby();
    baby->blinkTime = NO_BLINK;
    Press(0, ScreenOf(baby), QUARTER);
    EXPECT_EQ(FaceState(baby), "happy");
    EXPECT_EQ(SpriteName(baby->face->eyeSprite.Get()), "baby_eyeHappy_s");
    Release(0, ScreenOf(baby), QUARTER);
    // The press and the release each took a quarter second, so these five frames bring the time to
    // 1.75 s and the smile is still on. The single frame after them makes it 2 s and ends it.
    Frames(5, QUARTER);
    EXPECT_EQ(FaceState(baby), "happy");
    Frames(1, QUARTER);
    EXPECT_EQ(FaceState(baby), "default");
    EXPECT_EQ(SpriteName(baby->face->eyeSprite.Get()), "baby_eye1_s");
}

// Touched, a baby that can be dragged is taken out of its cot, wakes and smiles; one that cannot keeps sleeping.
TEST_F(BabyItemTest, ATouchedBabyInItsCotWakesAndSmilesOnlyWhenItCanBeTakenOut) {
    BaseItem* cot = ItemOfKind("cot");
    BabyItem* baby = Baby();
    // The baby is laid beside "sleepy" in the same cot, so the two differ in canDrag and not in
    // where or how they lie.
    ASSERT_TRUE(cot->AttachItem(baby, DepthType::Ahead, AttachType::LieLeftPlace, true));
    BabyItem* sleepy = Baby("sleepy");
    ASSERT_NE(sleepy, nullptr);
    ASSERT_EQ(sleepy->parentItem.Get(), cot);
    EXPECT_EQ(sleepy->attachType, AttachType::LieLeftPlace);
    EXPECT_EQ(sleepy->GetTransform()->GetLocalRotationZ(), 90);
    for (BabyItem* lying : {baby, sleepy}) {
        SCOPED_TRACE(lying->itemData().id);
        lying->blinkTime = NO_BLINK;
        ASSERT_EQ(FaceState(lying), "sleep");
        Press(0, ScreenOf(lying));
        // The expectation follows CanDrag instead of the baby's name: a baby that may be taken
        // loses its parent and smiles, the other keeps both its cot and its sleeping face.
        const bool taken = lying->CanDrag();
        EXPECT_EQ(FaceState(lying), taken ? "happy" : "sleep");
        EXPECT_EQ(lying->parentItem.Get(), taken ? nullptr : cot);
        // Ends the touch so that the next pass can press with the same finger.
        Cancel(0);
        Frames(90);
    }
}

// Keys a grown-up writes and a baby has no part or place for.
const std::vector<const char*> NOT_A_BABYS_KEYS = {"14", "17", "18", "19", "24", "25", "26", "64", "65"};

// Packs a baby, checks the keys, builds a second baby from the packed data and packs that again.
// Nothing is lost on the way if both packings are equal.
TEST_F(BabyItemTest, TheBabysRecordHasOnlyTheBabysKeysAndComesBackWhole) {
    BabyItem* baby = NewBaby(7, FLOOR_TOP, [](auto& record) {
        // The ids and colour parts all differ from one another, so two fields saved under each
        // other's keys cannot pass unnoticed.
        record.headId = 3;
        record.topsId = 2;
        record.bodyId = 4;
        record.browId = 5;
        record.eyeId = 6;
        record.noseId = 7;
        record.mouthId = 8;
        record.featureId = 9;
        record.bodyColor = {11, 12, 13, 255};
        record.color = {21, 22, 23, 255};
        record.intParam1 = 1;
        record.mapX = 2;
        record.mapY = 3;
    });
    ASSERT_NE(baby, nullptr);
    // The illness is carried by intParam1, which is saved under "59"; the rebuilt baby has to be
    // ill again.
    EXPECT_TRUE(baby->isIll);
    Json saved = Json::object();
    baby->PackData(saved);
    const std::pair<const char*, int> numbers[] = {{"13", 3},  {"16", 2}, {"15", 4},  {"20", 5},  {"21", 6},
                                                   {"22", 7},  {"23", 8}, {"55", 9},  {"27", 11}, {"28", 12},
                                                   {"29", 13}, {"59", 1}, {"30", 21}, {"31", 22}, {"32", 23}};
    for (const auto& [key, value] : numbers) EXPECT_EQ(saved[key], value) << key;
    // Uses contains because operator[] on a missing key would add it with a null value, and saved
    // is still needed unchanged for unpacking and for the last comparison.
    for (const char* key : NOT_A_BABYS_KEYS) EXPECT_FALSE(saved.contains(key)) << key;
    // Positions are saved as text with five decimals, not as numbers.
    EXPECT_EQ(saved["2"], "7.00000");

    const auto* kind = Main::Model::SceneModel::Instance()->GetItemData("baby");
    // The first baby is gone before its copy is made; the pointer must not be used from here on.
    GetScene()->RemoveItem(baby, true);
    Frames(1);
    auto* back = dynamic_cast<BabyItem*>(GetScene()->InitItem(BaseItem::UnpackData(saved, kind), false, false));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isIll);
    EXPECT_EQ(back->headColor, (Color32{21, 22, 23, 255}));
    Json again = Json::object();
    back->PackData(again);
    // Comparing two ordered_json objects takes in the order of their keys as well as the values.
    EXPECT_EQ(again, saved);
}

}  // namespace
}  // namespace Game::Component
