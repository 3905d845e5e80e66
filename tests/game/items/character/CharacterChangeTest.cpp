/*
 * Checks what a character's change of clothes does to the character, to the garment put on and to
 * the garment taken off. The fixture registers the garment kinds and loads their models; a test
 * then stands a character at X, Y and either drops a garment on one of its zones or calls a change
 * method directly. Results are read in two stages where falling matters: right after the drop,
 * when the old garment has just been made, and after Settle, when it has come to rest. Worn
 * clothes are ids on the body and legs, while clothes lying about are items found by kind through
 * Loose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/items/character/CharacterItem.h"
#include "game/managers/AudioManager.h"
#include "tests/game/items/character/GarmentTestWorld.h"

namespace Game::Component {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Vector3;
using Main::Model::ItemArchiveData;
using ZoneType = ItemComponentTrigger::Type;

// The characters under test stand here, far from the models placed at 36 and beyond. Garments that
// get worn start at 8, so an old garment found at X must have come from the character.
constexpr float X = 4;
constexpr float Y = TestSupport::GarmentTestWorld::STAND_Y;
constexpr float NEAR = 1e-3f;

class CharacterChangeTest : public TestSupport::GarmentTestWorld {
protected:
    // gtest runs the constructor before SetUp, so these kinds are registered by the time
    // BuildGarments runs.
    CharacterChangeTest() {
        // Pants 9 have their own model, which no item of the place loads.
        ItemData& unloaded = AddKind("pants9", 14, "pantsunloaded", 0.4f);
        unloaded.type = 5;
        unloaded.pantsId = 9;
        // The row for pants 9 names the sprite of pants 1, so what sets these pants apart is the
        // model of the loose item, not how they look when worn.
        pants.push_back({"9", 0, "pants1", 0, 0, "", 0, 0, "", 0, 0, "", 0, 0, "", 0, 0, "", 0, 0});
        // Garment kinds numbered 0 stand for what a bare character would take off.
        ItemData& noTops = AddKind("tops0", 14, "tops", 0.4f);
        noTops.type = 4;
        AddKind("pants0", 14, "pants", 0.4f).type = 5;
        AddKind("shoes0", 15, "shoes", 0.4f);
    }

    // A character and a garment of each model load the models; they stand far off.
    void SetUp() override {
        // These items stay in the world during the test. The garments are all number 2, so Loose
        // finds none of the number 1 clothes until a character takes them off, but a search for
        // "tops2" counts the one placed here.
        BuildGarments({Placement("adult", 36, FLOOR_TOP), Placement("kid", 38, FLOOR_TOP),
                       Placement("tops2", 40, FLOOR_TOP), Placement("pants2", 42, FLOOR_TOP),
                       Placement("shoes2", 44, FLOOR_TOP), Placement("outfit2", 46, FLOOR_TOP)});
    }

    // The callback edits the record the character is made from, so a test can start it bare or in
    // other clothes.
    CharacterItem* Adult(const std::function<void(ItemArchiveData&)>& change = {}) {
        return AddCharacter("adult", X, Y, change);
    }

    // Looks the name up in the play times, which works without the clip itself being in the
    // building.
    static bool Played(const char* sound) { return Manager::AudioManager::Instance()->playTimes.contains(sound); }

    // The error lines but those of the sounds, which this building lacks.
    static std::vector<std::string> Errors(const LogCapture& log) {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level == LogLevel::Error && !entry.message.starts_with(Manager::AudioManager::MISSING_CLIP_LINE))
                lines.push_back(entry.message);
        }
        return lines;
    }

    // Demands exactly one loose item of the kind, so a garment made twice fails as well as a
    // missing one. The ASSERT leaves only this helper; callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void ExpectLying(const std::string& kind, float y) {
        const std::vector<BaseItem*> found = Loose(kind);
        ASSERT_EQ(found.size(), 1u) << kind;
        EXPECT_NEAR(found.front()->GetPosition().x, X, NEAR) << kind;
        EXPECT_NEAR(found.front()->GetPosition().y, y, NEAR) << kind;
    }
};

// One change that succeeds: the garment is always a number 2 and takes the place of the number 1
// kind named in old.
struct ChangeCase {
    std::string name;
    std::string character;
    std::string garment;
    ZoneType zone;
    std::string old;
    // Where the old garment is made, above the character's origin, and where it lands, below it.
    float madeAbove;
    float dropBelow;
    // Heights of the puff of smoke and of the sparkle above the character's origin.
    float smokeY;
    float sparkleY;
    // Reads the id back from the part that wears this garment, since tops, pants and shoes are
    // kept in different fields.
    std::function<int(const CharacterItem&)> worn;
};

class DressingChangeTest : public CharacterChangeTest, public testing::WithParamInterface<ChangeCase> {};

// The old garment is checked twice because it is made in one place and falls to another: an
// adult's tops appear at Y + 0.86 and come to rest at Y - 0.48.
TEST_P(DressingChangeTest, TheNewGarmentDressesAndTheOldOneFallsToTheCharactersFeet) {
    const ChangeCase& c = GetParam();
    CharacterItem* character = AddCharacter(c.character, X, Y);
    ASSERT_NE(character, nullptr);
    auto* garment = AddRecord(c.garment, 8, Y, {});
    ASSERT_NE(garment, nullptr);
    // Taken before the drop, because a garment that is not a top leaves the scene once worn and is
    // then looked up by its index.
    const std::uint32_t index = garment->GetIndex();

    DropOnZone(garment, character, c.zone);
    EXPECT_EQ(c.worn(*character), 2);
    ASSERT_NO_FATAL_FAILURE(ExpectLying(c.old, Y + c.madeAbove));
    // Both effects share a depth 0.003 below the character's z. The lists are compared whole, so a
    // second puff or sparkle fails the test just as a misplaced one does.
    const float z = character->GetPosition().z - 0.003f;
    EXPECT_EQ(ShownEffects("efc_explode_1"), (std::vector<Vector3>{{X, Y + c.smokeY, z}}));
    EXPECT_EQ(ShownEffects("efc_blink_1"), (std::vector<Vector3>{{X, Y + c.sparkleY, z}}));
    EXPECT_TRUE(Played("sound_explode"));

    Settle();
    ASSERT_NO_FATAL_FAILURE(ExpectLying(c.old, Y + c.dropBelow));
    // The kind's name picks the branch. An outfit also goes on the body, yet like pants and shoes
    // it is removed from the scene and lives on only as an id.
    if (c.garment.starts_with("tops")) {
        // A worn top stays on the character's body, hidden.
        EXPECT_EQ(garment->parentItem.Get(), character);
        EXPECT_EQ(garment->attachType, BaseItem::AttachType::Wear);
        EXPECT_EQ(garment->GetTransform()->GetParent(), character->body->transform.Get());
        EXPECT_FALSE(garment->GetGameObject()->IsActiveSelf());
    } else {
        EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{index});
        EXPECT_EQ(GetScene()->GetItem(index), nullptr);
    }
}

// The child's outfit is read from topsId, the same field as an adult's tops. The shoes are dropped
// on the right leg and read back there; they are made at the origin itself, hence the 0.
INSTANTIATE_TEST_SUITE_P(
    Changes, DressingChangeTest,
    testing::Values(ChangeCase{"AdultTops", "adult", "tops2", ZoneType::Body, "tops1", 0.86f, -0.48f, 1.2f, 1.0f,
                               [](const CharacterItem& c) { return c.body->topsId; }},
                    ChangeCase{"ChildOutfit", "kid", "outfit2", ZoneType::Body, "outfit1", 0.36f, -0.4f, 0.4f, 0.4f,
                               [](const CharacterItem& c) { return c.body->topsId; }},
                    ChangeCase{"AdultPants", "adult", "pants2", ZoneType::LeftLeg, "pants1", 0.86f, -0.4f, 0.4f, 0.4f,
                               [](const CharacterItem& c) { return c.body->pantsId; }},
                    ChangeCase{"AdultShoes", "adult", "shoes2", ZoneType::RightLeg, "shoes1", 0, -0.5f, 0.6f, 0.2f,
                               [](const CharacterItem& c) { return c.rightLeg->shoesId; }}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

class StrippingTopsTest : public CharacterChangeTest, public testing::WithParamInterface<std::string> {};

// These tops leave pants and shoes at id 0, and each piece taken off must turn up as an item of
// its own. The shoes are one item for both legs.
TEST_P(StrippingTopsTest, TakeThePantsAndShoesOffAsTwoMoreGarmentsAfterTheTops) {
    CharacterItem* adult = Adult();
    DropOnZone(AddRecord(GetParam(), 8, Y, {}), adult, ZoneType::Body);
    EXPECT_EQ(adult->body->pantsId, 0);
    EXPECT_EQ(adult->leftLeg->shoesId, 0);
    EXPECT_EQ(adult->rightLeg->shoesId, 0);
    const std::vector<BaseItem*> tops = Loose("tops1");
    const std::vector<BaseItem*> pants = Loose("pants1");
    const std::vector<BaseItem*> shoes = Loose("shoes1");
    ASSERT_EQ(tops.size(), 1u);
    ASSERT_EQ(pants.size(), 1u);
    ASSERT_EQ(shoes.size(), 1u);
    // Indices show the order in which the items were made: tops, then pants, then shoes.
    EXPECT_LT(tops.front()->GetIndex(), pants.front()->GetIndex());
    EXPECT_LT(pants.front()->GetIndex(), shoes.front()->GetIndex());
    // Pants, shoes and tops each puff.
    std::vector<float> smokes;
    // Sorting makes the check independent of the order of the effects. Taken from Y, the heights
    // are those of the single changes above: 0.4 for pants, 0.6 for shoes and 1.2 for tops.
    for (const Vector3& smoke : ShownEffects("efc_explode_1")) smokes.push_back(smoke.y - Y);
    std::ranges::sort(smokes);
    ASSERT_EQ(smokes.size(), 3u);
    EXPECT_NEAR(smokes[0], 0.4f, NEAR);
    EXPECT_NEAR(smokes[1], 0.6f, NEAR);
    EXPECT_NEAR(smokes[2], 1.2f, NEAR);
}

INSTANTIATE_TEST_SUITE_P(Tops, StrippingTopsTest, testing::Values("tops54", "tops55"));

// A garment dropped on a character of the kind that cannot wear it.
struct RefusalCase {
    std::string name;
    std::string character;
    std::string garment;
    ZoneType zone;
};

class DressingRefusalTest : public CharacterChangeTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DressingRefusalTest, TheGarmentLandsLikeAnyItemAndTheCharacterKeepsItsClothes) {
    const RefusalCase& c = GetParam();
    CharacterItem* character = AddCharacter(c.character, X, Y);
    BaseItem* garment = AddRecord(c.garment, X, 2, {});
    // Counted with the character and the garment already in place, so an old garment made by
    // mistake would raise the number.
    const std::size_t items = LiveItems().size();
    DropOnZone(garment, character, c.zone);
    Settle();
    EXPECT_EQ(LiveItems().size(), items);
    EXPECT_TRUE(removals->removed.empty());
    EXPECT_EQ(garment->attachType, BaseItem::AttachType::None);
    EXPECT_NEAR(garment->GetPosition().y, FLOOR_TOP, NEAR);
    EXPECT_EQ(character->body->topsId, 1);
    // A child starts with tops 1 but has 0 for pants and shoes, so its unchanged values differ
    // from an adult's.
    EXPECT_EQ(character->body->pantsId, c.character == "adult" ? 1 : 0);
    EXPECT_EQ(character->leftLeg->shoesId, c.character == "adult" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals, DressingRefusalTest,
                         testing::Values(RefusalCase{"AdultAndOutfit", "adult", "outfit2", ZoneType::Body},
                                         RefusalCase{"ChildAndTops", "kid", "tops2", ZoneType::Body},
                                         RefusalCase{"ChildAndPants", "kid", "pants2", ZoneType::LeftLeg},
                                         RefusalCase{"ChildAndShoes", "kid", "shoes2", ZoneType::RightLeg}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Calls the change methods directly, without a drop, so the refusal has to come from the methods
// themselves.
TEST_F(CharacterChangeTest, TheChangesOfTheOtherKindAnswerFalseAndChangeNothing) {
    CharacterItem* adult = Adult();
    CharacterItem* kid = AddCharacter("kid", 8, Y);
    const std::size_t items = LiveItems().size();
    EXPECT_FALSE(adult->ChangeTops(AddGarment<ChildClothingItem>("outfit2", 12, Y)));
    EXPECT_FALSE(kid->ChangeTops(AddGarment<ClothingItem>("tops2", 14, Y)));
    EXPECT_FALSE(kid->ChangePants(2));
    EXPECT_FALSE(kid->ChangeShoes(2));
    // The two extra items are the garments made as arguments above. They are still there, and no
    // old garment has joined them.
    EXPECT_EQ(LiveItems().size(), items + 2);
    EXPECT_TRUE(ShownEffects("efc_explode_1").empty());
    EXPECT_EQ(adult->body->topsId, 1);
    EXPECT_EQ(kid->body->topsId, 1);
}

// bare empties one piece in the record, change then acts on that piece, and nothing names the
// number 0 kind that must not appear.
struct BareCase {
    std::string name;
    std::function<void(ItemArchiveData&)> bare;
    std::function<void(CharacterItem&)> change;
    std::string nothing;
};

class BareChangeTest : public CharacterChangeTest, public testing::WithParamInterface<BareCase> {};

// The number 0 kinds are registered by the fixture, so taking off a piece that is not worn could
// really make an item and be noticed here.
TEST_P(BareChangeTest, WhatTheCharacterDoesNotWearNeverComesOff) {
    const BareCase& c = GetParam();
    CharacterItem* adult = Adult(c.bare);
    c.change(*adult);
    // One puff is expected in every case, even when the id goes from 0 to 0.
    EXPECT_EQ(ShownEffects("efc_explode_1").size(), 1u);
    Settle();
    EXPECT_TRUE(Loose(c.nothing).empty());
}

INSTANTIATE_TEST_SUITE_P(Pieces, BareChangeTest,
                         testing::Values(BareCase{"PantsOff", [](ItemArchiveData& r) { r.pantsId = 0; },
                                                  [](CharacterItem& c) { c.ChangePants(0); }, "pants0"},
                                         BareCase{"PantsOn", [](ItemArchiveData& r) { r.pantsId = 0; },
                                                  [](CharacterItem& c) { c.ChangePants(2); }, "pants0"},
                                         BareCase{"ShoesOff", [](ItemArchiveData& r) { r.shoesId = 0; },
                                                  [](CharacterItem& c) { c.ChangeShoes(0); }, "shoes0"},
                                         BareCase{"ShoesOn", [](ItemArchiveData& r) { r.shoesId = 0; },
                                                  [](CharacterItem& c) { c.ChangeShoes(2); }, "shoes0"}),
                         [](const testing::TestParamInfo<BareCase>& info) { return info.param.name; });

// Looks for tops1 as well, so that the number 1 tops of an ordinary adult are not taken off in
// place of nothing.
TEST_F(CharacterChangeTest, ABareTopTakesNothingOffWhenDressed) {
    CharacterItem* adult = Adult([](ItemArchiveData& r) { r.topsId = 0; });
    DropOnZone(AddRecord("tops2", 8, Y, {}), adult, ZoneType::Body);
    EXPECT_EQ(adult->body->topsId, 2);
    EXPECT_TRUE(Loose("tops0").empty());
    EXPECT_TRUE(Loose("tops1").empty());
}

TEST_F(CharacterChangeTest, AnOldGarmentWhoseModelIsNotLoadedIsLostButTheChangeCompletes) {
    CharacterItem* adult = Adult([](ItemArchiveData& r) { r.pantsId = 9; });
    // Makes sure the character really wears pants 9; otherwise the missing item below would prove
    // nothing.
    ASSERT_EQ(adult->body->pantsId, 9);
    BaseItem* pants = AddRecord("pants2", 8, Y, {});
    // Started after the setup, so the lines compared below come from the drop alone.
    LogCapture log;
    DropOnZone(pants, adult, ZoneType::LeftLeg);
    EXPECT_EQ(adult->body->pantsId, 2);
    EXPECT_TRUE(Loose("pants9").empty());
    EXPECT_EQ(Errors(log), std::vector<std::string>{"模型pantsunloaded未预加载"});
    EXPECT_EQ(removals->removed, std::vector<std::uint32_t>{pants->GetIndex()});
}

// A top stays an item while worn, so the pointer can be followed through both changes. Taking it
// off must free this item instead of making a new one.
TEST_F(CharacterChangeTest, AWornTopComesBackAsThatVeryItemFoldedAtTheFeet) {
    CharacterItem* adult = Adult();
    auto* worn = AddGarment<ClothingItem>("tops2", 8, Y);
    DropOnZone(worn, adult, ZoneType::Body);
    Settle();
    const std::size_t items = LiveItems().size();

    DropOnZone(AddRecord("tops1", 8, Y, {}), adult, ZoneType::Body);
    // The one extra item is the tops1 added for this drop.
    EXPECT_EQ(LiveItems().size(), items + 1);
    // One is the tops2 placed by SetUp, the other is the one just taken off.
    EXPECT_EQ(Loose("tops2").size(), 2u);
    EXPECT_FALSE(worn->parentItem);
    EXPECT_TRUE(worn->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(worn->state, ClothingItem::State::Fold);
    // It reappears at the character's sitY and then falls to Y - 0.48, the same resting height as
    // a newly made top.
    EXPECT_NEAR(worn->GetPosition().y, Y + adult->sitY, NEAR);
    Settle();
    EXPECT_NEAR(worn->GetPosition().x, X, NEAR);
    EXPECT_NEAR(worn->GetPosition().y, Y - 0.48f, NEAR);
    EXPECT_EQ(adult->body->topsId, 1);
}

// The two logos trade places: 5 moves from the character to the tops1 made for it, and 3 moves
// from the dropped garment to the body.
TEST_F(CharacterChangeTest, ANewlyMadeTopTakesTheLogoTheCharacterHad) {
    CharacterItem* adult = Adult([](ItemArchiveData& r) { r.topsIconId = 5; });
    auto* logo = AddGarment<ClothingItem>("tops2", 8, Y, [](ItemArchiveData& r) { r.topsIconId = 3; });
    DropOnZone(logo, adult, ZoneType::Body);
    ASSERT_EQ(Loose("tops1").size(), 1u);
    EXPECT_EQ(dynamic_cast<ClothingItem*>(Loose("tops1").front())->topsIconId, 5);
    EXPECT_EQ(adult->body->topsIconId, 3);
}

}  // namespace
}  // namespace Game::Component
