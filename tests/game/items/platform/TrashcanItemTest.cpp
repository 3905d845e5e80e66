/*
 * Drops rubbish on bins and checks what is swallowed, how it jumps in and how the bin shakes
 * afterwards. The fixture builds three bins on the floor: a plain one, a smaller mirrored one and
 * one whose model lacks the destroy point. A drop is made by putting a contact into the item's
 * itemColls and calling CheckColls, which decides at once; the jump, the shake and the removal
 * then need frames to pass. Swallowed items are deleted by the scene, so the tests look them up by
 * an index taken beforehand.
 */
#include "game/items/platform/TrashcanItem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/managers/AudioManager.h"
#include "tests/game/items/base/DropWorld.h"

namespace Game::Component {
namespace {

using Engine::Vector3;
using Json = nlohmann::ordered_json;
using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;
constexpr float FRAME = 1.0f / 60;

// A bin that notes where what it swallows is when its jump ends.
class WatchingBin : public TrashcanItem {
public:
    void PlayDestroyShakeAnim() override {
        // Recorded before the base call, which starts the shake and may move the children along
        // with the bin. Entries of childItems can be empty and are skipped. The position is in the
        // world, the scale is local.
        for (const auto& child : childItems) {
            if (child) swallowed.push_back({child->GetPosition(), child->GetTransform()->GetLocalScale()});
        }
        TrashcanItem::PlayDestroyShakeAnim();
    }

    struct Seen {
        Vector3 position;
        Vector3 scale;
    };
    std::vector<Seen> swallowed;
};

class TrashcanItemTest : public TestSupport::DropWorld {
protected:
    // The kinds differ in one respect each. The bigbin has scale 0.8 and dirX -1, the nopoint has
    // no DestroyPoint child, and the keeper can be dragged like the rubbish but lacks canDestroy.
    TrashcanItemTest() {
        const Json destroyPoint = {{"name", "DestroyPoint"}, {"transform", {{"position", {0, 0.3, 0}}}}};
        modelChildren["bin"] = Json::array({destroyPoint});
        AddKind("bin", 49, "bin", 1);
        modelChildren["bigbin"] = Json::array({destroyPoint});
        ItemData& big = AddKind("bigbin", 49, "bigbin", 1);
        big.scale = 0.8f;
        big.dirX = -1;
        AddKind("nopoint", 49, "nopoint", 1);
        ItemData& rubbish = AddKind("rubbish", 0, "rubbish", 0.4f);
        rubbish.canDrag = rubbish.canDestroy = true;
        AddKind("keeper", 0, "keeper", 0.2f).canDrag = true;
    }

    void SetUp() override {
        BuildDropScene(
            {Placement("bin", 6, FLOOR_TOP), Placement("bigbin", 10, FLOOR_TOP), Placement("nopoint", 14, FLOOR_TOP)});
    }

    // Null when the item of that kind is not a TrashcanItem.
    TrashcanItem* Bin(const std::string& id) const { return dynamic_cast<TrashcanItem*>(ItemOfKind(id)); }
    float DestroyPointY() const { return Bin("bin")->GetDestroyPoint()->GetPosition().y; }

    // Rubbish let go over the bin, this far above its destroy point.
    BaseItem* DropRubbish(BaseItem* bin, float aboveDestroyPoint) {
        // The height is measured from the point of the plain bin, whichever bin is passed; the x
        // comes from the bin passed.
        auto* rubbish = AddItemAs<BaseItem>("rubbish", bin->GetPosition().x, DestroyPointY() + aboveDestroyPoint, 0.4f);
        // The contact is entered by hand, so CheckColls finds the bin without the item first
        // having to move into it.
        rubbish->itemColls.push_back(ModelContact(bin));
        rubbish->CheckColls();
        return rubbish;
    }

    static bool Played(const std::string& sound) {
        return Manager::AudioManager::Instance()->playTimes.contains(sound);
    }
};

TEST_F(TrashcanItemTest, TheFactoryMakesBinsOfTheirScriptType) {
    EXPECT_NE(Bin("bin"), nullptr);
    EXPECT_NE(Bin("nopoint"), nullptr);
    // The point is the very transform found in the model, not a copy of its position.
    EXPECT_EQ(Bin("bin")->GetDestroyPoint(), Bin("bin")->model->Find("DestroyPoint"));
}

struct ReachCase {
    float aboveDestroyPoint;
    bool swallowed;
};

class TrashcanReachTest : public TrashcanItemTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(TrashcanReachTest, TheBinSwallowsWhatIsLetGoLessThanHalfAUnitBelowItsDestroyPoint) {
    const ReachCase& c = GetParam();
    BaseItem* rubbish = DropRubbish(Bin("bin"), c.aboveDestroyPoint);
    // Taken now, because a swallowed item is gone after Settle and its pointer must not be used
    // then.
    const std::uint32_t index = rubbish->GetIndex();
    EXPECT_EQ(rubbish->isDestroy, c.swallowed);
    EXPECT_EQ(rubbish->parentItem.Get() == Bin("bin"), c.swallowed);
    Settle();
    EXPECT_EQ(GetScene()->GetItem(index) == nullptr, c.swallowed);
    if (!c.swallowed) {
        // What the bin refuses falls on to the floor beneath it.
        EXPECT_NEAR(rubbish->GetPosition().y, FLOOR_TOP, 1e-4f);
    }
}

// The limit of -0.5 lies between the last two cases: 0.4 below the point is swallowed, 0.6 below
// is not.
INSTANTIATE_TEST_SUITE_P(Heights, TrashcanReachTest,
                         testing::Values(ReachCase{1, true}, ReachCase{-0.4f, true}, ReachCase{-0.6f, false}));

TEST_F(TrashcanItemTest, TheSwallowedItemShrinksAndJumpsInThenTheBinShakesAndTheItemIsRemovedWithTheSound) {
    auto* bin = AddItemAs<WatchingBin>("bin", 20, FLOOR_TOP);
    Engine::GameObject* point = Engine::GameObject::Create("DestroyPoint", bin->model.Get());
    // The offset of 0.2 to the side makes the target differ from the bin's own x, so a jump to the
    // bin's origin would fail the test.
    point->GetTransform()->SetLocalPosition({0.2f, 0.1f, 0});
    bin->destoryPoint = point->GetTransform();
    // Taken before the shake squashes the bin and moves its point.
    const Vector3 target = point->GetTransform()->GetPosition();
    auto* rubbish = AddItemAs<BaseItem>("rubbish", 20, 3, 0.4f);
    const std::uint32_t index = rubbish->GetIndex();
    rubbish->itemColls.push_back(ModelContact(bin));
    rubbish->CheckColls();
    // Letting go attaches the item straight away; its collider stays on at this moment.
    EXPECT_TRUE(rubbish->coll->IsEnabled());
    EXPECT_EQ(rubbish->attachType, BaseItem::AttachType::Place);

    // Twenty frames are 0.333 s and the jump is still under way. Two more make 0.367 s, by which
    // time it has ended.
    Frames(20, FRAME);
    EXPECT_EQ(GetScene()->GetItem(index), rubbish);
    EXPECT_TRUE(bin->swallowed.empty());
    EXPECT_FALSE(Played("sound_destroy_1"));

    Frames(2, FRAME);
    ASSERT_EQ(bin->swallowed.size(), 1u);
    EXPECT_NEAR(bin->swallowed[0].position.x, target.x, 1e-5f);
    EXPECT_NEAR(bin->swallowed[0].position.y, target.y, 1e-5f);
    // The item ends 0.001 lower in z than the point itself.
    EXPECT_NEAR(bin->swallowed[0].position.z, target.z - 0.001f, 1e-5f);
    EXPECT_FLOAT_EQ(bin->swallowed[0].scale.x, 0.2f);
    EXPECT_FLOAT_EQ(bin->swallowed[0].scale.y, 0.2f);
    EXPECT_EQ(bin->anim, TrashcanItem::Anim::Shake);
    EXPECT_TRUE(Played("sound_destroy_1"));
    EXPECT_EQ(GetScene()->GetItem(index), nullptr);
}

TEST_F(TrashcanItemTest, AnItemHoldingWhatMayNotBeThrownAwayLandsNextToTheBin) {
    auto* rubbish = AddItemAs<BaseItem>("rubbish", 6, 3, 0.4f);
    auto* keeper = AddItemAs<BaseItem>("keeper", 6, 3.4f, 0.2f);
    // The rubbish alone could be thrown away, but it holds a keeper that may not be, so the bin
    // must refuse the pair and leave the two attached.
    ASSERT_TRUE(rubbish->AttachItem(keeper, DepthType::Front, BaseItem::AttachType::Place, false));
    rubbish->itemColls.push_back(ModelContact(Bin("bin")));
    rubbish->CheckColls();
    Settle();
    EXPECT_FALSE(rubbish->isDestroy);
    EXPECT_FALSE(rubbish->parentItem);
    EXPECT_EQ(keeper->parentItem.Get(), rubbish);
    EXPECT_NEAR(rubbish->GetPosition().y, FLOOR_TOP, 1e-4f);
}

// The local scale before the shake. For the bigbin the scale of 0.8 and dirX -1 give -0.8 and 0.8.
struct ShakeCase {
    std::string kind;
    float restX;
    float restY;
};

class TrashcanShakeTest : public TrashcanItemTest, public testing::WithParamInterface<ShakeCase> {};

// Each step's frame time and the factors on the rest scale after it.
struct ShakeStep {
    float dt;
    float x;
    float y;
    TrashcanItem::Anim anim;
};

TEST_P(TrashcanShakeTest, TheShakeSquashesTheBinAtItsOwnSizeAndFacingForAFifthOfASecond) {
    const ShakeCase& c = GetParam();
    TrashcanItem* bin = Bin(c.kind);
    const Vector3 rest = bin->GetTransform()->GetLocalScale();
    ASSERT_FLOAT_EQ(rest.x, c.restX);
    ASSERT_FLOAT_EQ(rest.y, c.restY);
    bin->PlayDestroyShakeAnim();
    using Anim = TrashcanItem::Anim;
    // The timer passes 0.05, 0.15 and 0.25 s, so the third step is beyond the 0.2 s of the shake.
    // For the bigbin the squash gives -0.8 * 1.05 = -0.84 and 0.8 * 0.95 = 0.76; the sign, and
    // with it the facing, must survive.
    for (const ShakeStep& step : {ShakeStep{0.05f, 1.05f, 0.95f, Anim::Shake},
                                  ShakeStep{0.1f, 1.05f, 0.95f, Anim::Shake}, ShakeStep{0.1f, 1, 1, Anim::Static}}) {
        Frames(1, step.dt);
        SCOPED_TRACE(bin->animTimer);
        EXPECT_NEAR(bin->GetTransform()->GetLocalScale().x, c.restX * step.x, 1e-5f);
        EXPECT_NEAR(bin->GetTransform()->GetLocalScale().y, c.restY * step.y, 1e-5f);
        EXPECT_EQ(bin->anim, step.anim);
    }
}

INSTANTIATE_TEST_SUITE_P(Bins, TrashcanShakeTest,
                         testing::Values(ShakeCase{"bin", 1, 1}, ShakeCase{"bigbin", -0.8f, 0.8f}),
                         [](const testing::TestParamInfo<ShakeCase>& info) { return info.param.kind; });

TEST_F(TrashcanItemTest, ASecondSwallowDuringAShakeStartsItAgain) {
    TrashcanItem* bin = Bin("bin");
    bin->PlayDestroyShakeAnim();
    Frames(1, 0.15f);
    bin->PlayDestroyShakeAnim();
    Frames(1, 0.05f);
    // Had the timer run on, it would read 0.2 here.
    EXPECT_FLOAT_EQ(bin->animTimer, 0.05f);
    EXPECT_NEAR(bin->GetTransform()->GetLocalScale().x, 1.05f, 1e-5f);
}

TEST_F(TrashcanItemTest, ABinWithoutItsDestroyPointSwallowsNothing) {
    TrashcanItem* bin = Bin("nopoint");
    auto* rubbish = AddItemAs<BaseItem>("rubbish", 14, 5, 0.4f);
    EXPECT_FALSE(bin->CanDestroyItem(rubbish));
    // The capture begins after CanDestroyItem, so the message found below was logged by
    // GetDestroyPoint. That call falls back to the model's transform instead of returning null.
    Engine::LogCapture log;
    EXPECT_EQ(bin->GetDestroyPoint(), bin->model.Get());
    EXPECT_TRUE(log.Contains("物件nopoint 未配置DestroyPoint"));
}

}  // namespace
}  // namespace Game::Component
