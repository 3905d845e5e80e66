/*
 * Checks how garments look and behave: the folded and unfolded looks, collider shapes, drawn
 * pieces, dressing, carrying other items and the saved record. The fixture adds its own kinds to
 * those of GarmentTestWorld and builds one scene with an adult, a kid, a hook and garments at
 * fixed places. Some tests work through a finger with Carry and LetGo, which run frames before a
 * result can be read; others set a state or hand over a zone contact directly, so that a single
 * rule is tested. The parameterized suites keep their expectations in tables, whose name or kind
 * field becomes the test's name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/ItemTypeConst.h"
#include "tests/game/items/character/GarmentTestWorld.h"

namespace Game::Component {
namespace {

using Engine::LogCapture;
using Engine::Vector2;
using Json = nlohmann::ordered_json;
using State = GarmentItem::State;
using ZoneType = ItemComponentTrigger::Type;

// Tolerance for a landing height, which the item reaches by falling and need not hit exactly.
constexpr float NEAR = 1e-3f;
constexpr int FINGER = 0;
// Frames for a dragged garment to catch up with the finger.
constexpr int FOLLOW_FRAMES = 40;

// The constructor runs before SetUp, so the kinds are registered by the time the scene is built. A
// kind added after that point would come too late for the placements.
class GarmentItemTest : public TestSupport::GarmentTestWorld {
protected:
    GarmentItemTest() {
        // The three kinds share tops number 1 and differ in their parameters alone, so a
        // difference between the pieces they draw can only come from the parameters.
        for (const auto& [id, parameters] : std::vector<std::pair<std::string, std::string>>{
                 {"tops101", "0,0,1,0,1"}, {"tops111", "1,1,1,1,1"}, {"topsthree", "1,0,1"}}) {
            // These kinds come from AddKind and not from AddGarmentKind, so they are given neither
            // canDrag nor the hanging place type here. The tests that use them set the state
            // directly instead of dragging.
            ItemData& kind = AddKind(id, 14, "tops", 0.4f);
            kind.type = Const::ItemTypeConst::TOPS;
            kind.topsId = 1;
            kind.scriptParams = parameters;
        }
        ItemData& pants = AddKind("pants0101", 14, "pants", 0.4f);
        pants.type = Const::ItemTypeConst::PANTS;
        pants.pantsId = 1;
        pants.scriptParams = "0,0,0,1,0";
        // The numbers 9 and 7 are chosen because no row exists for them: unfolding such a garment
        // has to leave the template sprites in place.
        AddKind("shoes9", 15, "shoes", 0.4f).shoesId = 9;
        AddKind("outfit7", 60, "outfit", 0.4f).topsId = 7;
        AddKind("pants7", 14, "pants", 0.4f).pantsId = 7;
        Kind("pants7").type = Const::ItemTypeConst::PANTS;
    }

    void SetUp() override {
        // The characters and the hook stand 4 units apart and the garments from x 16 on at least 1
        // unit. x 20 stays free between the shoes at 19 and the stack at 22, and tests put their
        // own records there.
        BuildGarments({Placement("adult", 4, STAND_Y), Placement("kid", 8, STAND_Y), Placement("hook", 12, 3),
                       Placement("tops1", 16, FLOOR_TOP), Placement("pants1", 17, FLOOR_TOP),
                       Placement("outfit1", 18, FLOOR_TOP), Placement("shoes1", 19, FLOOR_TOP),
                       Placement("stack", 22, FLOOR_TOP)});
    }

    CharacterItem* Adult() const { return Character("adult"); }

    // The state of a clothing garment of either kind; its icon and body must show it.
    static State LookOf(BaseItem* garment) {
        // The two checks are not fatal: a wrong icon or body is reported, and the state is still
        // returned for the caller to compare. Exactly one of the two nodes may be active in either
        // state.
        const GarmentItem& look = Look(garment);
        EXPECT_EQ(look.icon->GetGameObject()->IsActiveSelf(), look.state == State::Fold);
        EXPECT_EQ(look.body->GetGameObject()->IsActiveSelf(), look.state == State::Unfold);
        return look.state;
    }

    // The cast is to a reference, so an item that is no GarmentItem throws std::bad_cast instead
    // of yielding null.
    static const GarmentItem& Look(BaseItem* garment) { return dynamic_cast<const GarmentItem&>(*garment); }

    // Each class gets its own cast and its own SetState call. For an item of neither class, such
    // as shoes, both casts give null and nothing happens, so PiecesTest has to call InitBody on
    // shoes itself.
    static void SetState(BaseItem* garment, State state) {
        if (auto* clothing = dynamic_cast<ClothingItem*>(garment)) clothing->SetState(state);
        if (auto* outfit = dynamic_cast<ChildClothingItem*>(garment)) outfit->SetState(state);
    }

    static std::string PieceSprite(BaseItem* garment, const std::string& path) {
        return SpriteName(PieceAt(garment, path));
    }

    // The garment taken by a finger, carried so that its origin is at the point, and held there.
    void Carry(BaseItem* garment, Vector2 to) {
        Press(FINGER, ScreenOf(garment));
        // The model may sit away from the garment's origin, and the finger holds the model. Adding
        // this offset to the target puts the origin on the point: with a model 0.2 above the
        // origin, a target height of 2 sends the finger to 2.2.
        const Vector2 grip = garment->model->GetPosition().XY() - garment->GetPosition().XY();
        MoveTo(FINGER, ScreenOf(to + grip));
        // The finger is still down when the frames are over, so the caller sees the garment as
        // held until LetGo is called.
        Frames(FOLLOW_FRAMES);
    }

    void LetGo(BaseItem* garment) {
        // The finger lifts where the garment is now, so the release adds no further movement.
        // Settle then lets the garment come to rest before the caller reads its state or place.
        Release(FINGER, ScreenOf(garment));
        Settle();
    }
};

enum class Act { PickUp, Drop, Hang, Pack };

struct FoldCase {
    std::string name;
    std::string kind;
    // What happens to the garment, and the state and visibility it is left in.
    Act act;
    State state;
    bool shown;
};

class FoldTest : public GarmentItemTest, public testing::WithParamInterface<FoldCase> {
protected:
    // PickUp returns with the garment still held, while Drop and Hang differ only in the point
    // above which the finger lets go. Height 2 is clear of the floor, so a dropped garment really
    // falls.
    void Do(Act act, BaseItem& garment) {
        switch (act) {
            case Act::PickUp:
                Carry(&garment, {garment.GetPosition().x, 2});
                return;
            case Act::Drop:
                Carry(&garment, {garment.GetPosition().x, 2});
                LetGo(&garment);
                return;
            case Act::Hang:
                // The hook is placed at (12, 3), so the garment's origin is released 0.3 above the
                // hook's.
                Carry(&garment, {12, 3.3f});
                LetGo(&garment);
                return;
            case Act::Pack:
                // No finger takes part in packing: the garment is attached to the shoes directly,
                // and ResetState runs before the test reads the look.
                ItemOfKind("shoes1")->AttachItem(&garment, DepthType::Front, BaseItem::AttachType::Pack, false);
                garment.ResetState();
                return;
        }
    }
};

TEST_P(FoldTest, TheGarmentUnfoldsWhileHeldAndOnAHangerOnly) {
    const FoldCase& c = GetParam();
    BaseItem* garment = ItemOfKind(c.kind);
    // The garment must start folded. Otherwise a case that expects Fold could pass although the
    // action changed nothing back.
    ASSERT_EQ(LookOf(garment), State::Fold);
    Do(c.act, *garment);
    EXPECT_EQ(LookOf(garment), c.state);
    EXPECT_EQ(garment->GetGameObject()->IsActiveSelf(), c.shown);
}

// Packing is where the two classes part: both are folded, but a packed top is hidden while a
// packed outfit stays visible. A hanger keeps either one unfolded after the finger is gone, and a
// plain release folds it again.
INSTANTIATE_TEST_SUITE_P(Looks, FoldTest,
                         testing::Values(FoldCase{"TopPickedUp", "tops1", Act::PickUp, State::Unfold, true},
                                         FoldCase{"TopReleased", "tops1", Act::Drop, State::Fold, true},
                                         FoldCase{"TopOnAHanger", "tops1", Act::Hang, State::Unfold, true},
                                         FoldCase{"TopPacked", "tops1", Act::Pack, State::Fold, false},
                                         FoldCase{"PantsPickedUp", "pants1", Act::PickUp, State::Unfold, true},
                                         FoldCase{"PantsOnAHanger", "pants1", Act::Hang, State::Unfold, true},
                                         FoldCase{"OutfitPickedUp", "outfit1", Act::PickUp, State::Unfold, true},
                                         FoldCase{"OutfitReleased", "outfit1", Act::Drop, State::Fold, true},
                                         FoldCase{"OutfitOnAHanger", "outfit1", Act::Hang, State::Unfold, true},
                                         FoldCase{"OutfitPacked", "outfit1", Act::Pack, State::Fold, true}),
                         [](const testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

struct ShapeCase {
    std::string kind;
    GarmentItem::CollShapes shapes;
};

class ShapeTest : public GarmentItemTest, public testing::WithParamInterface<ShapeCase> {};

// One garment goes through both states, held first and then released, so the second pair of checks
// also shows that the unfolded shape is taken back. The values are compared exactly because they
// should be the class's own constants.
TEST_P(ShapeTest, TheColliderTakesTheShapeOfEachState) {
    const ShapeCase& c = GetParam();
    BaseItem* garment = ItemOfKind(c.kind);
    Carry(garment, {garment->GetPosition().x, 2});
    EXPECT_EQ(garment->coll->GetOffset(), c.shapes.unfold.offset);
    EXPECT_EQ(garment->coll->GetSize(), c.shapes.unfold.size);
    LetGo(garment);
    EXPECT_EQ(garment->coll->GetOffset(), c.shapes.fold.offset);
    EXPECT_EQ(garment->coll->GetSize(), c.shapes.fold.size);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapeTest,
                         testing::Values(ShapeCase{"tops1", ClothingItem::TOPS_SHAPES},
                                         ShapeCase{"pants1", ClothingItem::PANTS_SHAPES},
                                         ShapeCase{"outfit1", ChildClothingItem::SHAPES}),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.kind; });

TEST_F(GarmentItemTest, TheFoldedIconIsTheListsSpriteOfTheNumberStandingOnTheOrigin) {
    auto* tops = dynamic_cast<ClothingItem*>(ItemOfKind("tops1"));
    const auto* icon = tops->icon->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(SpriteName(icon), "1");
    // The list's sprites are 4 pixels high.
    EXPECT_FLOAT_EQ(tops->icon->GetLocalPosition().y, 0.02f);
    EXPECT_EQ(SpriteName(dynamic_cast<ClothingItem*>(ItemOfKind("pants1"))
                             ->icon->GetGameObject()
                             ->GetComponent<Engine::SpriteRenderer>()),
              "1");
    // The icon list of the tops model holds "1", "2" and "54" but no "9". An unknown number clears
    // the sprite, and the icon's height goes back to 0 instead of keeping the 0.02, which is half
    // of 4 pixels at 100 pixels a unit.
    tops->SetFoldSprite(9);
    EXPECT_EQ(SpriteName(icon), "");
    EXPECT_FLOAT_EQ(tops->icon->GetLocalPosition().y, 0);
}

TEST_F(GarmentItemTest, AnUnfoldedGarmentPassesHandsByAndAFoldedOneDoesNot) {
    for (const char* kind : {"tops1", "outfit1"}) {
        SCOPED_TRACE(kind);
        BaseItem* garment = ItemOfKind(kind);
        // The flag is set by hand and no frame runs, so the garment stays where it is and the only
        // contacts are those passed in below.
        garment->isDrag = true;
        const auto hand = ZoneContact(Adult(), ZoneType::LeftHand);
        const auto body = ZoneContact(Adult(), ZoneType::Body);
        garment->OnZoneEnter(hand.coll.Get());
        EXPECT_EQ(garment->itemCompColls.size(), 1u) << "folded";
        // The contact from the folded half has to go first, or the check for an empty list after
        // unfolding would find it.
        garment->ClearColls();
        SetState(garment, State::Unfold);
        garment->OnZoneEnter(hand.coll.Get());
        garment->OnZoneEnter(ZoneContact(Adult(), ZoneType::RightHand).coll.Get());
        EXPECT_TRUE(garment->itemCompColls.empty()) << "unfolded";
        // The body zone still counts for an unfolded garment, which shows that it skips the hands
        // and not zones in general.
        garment->OnZoneEnter(body.coll.Get());
        EXPECT_EQ(garment->itemCompColls.size(), 1u);
        garment->ClearColls();
        garment->isDrag = false;
    }
}

// One garment kind with the sprites expected on its pieces and the messages expected in the log.
// The pieces need not be complete: a path that is left out is not checked.
struct PiecesCase {
    std::string kind;
    // The sprite each piece shows once unfolded.
    std::vector<std::pair<std::string, std::string>> pieces;
    std::vector<std::string> errors;
};

class PiecesTest : public GarmentItemTest, public testing::WithParamInterface<PiecesCase> {};

TEST_P(PiecesTest, TheUnfoldedGarmentDrawsThePiecesItsParametersSwitchOn) {
    const PiecesCase& c = GetParam();
    BaseItem* garment = AddRecord(c.kind, 20, FLOOR_TOP, {});
    // The capture starts after the item is made, so only messages from drawing the garment are
    // collected. They are compared as a whole list, so an empty expectation means that nothing may
    // be logged.
    LogCapture log;
    SetState(garment, State::Unfold);
    if (auto* shoes = dynamic_cast<ShoesItem*>(garment)) shoes->InitBody();
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries()) errors.push_back(entry.message);
    EXPECT_EQ(errors, c.errors);
    for (const auto& [path, sprite] : c.pieces) EXPECT_EQ(PieceSprite(garment, path), sprite) << path;
}

// A piece that still shows this sprite was not drawn by the garment.
const std::string T = TestSupport::GarmentTestWorld::TEMPLATE_SPRITE;
// What a top draws with every piece switched on. The last entry makes sure that it leaves the
// pants piece alone.
const std::vector<std::pair<std::string, std::string>> ALL_TOPS = {{"Tops", "tops1"},
                                                                   {"Tops/Back", "tops1_back"},
                                                                   {"LeftHand/UpperArm/Clothing", "tops1_lu"},
                                                                   {"LeftHand/UpperArm/LowerArm/Clothing", "tops1_ll"},
                                                                   {"RightHand/UpperArm/Clothing", "tops1_ru"},
                                                                   {"RightHand/UpperArm/LowerArm/Clothing", "tops1_rl"},
                                                                   {"Pants", T}};

// The last three of the five parameters match the left lower, right upper and right lower limb.
// For tops101 they are 1,0,1, so only the right upper arm keeps the template; for pants0101 they
// are 0,1,0, so of these three only the right upper leg is drawn. With three parameters, topsthree
// logs an error that begins with its id and still draws everything. One outfit number selects both
// the child tops and the child pants sprites, and the lower legs stay untouched.
INSTANTIATE_TEST_SUITE_P(Kinds, PiecesTest,
                         testing::Values(PiecesCase{"tops1", ALL_TOPS, {}}, PiecesCase{"tops111", ALL_TOPS, {}},
                                         PiecesCase{"topsthree", ALL_TOPS, {"topsthree 衣服配置错误！"}},
                                         PiecesCase{"tops101",
                                                    {{"LeftHand/UpperArm/Clothing", "tops1_lu"},
                                                     {"LeftHand/UpperArm/LowerArm/Clothing", "tops1_ll"},
                                                     {"RightHand/UpperArm/Clothing", T},
                                                     {"RightHand/UpperArm/LowerArm/Clothing", "tops1_rl"}},
                                                    {}},
                                         PiecesCase{"pants1",
                                                    {{"Pants", "pants1"},
                                                     {"Pants/Back", "pants1_back"},
                                                     {"LeftLeg/UpperLeg/Clothing", "pants1_lu"},
                                                     {"LeftLeg/UpperLeg/LowerLeg/Clothing", "pants1_ll"},
                                                     {"RightLeg/UpperLeg/Clothing", "pants1_ru"},
                                                     {"RightLeg/UpperLeg/LowerLeg/Clothing", "pants1_rl"},
                                                     {"Tops", T}},
                                                    {}},
                                         PiecesCase{"pants0101",
                                                    {{"LeftLeg/UpperLeg/LowerLeg/Clothing", T},
                                                     {"RightLeg/UpperLeg/Clothing", "pants1_ru"},
                                                     {"RightLeg/UpperLeg/LowerLeg/Clothing", T}},
                                                    {}},
                                         PiecesCase{"outfit1",
                                                    {{"Tops", "child_tops1"},
                                                     {"LeftHand/UpperArm/LowerArm/Clothing", "child_tops1_ll"},
                                                     {"RightHand/UpperArm/Clothing", "child_tops1_ru"},
                                                     {"LeftLeg/UpperLeg/Clothing", "child_pants1_lu"},
                                                     {"RightLeg/UpperLeg/Clothing", "child_pants1_ru"},
                                                     {"LeftLeg/UpperLeg/LowerLeg/Clothing", T},
                                                     {"Pants", T}},
                                                    {}},
                                         PiecesCase{"shoes1", {{"Left", "shoe1_l"}, {"Right", "shoe1_r"}}, {}},
                                         // Numbers no table holds leave the template's look, without a word.
                                         PiecesCase{"tops7", {{"Tops", T}, {"LeftHand/UpperArm/Clothing", T}}, {}},
                                         PiecesCase{"pants7", {{"Pants", T}, {"LeftLeg/UpperLeg/Clothing", T}}, {}},
                                         PiecesCase{"outfit7", {{"Tops", T}, {"LeftLeg/UpperLeg/Clothing", T}}, {}},
                                         PiecesCase{"shoes9", {{"Left", T}, {"Right", T}}, {}}),
                         [](const testing::TestParamInfo<PiecesCase>& info) { return info.param.kind; });

TEST_F(GarmentItemTest, TheUnfoldedGarmentIsDrawnOnceInItsLife) {
    auto* tops = dynamic_cast<ClothingItem*>(ItemOfKind("tops1"));
    tops->SetState(State::Unfold);
    // Emptying the sprite makes a second drawing visible: if unfolding drew again, "tops1" would
    // be back on the piece at the end.
    PieceAt(tops, "Tops")->SetSprite(nullptr);
    tops->SetState(State::Fold);
    tops->SetState(State::Unfold);
    EXPECT_EQ(PieceSprite(tops, "Tops"), "");
}

// The height decides the outcome, so each case differs in nothing else that matters to the drop.
struct ShoesCase {
    std::string name;
    // The shoes' height above the adult's origin when they are let go over its leg.
    float above;
    bool worn;
};

class ShoesDropTest : public GarmentItemTest, public testing::WithParamInterface<ShoesCase> {};

TEST_P(ShoesDropTest, ShoesDressOnlyALegWhoseCharacterStandsAtMostALittleBelowThem) {
    const ShoesCase& c = GetParam();
    CharacterItem* adult = Adult();
    auto* shoes = AddGarment<ShoesItem>("shoes2", 4, adult->GetPosition().y + c.above);
    // The index is read before the drop because worn shoes are removed from the scene. After that
    // the scene is asked by index, and the pointer is not used again.
    const std::uint32_t index = shoes->GetIndex();
    DropOnZone(shoes, adult, ZoneType::LeftLeg);
    Settle();
    // The adult starts with shoes 1, so 2 means that the dropped pair was put on. The pair must be
    // gone in exactly that case and still in the scene in the other.
    EXPECT_EQ(adult->leftLeg->shoesId, c.worn ? 2 : 1);
    EXPECT_EQ(GetScene()->GetItem(index) == nullptr, c.worn);
}

// Shoes below the character's origin are accepted however the sign falls, and the limit above it
// lies somewhere between 0.1 and 0.3. The cases do not fix its exact value.
INSTANTIATE_TEST_SUITE_P(Heights, ShoesDropTest,
                         testing::Values(ShoesCase{"BelowTheOrigin", -0.3f, true}, ShoesCase{"JustAbove", 0.1f, true},
                                         ShoesCase{"TooHigh", 0.3f, false}),
                         [](const testing::TestParamInfo<ShoesCase>& info) { return info.param.name; });

// Each garment is dropped on the zone meant for the other. Both carry number 2 while the adult
// wears 1, so a wrong match would show in the ids; a refused garment falls from height 1 to the
// floor and has no parent.
TEST_F(GarmentItemTest, PantsDressOnlyALegAndTopsOnlyTheBody) {
    CharacterItem* adult = Adult();
    BaseItem* pants = AddRecord("pants2", 4, 1, {});
    DropOnZone(pants, adult, ZoneType::Body);
    BaseItem* tops = AddRecord("tops2", 4, 1, {});
    DropOnZone(tops, adult, ZoneType::LeftLeg);
    Settle();
    EXPECT_EQ(adult->body->pantsId, 1);
    EXPECT_EQ(adult->body->topsId, 1);
    for (BaseItem* garment : {pants, tops}) {
        EXPECT_FALSE(garment->parentItem);
        EXPECT_NEAR(garment->GetPosition().y, FLOOR_TOP, NEAR);
    }
}

TEST_F(GarmentItemTest, AGarmentCarryingAnItemStaysFoldedDressesNobodyAndStaysOffHangers) {
    for (const char* kind : {"tops1", "outfit1"}) {
        SCOPED_TRACE(kind);
        BaseItem* garment = ItemOfKind(kind);
        BaseItem* cargo = AddGarment<ShoesItem>("shoes2", 30, FLOOR_TOP);
        // The cargo must really be attached, or the refusals below would prove nothing, so a
        // failure here ends the test.
        ASSERT_TRUE(garment->AttachItem(cargo, DepthType::Front, BaseItem::AttachType::Place, false));
        EXPECT_FALSE(garment->CanAttatchItem(cargo));
        EXPECT_FALSE(garment->CanPlaceItem(cargo));
        EXPECT_FALSE(garment->CanPlaceOnItem(ItemOfKind("hook")));
        Press(FINGER, ScreenOf(garment));
        EXPECT_EQ(Look(garment).state, State::Fold);
        Release(FINGER, ScreenOf(garment));
        // The top goes to the adult and the outfit to the kid, so a refusal is due to the cargo
        // and not to a mismatched character. The std::string makes the comparison one of text; two
        // plain character pointers would be compared by address.
        DropOnZone(garment, Character(kind == std::string("tops1") ? "adult" : "kid"), ZoneType::Body);
        Settle();
        EXPECT_NE(garment->attachType, BaseItem::AttachType::Wear);
        // A garment that had dressed someone could have been taken out of the scene, so the
        // removal list is checked along with the attach type and both characters' tops.
        EXPECT_TRUE(removals->removed.empty());
        EXPECT_EQ(Adult()->body->topsId, 1);
        EXPECT_EQ(Character("kid")->body->topsId, 1);
    }
}

TEST_F(GarmentItemTest, AGarmentThatIsAPlatformHoldsNothingWhileUnfolded) {
    auto* stack = dynamic_cast<ClothingItem*>(ItemOfKind("stack"));
    BaseItem* shoes = ItemOfKind("shoes1");
    // The platform's own collider is watched besides CanPlaceItem: it has to go off with unfolding
    // and come back with folding, so both answers stay in step.
    auto* area = stack->platforms.front()->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
    EXPECT_TRUE(stack->CanPlaceItem(shoes));
    stack->SetState(State::Unfold);
    EXPECT_FALSE(stack->CanPlaceItem(shoes));
    EXPECT_FALSE(area->IsEnabled());
    stack->SetState(State::Fold);
    EXPECT_TRUE(stack->CanPlaceItem(shoes));
    EXPECT_TRUE(area->IsEnabled());
}

struct RecordCase {
    std::string kind;
    // The keys the garment adds to the base record, and the logo it comes back with.
    std::vector<std::string> ownKeys;
    // Not read for a kind without own keys, because the test returns before it restores anything.
    int restoredLogo;
};

class GarmentRecordTest : public GarmentItemTest, public testing::WithParamInterface<RecordCase> {};

// The garment's own keys are found by packing it twice, once with the base data alone and once in
// full, and keeping the keys that only the full record has. Key "17" holds the logo, and an outfit
// writes it too but comes back with 0.
TEST_P(GarmentRecordTest, TheRecordAddsOnlyTheLogoAndOnlyAnAdultsGarmentReadsItBack) {
    const RecordCase& c = GetParam();
    BaseItem* garment = AddRecord(c.kind, 20, FLOOR_TOP, {});
    // 4 differs from the 0 an unread logo is expected to have, so a value that was read back can
    // be told from one that was not. Shoes match neither cast and keep their logo.
    if (auto* clothing = dynamic_cast<ClothingItem*>(garment)) clothing->topsIconId = 4;
    if (auto* outfit = dynamic_cast<ChildClothingItem*>(garment)) outfit->topsIconId = 4;
    Json basic = Json::object();
    garment->PackBasicData(basic);
    Json record = Json::object();
    garment->PackData(record);
    std::vector<std::string> own;
    for (const auto& [key, value] : record.items()) {
        if (!basic.contains(key)) own.push_back(key);
    }
    EXPECT_EQ(own, c.ownKeys);
    if (c.ownKeys.empty()) return;
    EXPECT_EQ(record["17"], 4);
    // The original leaves the scene, and a frame passes, before its record is turned into an item
    // again, so the two do not exist side by side.
    GetScene()->RemoveItem(garment, true);
    Frames(1);
    auto restored = BaseItem::UnpackData(record, &Kind(c.kind));
    EXPECT_EQ(restored->topsIconId, c.restoredLogo);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GarmentRecordTest,
                         testing::Values(RecordCase{"tops1", {"17"}, 4}, RecordCase{"pants1", {"17"}, 4},
                                         RecordCase{"outfit1", {"17"}, 0}, RecordCase{"shoes1", {}, 0}),
                         [](const testing::TestParamInfo<RecordCase>& info) { return info.param.kind; });

}  // namespace
}  // namespace Game::Component
