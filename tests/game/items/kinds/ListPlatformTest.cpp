/*
 * Drops things onto platforms whose scriptParams list what they take, and checks where each thing
 * comes to rest. The constructor registers the kinds and SetUp then builds a scene with one
 * platform of each. DropOnto enters the contacts by hand, runs CheckColls and names the platform
 * that ends up holding the thing. The log capture is a member, so it already listens while SetUp
 * builds the scene, and the last test reads what the platforms said then.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/items/base/kinds/IDPlatformItem.h"
#include "game/items/base/kinds/ScriptTypePlatformItem.h"
#include "tests/game/items/base/DropWorld.h"

namespace Game::Component {
namespace {

using Json = nlohmann::ordered_json;
using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;

// Platforms that take what their parameters list: by script type ("tray", cups and dishes) and by kind id ("vase",
// the daisy only), each with the place types of small things, which they do not consult.
class ListPlatformTest : public TestSupport::DropWorld {
protected:
    // What the platforms said when the scene was built.
    Engine::LogCapture log;

    // Script type 340 reads its parameters as script types and 54 reads them as kind ids. The
    // kinds have to exist before SetUp places them.
    ListPlatformTest() {
        AddPlatform("tray", 340, "36,256");
        AddPlatform("vase", 54, "daisy");
        // The space stays part of the second entry, so " 256" matches nothing while 36 still
        // works.
        AddPlatform("spacedtray", 340, "36, 256");
        AddPlatform("emptytray", 340, "");
        AddPlatform("emptyvase", 54, "");
        AddPlatform("desk", 0, "").canPlaceTypes = std::vector<int>{6666};
        AddThing("glass", 36, 1);
        AddThing("plate", 256, 1);
        AddThing("apple", 30, 1);
        AddThing("daisy", 0, 1);
        AddThing("rose", 0, 1);
        // A cup of a kind that no place type takes.
        AddThing("mug", 36, 0);
    }

    void SetUp() override {
        BuildDropScene({Placement("tray", 4, FLOOR_TOP), Placement("vase", 8, FLOOR_TOP),
                        Placement("spacedtray", 12, FLOOR_TOP), Placement("emptytray", 16, FLOOR_TOP),
                        Placement("emptyvase", 20, FLOOR_TOP), Placement("desk", 8, FLOOR_TOP)});
    }

    // Returns the kind so that a caller can change it further, as the desk does with its place
    // types.
    ItemData& AddPlatform(const std::string& id, int scriptType, const std::string& params) {
        modelChildren[id] = Json::array({PlatformArea(0.5f, 3)});
        ItemData& kind = AddKind(id, scriptType, id, 1);
        // The same place type as the apple and the rose, which are refused all the same. The mug
        // has place type 0 and is still taken by the tray, so the list alone decides.
        kind.canPlaceTypes = std::vector<int>{1};
        kind.scriptParams = params;
        return kind;
    }

    void AddThing(const std::string& id, int scriptType, int placeType) {
        ItemData& kind = AddKind(id, scriptType, id, 0.4f);
        kind.canDrag = true;
        kind.placeType = placeType;
    }

    // The thing let go above the platforms, touching their areas in this order; the platform it rests on, or
    // "floor".
    std::string DropOnto(const std::string& thingId, const std::vector<std::string>& platforms) {
        // The list must name at least one platform, since the first one gives the x at which the
        // thing is let go.
        BaseItem* first = ItemOfKind(platforms.front());
        BaseItem* thing = AddItemAs<BaseItem>(thingId, first->GetPosition().x, 2, 0.4f);
        // The contacts go in by hand in the order of the list, which lets a test put one platform
        // ahead of another.
        for (const std::string& id : platforms) thing->platformColls.push_back(AreaContact(ItemOfKind(id)));
        thing->CheckColls();
        Settle();
        if (const BaseItem* parent = thing->parentItem.Get()) return parent->itemData().id;
        // Having no parent is not enough to count as fallen: the height must match the floor too.
        // No case expects "air", so a thing left hanging fails with a word that says so.
        return std::abs(thing->GetPosition().y - FLOOR_TOP) < 1e-4f ? "floor" : "air";
    }
};

TEST_F(ListPlatformTest, TheFactoryMakesBothPlatformKinds) {
    EXPECT_NE(dynamic_cast<ScriptTypePlatformItem*>(ItemOfKind("tray")), nullptr);
    EXPECT_NE(dynamic_cast<IDPlatformItem*>(ItemOfKind("vase")), nullptr);
}

struct TakeCase {
    std::string platform;
    std::string thing;
    std::string restsOn;
};

class ListPlatformTakeTest : public ListPlatformTest, public testing::WithParamInterface<TakeCase> {};

TEST_P(ListPlatformTakeTest, APlatformTakesOnlyWhatItsListNames) {
    EXPECT_EQ(DropOnto(GetParam().thing, {GetParam().platform}), GetParam().restsOn);
}

// The tray lists 36 and 256, so the glass (36), the mug (36) and the plate (256) stay, while the
// apple (30) falls. The vase goes by id: the rose has the daisy's script type and place type and
// still falls.
INSTANTIATE_TEST_SUITE_P(
    Offers, ListPlatformTakeTest,
    testing::Values(TakeCase{"tray", "glass", "tray"}, TakeCase{"tray", "plate", "tray"},
                    TakeCase{"tray", "mug", "tray"}, TakeCase{"tray", "apple", "floor"},
                    TakeCase{"vase", "daisy", "vase"}, TakeCase{"vase", "rose", "floor"},
                    TakeCase{"vase", "glass", "floor"}, TakeCase{"spacedtray", "glass", "spacedtray"},
                    TakeCase{"spacedtray", "plate", "floor"}, TakeCase{"emptytray", "glass", "floor"},
                    TakeCase{"emptyvase", "daisy", "floor"}),
    [](const testing::TestParamInfo<TakeCase>& info) { return info.param.platform + "_" + info.param.thing; });

// The desk stands where the vase stands.
TEST_F(ListPlatformTest, WhatAListPlatformRefusesGoesOnToTheNextPlatform) {
    // The vase comes first in both calls. The rose reaches the desk because the vase refuses it,
    // whereas the daisy stays with the vase.
    EXPECT_EQ(DropOnto("rose", {"vase", "desk"}), "desk");
    EXPECT_EQ(DropOnto("daisy", {"vase", "desk"}), "vase");
}

TEST_F(ListPlatformTest, ListsThatCanTakeNothingOrAnEntryThatNeverMatchesAreLoggedOnce) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        // The capture holds whatever was logged since the fixture was made, so other lines are
        // left out.
        if (entry.message.starts_with("item kind")) lines.push_back(entry.message);
    }
    // Sorted so that the comparison does not depend on the order in which the platforms were
    // built.
    std::ranges::sort(lines);
    // The tray, the vase and the desk say nothing. The spaced tray is told about its one bad entry
    // and is not called empty, because its 36 can still match.
    EXPECT_EQ(lines, (std::vector<std::string>{"item kind emptytray: no script types listed, it takes nothing",
                                               "item kind emptyvase: no item ids listed, it takes nothing",
                                               "item kind spacedtray: \" 256\" is no script type, it matches none"}));
}

}  // namespace
}  // namespace Game::Component
