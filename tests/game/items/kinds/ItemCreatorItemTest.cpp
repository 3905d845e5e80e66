/*
 * Taps a dispenser and checks what it makes, when it refuses, how it sounds and what it saves. A
 * made item's index goes into the dispenser's createIndexs and the item keeps the dispenser's
 * index in createParentIndex; that list is what fills the dispenser up, and throwing an item away
 * makes room again. Tests that need another configuration change the dispenser's kind or model
 * before Build. Dispenser and gumballs are looked up again after a visit elsewhere, because the
 * scene is then built anew.
 */
#include "game/items/base/kinds/ItemCreatorItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/items/kinds/CreatorWorld.h"

namespace Game::Component {
namespace {

using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;

class ItemCreatorItemTest : public TestSupport::CreatorWorld {
protected:
    ItemCreatorItem* Dispenser() const { return dynamic_cast<ItemCreatorItem*>(ItemOfKind("dispenser")); }
    std::size_t Gumballs() const { return ItemsOfKind("gumball").size(); }

    // A tap, and whether it was refused.
    bool TapRefused() {
        // Sounds of earlier taps would otherwise count for this one: the tap after a refused one
        // would seem refused as well.
        ForgetSounds();
        Tap(Dispenser());
        return Played("sound_atm_error");
    }
};

TEST_F(ItemCreatorItemTest, TheFactoryMakesDispensersOfTheirScriptType) {
    Build();
    ASSERT_NE(Dispenser(), nullptr);
    EXPECT_EQ(Dispenser()->createPoint, Dispenser()->model->Find("CreatePoint"));
}

// Each step: whether the tap is refused and the gumballs there are after it.
struct Step {
    const char* what;
    bool refused;
    std::size_t gumballs;
};

TEST_F(ItemCreatorItemTest, TwoMadeItemsFillTheDispenserUntilOneIsThrownAwayAlsoAfterAVisitElsewhere) {
    Build();
    const auto tapSteps = [this](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            // The tap and the count come before Settle, so the gumball has to exist at the tap
            // itself and not just once it has landed.
            EXPECT_EQ(TapRefused(), step.refused);
            EXPECT_EQ(Gumballs(), step.gumballs);
            Settle();
        }
    };
    // The count goes 1, 2, and the third tap finds the dispenser full and leaves it at 2.
    tapSteps({{"first", false, 1}, {"second", false, 2}, {"third", true, 2}});
    ThrowAway(ItemsOfKind("gumball").front());
    ASSERT_EQ(Gumballs(), 1u);
    tapSteps({{"after one is thrown away", false, 2}, {"full again", true, 2}});

    ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack());
    ASSERT_EQ(Gumballs(), 2u);
    // The limit has to survive the visit. If the links were lost on the way, the next tap would
    // make a third gumball instead of being refused.
    EXPECT_EQ(Dispenser()->archiveData->createIndexs.size(), 2u);
    for (BaseItem* gumball : ItemsOfKind("gumball"))
        EXPECT_EQ(gumball->archiveData->createParentIndex, Dispenser()->GetIndex());
    tapSteps({{"back in the scene", true, 2}});
    ThrowAway(ItemsOfKind("gumball").back());
    tapSteps({{"after the visit and one thrown away", false, 2}, {"full after the visit", true, 2}});
}

TEST_F(ItemCreatorItemTest, TheMadeItemsLinksAreWrittenToTheArchive) {
    Build();
    Tap(Dispenser());
    Settle();
    Tap(Dispenser());
    std::vector<std::uint32_t> made;
    for (const BaseItem* gumball : ItemsOfKind("gumball")) made.push_back(gumball->GetIndex());
    ASSERT_EQ(made.size(), 2u);
    // The indexes are noted while the scene still stands, since the records are searched by index
    // after it is left.
    const std::uint32_t dispenser = Dispenser()->GetIndex();
    LeaveScene();
    const Json records = SavedArchive()["mapsData"][0]["data"];
    ASSERT_NE(SavedRecord(records, dispenser), nullptr);
    // The dispenser's side is one string in the order of making: items 5 and 6 would be saved as
    // "5,6".
    EXPECT_EQ((*SavedRecord(records, dispenser))["7"], std::to_string(made[0]) + "," + std::to_string(made[1]));
    for (const std::uint32_t gumball : made) {
        const Json* record = SavedRecord(records, gumball);
        ASSERT_NE(record, nullptr);
        // The item's side is a plain number, the index of the one dispenser that made it.
        EXPECT_EQ((*record)["6"], dispenser);
    }
}

TEST_F(ItemCreatorItemTest, AMadeItemComesOutOfTheChuteAndFallsToTheFloorUnderTheDropPoint) {
    Build();
    Tap(Dispenser());
    ASSERT_EQ(Gumballs(), 1u);
    BaseItem* gumball = ItemsOfKind("gumball").front();
    // Read straight after the tap, when the gumball is still at the create point. After Settle it
    // has to be under the drop point, so the two x values tell the start of the fall from its end.
    EXPECT_NEAR(gumball->GetPosition().x, DISPENSER_X + CREATE_POINT_X, 1e-4f);
    EXPECT_EQ(gumball->moveAnimType, BaseItem::MoveAnimType::FreeFall);
    Settle();
    EXPECT_NEAR(gumball->GetPosition().x, DISPENSER_X + DROP_POINT_X, 1e-4f);
    EXPECT_NEAR(gumball->GetPosition().y, FLOOR_TOP, 1e-4f);
    EXPECT_EQ(gumball->archiveData->layer, Scene::LAYER_SCENE);
}

// An empty createIds or quicklyClickSound stands for a setting that the kind does not have. The
// last two lists name sounds that must and must not be heard.
struct SoundCase {
    const char* name;
    std::vector<std::string> createIds;
    std::vector<std::string> quicklyClickSound;
    std::size_t gumballs;
    std::vector<std::string> played;
    std::vector<std::string> silent;
};

class ItemCreatorSoundTest : public ItemCreatorItemTest, public testing::WithParamInterface<SoundCase> {};

// The tap itself stays silent; a refused creation still sounds like a made one.
TEST_P(ItemCreatorSoundTest, TheDispenserSoundsItsOwnWayForEachTap) {
    const SoundCase& c = GetParam();
    ItemData& dispenser = Kind("dispenser");
    // An empty list becomes nullopt, so the test covers an absent setting and not one that is
    // present but empty.
    dispenser.createIds = c.createIds.empty() ? std::nullopt : std::optional(c.createIds);
    dispenser.quicklyClickSound = c.quicklyClickSound.empty() ? std::nullopt : std::optional(c.quicklyClickSound);
    Build();
    ForgetSounds();
    Tap(Dispenser());
    EXPECT_EQ(Gumballs(), c.gumballs);
    for (const std::string& sound : c.played) EXPECT_TRUE(Played(sound)) << sound;
    for (const std::string& sound : c.silent) EXPECT_FALSE(Played(sound)) << sound;
}

// Two rows make nothing but sound different. With no kinds listed, the error sound replaces
// sound_atm; with the listed kind ghost, the tap still plays sound_atm and no error. A dispenser
// without a sound of its own is heard through sound_explode.
INSTANTIATE_TEST_SUITE_P(
    Configurations, ItemCreatorSoundTest,
    testing::Values(SoundCase{"OwnSound", {"gumball"}, {"sound_atm"}, 1, {"sound_atm"}, {"sound_explode"}},
                    SoundCase{"NoOwnSound", {"gumball"}, {}, 1, {"sound_explode"}, {"sound_atm_error"}},
                    SoundCase{"NothingToMake", {}, {"sound_atm"}, 0, {"sound_atm_error"}, {"sound_atm"}},
                    SoundCase{
                        "AKindThatDoesNotExist", {"ghost"}, {"sound_atm"}, 0, {"sound_atm"}, {"sound_atm_error"}}),
    [](const testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

TEST_F(ItemCreatorItemTest, AKindThatDoesNotExistIsNamedOnceAtTheTap) {
    Kind("dispenser").createIds = std::vector<std::string>{"ghost"};
    Build();
    // Capturing starts after Build, so the single line counted below comes from the tap.
    Engine::LogCapture log;
    Tap(Dispenser());
    ASSERT_EQ(LoggedLines(log).size(), 1u);
    EXPECT_TRUE(log.Contains("item kind ghost that dispenser makes does not exist"));
    // The failed creation leaves no index behind, so it takes up none of the dispenser's room.
    EXPECT_TRUE(Dispenser()->archiveData->createIndexs.empty());
}

TEST_F(ItemCreatorItemTest, WithoutItsChuteADispenserSaysSoOnceAndMakesItsItemsAtItsModel) {
    // Takes the create point away from the model. It has to happen before Build, which makes the
    // dispenser from these children.
    modelChildren["dispenser"] = Json::array();
    Engine::LogCapture log;
    Build();
    EXPECT_TRUE(log.Contains("物件dispenser 未配置CreatePoint"));
    // A second capture that starts after the line about the missing point, so that a repeat at the
    // tap would show.
    Engine::LogCapture taps;
    Tap(Dispenser());
    ASSERT_EQ(Gumballs(), 1u);
    EXPECT_NEAR(ItemsOfKind("gumball").front()->GetPosition().y, Dispenser()->model->GetPosition().y, 1e-4f);
    EXPECT_TRUE(LoggedLines(taps).empty());
}

}  // namespace
}  // namespace Game::Component
