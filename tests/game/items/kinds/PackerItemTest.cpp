/*
 * Rests items on a packer and checks that one close enough to its pack point is put into a box
 * after 0.6 seconds. Such an item enters waitPackItems when it comes to rest; once its time is up,
 * a box takes its place on the packer and the item is hidden inside. Taking the item off early, or
 * a box that cannot be made, clears the list without wrapping. The derived fixtures vary the
 * item's distance, the box kind and the packer's settings, which have to be in place before Build.
 */
#include "game/items/base/kinds/PackerItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/items/kinds/CreatorWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;

// Passed to Frames so that frame counts can be read as times: 36 frames are 0.6 seconds.
constexpr float FRAME = 1.0f / 60;

class PackerItemTest : public TestSupport::CreatorWorld {
protected:
    PackerItem* Packer() const { return dynamic_cast<PackerItem*>(ItemOfKind("packer")); }

    // A gumball let go over the packer this far to the side of its pack point, come to rest on it.
    BaseItem* RestOnPacker(float side, const std::string& kind = "gumball") {
        BaseItem* item = AddItemAs<BaseItem>(kind, PACKER_X + side, 3, 0.3f);
        DropOnto(item, Packer(), {PACKER_X + side, PACKER_TOP + 0.3f});
        return item;
    }

    // Asks for the parent, its kind, the way of attaching and the hidden state together, so a
    // half-finished wrapping does not pass. An item in a box of another kind, such as bigbox,
    // counts as not packed here.
    static bool IsPacked(const BaseItem* item) {
        const BaseItem* box = item->parentItem.Get();
        return box && box->itemData().id == "box" && item->attachType == AttachType::Pack && IsHidden(item);
    }
};

TEST_F(PackerItemTest, ThePackerReadsItsPackPointAndRange) {
    Build();
    ASSERT_NE(Packer(), nullptr);
    EXPECT_EQ(Packer()->packPoint, Packer()->model->Find("PackPoint"));
    // With this range a side of 0.4 lies inside and one of 0.6 outside, on either side of the pack
    // point.
    EXPECT_FLOAT_EQ(Packer()->range, 0.5f);
}

struct RangeCase {
    const char* name;
    float side;
    bool wrapped;
};

class PackerRangeTest : public PackerItemTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(PackerRangeTest, AnItemRestingWithinTheRangeOfThePackPointIsWrappedAfterSixTenthsOfASecond) {
    const RangeCase& c = GetParam();
    Build();
    BaseItem* gumball = RestOnPacker(c.side);
    ASSERT_EQ(gumball->parentItem.Get(), Packer());
    // An item out of range is not even listed, so the decision falls when it comes to rest and not
    // when the time is up.
    EXPECT_EQ(Packer()->waitPackItems.size(), c.wrapped ? 1u : 0u);
    // 33 frames are 0.55 seconds and the 6 below bring it to 0.65. Stopping three frames short of
    // the limit and three past it leaves room for rounding in the summed frame times.
    Frames(33, FRAME);
    EXPECT_EQ(gumball->parentItem.Get(), Packer()) << "after 0.55 s";
    EXPECT_FALSE(IsPacked(gumball));
    Frames(6, FRAME);
    EXPECT_EQ(IsPacked(gumball), c.wrapped) << "after 0.65 s";
    Settle();
    ASSERT_EQ(ItemsOfKind("box").size(), c.wrapped ? 1u : 0u);
    // Without a box there is nothing more to look at, and the pointer below would be null.
    if (!c.wrapped) return;
    BaseItem* box = ItemOfKind("box");
    EXPECT_EQ(box->parentItem.Get(), Packer());
    // The box stands where the item rested, to the side of the pack point, and is not moved to the
    // middle.
    EXPECT_NEAR(box->GetPosition().x, PACKER_X + c.side, 1e-3f);
    EXPECT_NEAR(box->GetPosition().y, PACKER_TOP, 1e-3f);
    EXPECT_TRUE(Packer()->waitPackItems.empty());
    EXPECT_TRUE(Played("sound_explode"));
}

INSTANTIATE_TEST_SUITE_P(Sides, PackerRangeTest,
                         testing::Values(RangeCase{"Outside", 0.6f, false}, RangeCase{"Inside", 0.4f, true},
                                         RangeCase{"InsideOnTheLeft", -0.4f, true},
                                         RangeCase{"OutsideOnTheLeft", -0.6f, false}),
                         [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(PackerItemTest, APackingBoxPutOnThePackerIsNeverWrapped) {
    Build();
    BaseItem* box = AddItemAs<BaseItem>("box", PACKER_X, 3, 0.5f);
    DropOnto(box, Packer(), {PACKER_X, PACKER_TOP + 0.3f});
    // 90 frames are 1.5 seconds, well past the wait. A box the packer makes rests on it as well,
    // so without this exception each new box would be wrapped in turn.
    Frames(90, FRAME);
    EXPECT_EQ(box->parentItem.Get(), Packer());
    EXPECT_EQ(ItemsOfKind("box").size(), 1u);
    EXPECT_TRUE(Packer()->waitPackItems.empty());
}

TEST_F(PackerItemTest, AnItemTakenOffBeforeItsTimeIsNotWrapped) {
    Build();
    BaseItem* gumball = RestOnPacker(0);
    Frames(30, FRAME);
    // Released after 0.5 seconds. The 30 frames that follow bring the total to 1 second, so a wait
    // that ran on would have made a box by then.
    Packer()->ReleaseAttachItem(gumball);
    EXPECT_TRUE(Packer()->waitPackItems.empty());
    Frames(30, FRAME);
    EXPECT_EQ(ItemOfKind("box"), nullptr);
}

TEST_F(PackerItemTest, AnItemWithBoxesOfItsOwnIsWrappedInOneOfThem) {
    ItemData& bigBox = AddKind("bigbox", 32, "bigbox", 0.6f);
    bigBox.canDrag = true;
    bigBox.placeType = 1;
    ItemData& vase = AddKind("vase", 0, "vase", 0.3f);
    vase.canDrag = true;
    vase.placeType = 1;
    // The item's own list goes before the packer's createIds, which is why no plain box may turn
    // up at the end.
    vase.packIds = std::vector<std::string>{"bigbox"};
    Build({Placement("vase", 16, FLOOR_TOP)});
    BaseItem* item = ItemOfKind("vase");
    DropOnto(item, Packer(), {PACKER_X, PACKER_TOP + 0.3f});
    Frames(40, FRAME);
    ASSERT_NE(item->parentItem.Get(), nullptr);
    EXPECT_EQ(item->parentItem->itemData().id, "bigbox");
    EXPECT_EQ(ItemOfKind("box"), nullptr);
}

struct RefusalCase {
    const char* name;
    std::string boxId;
    const char* logged;
};

class PackerRefusalTest : public PackerItemTest, public testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override {
        AddKind("brokenbox", 32, "brokenbox", 0.5f).placeType = 1;
        // The kind brokenbox exists but its model is not loaded, so making it fails at the model.
        // The other case, ghost, already fails because there is no such kind.
        skippedBundles.push_back("prefabs/model/brokenbox");
        Kind("packer").createIds = std::vector<std::string>{GetParam().boxId};
    }
};

// The item the player packed stays on the packer as it was, and the packer tries no more.
TEST_P(PackerRefusalTest, ABoxTheSceneCannotMakeLeavesTheItemOnThePackerWithOneLine) {
    Build();
    Engine::LogCapture log;
    BaseItem* gumball = RestOnPacker(0);
    // Two seconds, more than three times the wait, so a packer that tried again would log more
    // than one line.
    Frames(120, FRAME);
    EXPECT_EQ(LoggedLines(log).size(), 1u);
    EXPECT_TRUE(log.Contains(GetParam().logged));
    EXPECT_EQ(gumball->parentItem.Get(), Packer());
    EXPECT_EQ(gumball->attachType, AttachType::Place);
    EXPECT_FALSE(IsHidden(gumball));
    // The scene must still know the gumball under its index; a failed wrapping may not cost the
    // player the item.
    EXPECT_EQ(GetScene()->GetItem(gumball->GetIndex()), gumball);
    EXPECT_NEAR(gumball->GetPosition().x, PACKER_X, 1e-4f);
    EXPECT_NEAR(gumball->GetPosition().y, PACKER_TOP, 1e-4f);
    EXPECT_TRUE(Packer()->waitPackItems.empty());
    EXPECT_EQ(ItemOfKind("brokenbox"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PackerRefusalTest,
                         testing::Values(RefusalCase{"NoSuchKind", "ghost", "item kind ghost that packer makes"},
                                         RefusalCase{"NoModel", "brokenbox", "模型brokenbox未预加载"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A createIds of nullopt means that the packer has no box setting at all. The scriptParams text is
// where the range is read from, so "wide" gives none.
struct ConfigurationCase {
    const char* name;
    std::optional<std::vector<std::string>> createIds;
    std::string scriptParams;
    const char* logged;
};

class PackerConfigurationTest : public PackerItemTest, public testing::WithParamInterface<ConfigurationCase> {};

TEST_P(PackerConfigurationTest, APackerMissingPartOfItsConfigurationSaysSoOnceAndNeverWraps) {
    const ConfigurationCase& c = GetParam();
    Kind("packer").createIds = c.createIds;
    Kind("packer").scriptParams = c.scriptParams;
    Engine::LogCapture log;
    Build();
    EXPECT_TRUE(log.Contains(c.logged));
    // Starts after the line logged at Build, so anything said again while the gumball rests there
    // would show.
    Engine::LogCapture rest;
    BaseItem* gumball = RestOnPacker(0);
    Frames(60, FRAME);
    EXPECT_EQ(gumball->parentItem.Get(), Packer());
    EXPECT_FALSE(IsHidden(gumball));
    EXPECT_TRUE(LoggedLines(rest).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, PackerConfigurationTest,
    testing::Values(ConfigurationCase{"NoBoxes", std::nullopt, "0.5", "打包机未配置包装盒物件packer"},
                    ConfigurationCase{"NoRange", std::vector<std::string>{"box"}, "wide",
                                      "packer packer reads no pack range from its script parameters \"wide\""}),
    [](const testing::TestParamInfo<ConfigurationCase>& info) { return info.param.name; });

// Waiting is not saved: what is left on the packer is waited on afresh once the scene is built again.
TEST_F(PackerItemTest, AnItemLeftOnThePackerIsWrappedAfterTheNextVisitStarts) {
    Build();
    BaseItem* gumball = RestOnPacker(0.2f);
    // A third of a second of waiting is used up before the visit. If it were kept, the 30 frames
    // after the return would make 50 in all, past the 36 needed, and the check there would find
    // the item packed. Counted afresh, it is wrapped between frame 30 and frame 39.
    Frames(20, FRAME);
    const std::uint32_t index = gumball->GetIndex();
    ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack());
    // Found by its index, because the old pointer belongs to the scene that was left.
    BaseItem* back = GetScene()->GetItem(index);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->parentItem.Get(), Packer());
    Frames(30, FRAME);
    EXPECT_FALSE(IsPacked(back));
    Frames(9, FRAME);
    EXPECT_TRUE(IsPacked(back));
}

}  // namespace
}  // namespace Game::Component
