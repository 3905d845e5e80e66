/*
 * Checks where an item that seats a character may stand and when it takes one. The fixture
 * registers the kinds first, then SetUp places one carrier and four platforms on the floor and
 * keeps a pointer to the carrier. Tests seat a Sitter through AttachItem, drop the carrier through
 * DropCarrierOn, and read the outcome from its parent item, its characters list and its
 * childItems. Seating must come before the drop wherever the drop is meant to be judged with a
 * character aboard.
 */
#include "game/items/base/kinds/PlaceCharacterItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/main/model/TouchEventData.h"
#include "tests/game/items/base/DropWorld.h"

namespace Game::Component {
namespace {

using Json = nlohmann::ordered_json;
using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;

// A character's stand-in: it takes any pose it is asked for.
class Sitter : public BaseItem {
public:
    bool TakePose(AttachType) override { return true; }
};

// A seat carrier on the floor, and platforms that take anything first, small things, small things before
// anything, and anything before small things.
class PlaceCharacterItemTest : public TestSupport::DropWorld {
protected:
    PlaceCharacterItemTest() {
        modelChildren["wheelchair"] = Json::array({{{"name", "SitPoint"}, {"transform", {{"position", {0, 0.2, 0}}}}}});
        ItemData& wheelchair = AddKind("wheelchair", 19, "wheelchair", 1);
        wheelchair.canDrag = wheelchair.canSit = true;
        wheelchair.sitType = 1;
        // Matches the 1 in the shelf lists, so an empty carrier fits on a shelf by its own place
        // type.
        wheelchair.placeType = 1;
        AddPlatform("anydesk", {6666});
        AddPlatform("shelf", {1});
        AddPlatform("shelfthenany", {1, 6666});
        AddPlatform("anythenshelf", {6666, 1});
        AddKind("sitter", 1, "sitter", 1.5f).canDrag = true;
        AddKind("toy", 0, "toy", 0.3f).placeType = 1;
    }

    void SetUp() override {
        BuildDropScene({Placement("wheelchair", 2, FLOOR_TOP), Placement("anydesk", 6, FLOOR_TOP),
                        Placement("shelf", 10, FLOOR_TOP), Placement("shelfthenany", 14, FLOOR_TOP),
                        Placement("anythenshelf", 18, FLOOR_TOP)});
        carrier = dynamic_cast<PlaceCharacterItem*>(ItemOfKind("wheelchair"));
        ASSERT_NE(carrier, nullptr);
    }

    // The order of types matters to these tests: with a character aboard, {6666, 1} holds the
    // carrier while {1, 6666} lets it fall to the floor.
    void AddPlatform(const std::string& id, const std::vector<int>& types) {
        modelChildren[id] = Json::array({PlatformArea(0.5f, 3)});
        AddKind(id, 0, id, 1).canPlaceTypes = types;
    }

    // Creates the character at the carrier's x but does not attach it, so CanSit can be asked
    // about one that is still free.
    Sitter* NewSitter() { return AddItemAs<Sitter>("sitter", carrier->GetPosition().x, 3, 1.5f); }

    Sitter* Seat() {
        Sitter* sitter = NewSitter();
        // EXPECT is used because ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. A refused attach therefore marks the test failed, yet
        // the sitter is still returned.
        EXPECT_TRUE(carrier->AttachItem(sitter, DepthType::Front, AttachType::Sit, true));
        return sitter;
    }

    // The carrier let go above the platform, touching its area; the platform it rests on, or "floor".
    std::string DropCarrierOn(const std::string& platformId) {
        BaseItem* platform = ItemOfKind(platformId);
        carrier->SetPosition(platform->GetPosition().x, 2);
        // The contact is entered by hand before CheckColls, so the drop is judged with this
        // platform's area in reach.
        carrier->platformColls.push_back(AreaContact(platform));
        carrier->CheckColls();
        Settle();
        if (const BaseItem* parent = carrier->parentItem.Get()) return parent->itemData().id;
        // "air" means no parent and a height off the floor by 1e-4 or more. No case expects it, so
        // a carrier left hanging shows up as a failure of its own.
        return std::abs(carrier->GetPosition().y - FLOOR_TOP) < 1e-4f ? "floor" : "air";
    }

    PlaceCharacterItem* carrier = nullptr;
};

struct StandCase {
    std::string platform;
    bool carrying;
    std::string restsOn;
};

class PlaceCharacterStandTest : public PlaceCharacterItemTest, public testing::WithParamInterface<StandCase> {};

TEST_P(PlaceCharacterStandTest, ACarrierWithACharacterStandsOnlyOnPlatformsThatTakeAnything) {
    const StandCase& c = GetParam();
    // Seated before the drop, because the choice of resting place has to see the character.
    if (c.carrying) Seat();
    EXPECT_EQ(DropCarrierOn(c.platform), c.restsOn);
}

// Each shelf list appears with and without a character, which shows that the character, not the
// platform, turns the carrier away. "shelfthenany" does contain 6666, but second, so the loaded
// carrier ends on the floor.
INSTANTIATE_TEST_SUITE_P(Platforms, PlaceCharacterStandTest,
                         testing::Values(StandCase{"anydesk", true, "anydesk"},
                                         StandCase{"anythenshelf", true, "anythenshelf"},
                                         StandCase{"shelf", true, "floor"}, StandCase{"shelfthenany", true, "floor"},
                                         StandCase{"shelf", false, "shelf"},
                                         StandCase{"shelfthenany", false, "shelfthenany"}),
                         [](const testing::TestParamInfo<StandCase>& info) {
                             return info.param.platform + (info.param.carrying ? "_carrying" : "_empty");
                         });

struct JoinCase {
    std::string standsOn;
    bool characterJoins;
};

class PlaceCharacterJoinTest : public PlaceCharacterItemTest, public testing::WithParamInterface<JoinCase> {};

TEST_P(PlaceCharacterJoinTest, CharactersJoinACarrierOnlyWhereItStandsFreeOrOnAPlatformThatTakesAnything) {
    const JoinCase& c = GetParam();
    // For "floor" the carrier stays where SetUp placed it. Otherwise the drop has to succeed
    // first, or the checks below would judge the wrong place.
    if (c.standsOn != "floor") {
        ASSERT_EQ(DropCarrierOn(c.standsOn), c.standsOn);
    }
    Sitter* sitter = NewSitter();
    BaseItem* toy = AddItemAs<BaseItem>("toy", 30, FLOOR_TOP, 0.3f);
    EXPECT_EQ(carrier->CanSit(sitter), c.characterJoins);
    EXPECT_EQ(carrier->CanAttatchItem(sitter), c.characterJoins);
    // The toy is accepted in all four places, so a refusal above concerns the character and not
    // attaching in general.
    EXPECT_TRUE(carrier->CanAttatchItem(toy));
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceCharacterJoinTest,
                         testing::Values(JoinCase{"floor", true}, JoinCase{"anydesk", true}, JoinCase{"shelf", false},
                                         JoinCase{"shelfthenany", false}),
                         [](const testing::TestParamInfo<JoinCase>& info) { return info.param.standsOn; });

// Also on a platform that takes anything, so two characters never sit on one seat.
TEST_F(PlaceCharacterItemTest, ASecondCharacterIsRefusedWhileTheSeatIsTaken) {
    // Both passes use the same carrier, so the first must end with an empty seat. The sitters made
    // for the CanSit questions are never attached and do not fill it.
    for (const bool onDesk : {false, true}) {
        SCOPED_TRACE(onDesk ? "on the desk" : "on the floor");
        if (onDesk) {
            ASSERT_EQ(DropCarrierOn("anydesk"), "anydesk");
        }
        Sitter* first = Seat();
        EXPECT_FALSE(carrier->CanSit(NewSitter()));
        carrier->ReleaseAttachItem(first);
        EXPECT_TRUE(carrier->CanSit(NewSitter()));
    }
}

TEST_F(PlaceCharacterItemTest, TheCarrierListsEachAttachedCharacterOnceUntilItIsReleasedOrTaken) {
    Sitter* first = Seat();
    BaseItem* toy = AddItemAs<BaseItem>("toy", 30, FLOOR_TOP, 0.3f);
    ASSERT_TRUE(carrier->AttachItem(toy, DepthType::Front, AttachType::Place, true));
    // Attaching the same character again returns false and must not add a second entry; the toy,
    // though attached, is not counted among the characters either.
    EXPECT_FALSE(carrier->AttachItem(first, DepthType::Front, AttachType::Sit, true));
    ASSERT_EQ(carrier->characters.size(), 1u);
    EXPECT_EQ(carrier->characters.front().Get(), first);

    Main::Model::TouchEventData finger(0);
    finger.curPos = first->GetPosition().XY();
    // A touch on the seated character takes it off the carrier: both the carrier's list and the
    // character's parent link must be cleared.
    first->TouchDown(finger);
    EXPECT_TRUE(carrier->characters.empty());
    EXPECT_EQ(first->parentItem.Get(), nullptr);

    Sitter* second = Seat();
    carrier->ReleaseAttachItem(second);
    EXPECT_TRUE(carrier->characters.empty());
    // The one child left is the toy, so releasing a character removes just that character.
    EXPECT_EQ(carrier->childItems.size(), 1u);
}

// Once the character has gone, the carrier may stand on a shelf again.
TEST_F(PlaceCharacterItemTest, ACarrierWhoseCharacterLeftStandsWhereTheBaseRulesLetIt) {
    // Seats and releases in one step, so the drop runs with an empty seat that was once taken. A
    // leftover entry would send the carrier to the floor, as in the "shelf" case with a character.
    carrier->ReleaseAttachItem(Seat());
    EXPECT_EQ(DropCarrierOn("shelf"), "shelf");
}

}  // namespace
}  // namespace Game::Component
