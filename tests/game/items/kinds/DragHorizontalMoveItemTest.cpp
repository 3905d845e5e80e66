#include "game/items/base/kinds/DragHorizontalMoveItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/const/AttributeName.h"
#include "game/main/model/SceneModel.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using Const::AttributeName;
using Json = nlohmann::ordered_json;
using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;
constexpr float NEAR = 1e-4f;

// Rail items that a finger slides without taking them; the curtain runs from x 2 to 6 and starts at 3.
class DragHorizontalMoveItemTest : public TestSupport::SceneTouchWorld {
protected:
    // What the rails said while the scene was built and since.
    Engine::LogCapture log;

    DragHorizontalMoveItemTest() {
        AddRail("curtain", "2,6");
        AddRail("loose", "");
        AddRail("oneend", "4");
        AddRail("backwards", "6,2");
        AddRail("garbled", "2,six");
    }

    void SetUp() override {
        BuildTouchScene({Placement("curtain", 3, FLOOR_TOP), Placement("loose", 8, FLOOR_TOP),
                         Placement("oneend", 10, FLOOR_TOP), Placement("backwards", 12, FLOOR_TOP),
                         Placement("garbled", 14, FLOOR_TOP)});
    }

    void AddRail(const std::string& id, const std::string& limits) {
        ItemData& kind = AddKind(id, 257, id, 1);
        kind.canTouch = kind.lockCamera = true;
        kind.scriptParams = limits;
    }

    DragHorizontalMoveItem* Rail(const std::string& id) const {
        return dynamic_cast<DragHorizontalMoveItem*>(ItemOfKind(id));
    }

    // A finger goes down on the item's middle and moves sideways by each step in turn; the item's x after each.
    std::vector<float> Slide(const BaseItem* item, const std::vector<float>& steps) {
        Engine::Vector2 finger = item->model->GetPosition().XY();
        Press(0, ScreenOf(finger));
        std::vector<float> places;
        for (const float step : steps) {
            finger.x += step;
            MoveTo(0, ScreenOf(finger));
            places.push_back(item->GetPosition().x);
        }
        Release(0, ScreenOf(finger));
        return places;
    }

    static std::vector<float> Rounded(std::vector<float> values) {
        for (float& value : values) value = std::round(value * 1000) / 1000;
        return values;
    }

    // In the archive file, among the records of the map saved last.
    const Json* RecordOf(std::uint32_t index) {
        saved = SavedArchive();
        return SavedRecord(saved["mapsData"][0]["data"], index);
    }

    Json saved;
};

// Past the end the finger goes on alone; as soon as it turns back the curtain follows by the same amount.
TEST_F(DragHorizontalMoveItemTest, TheRailMovesByTheFingersStepsWithinItsLimits) {
    DragHorizontalMoveItem* curtain = Rail("curtain");
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(Rounded(Slide(curtain, {1, 3, 1, -1, -5, -1, 0.5f})), (std::vector<float>{4, 6, 6, 5, 2, 2, 2.5f}));
    EXPECT_NEAR(curtain->GetPosition().y, FLOOR_TOP, NEAR);
    EXPECT_FALSE(curtain->isDrag);
}

struct BrokenRailCase {
    std::string kind;
    std::string limits;
};

class BrokenRailTest : public DragHorizontalMoveItemTest, public testing::WithParamInterface<BrokenRailCase> {};

TEST_P(BrokenRailTest, ARailWithoutTwoOrderedLimitsIsLoggedOnceAndStaysAPlainItem) {
    const BrokenRailCase& c = GetParam();
    const std::string line = "item kind " + c.kind + ": the rail limits \"" + c.limits +
                             "\" are not two ordered numbers, it moves as a plain item";
    EXPECT_EQ(std::ranges::count_if(log.Entries(), [&](const auto& entry) { return entry.message == line; }), 1);
    DragHorizontalMoveItem* rail = Rail(c.kind);
    const float x = rail->GetPosition().x;
    EXPECT_EQ(Rounded(Slide(rail, {1, -2})), Rounded({x, x}));
}

INSTANTIATE_TEST_SUITE_P(Limits, BrokenRailTest,
                         testing::Values(BrokenRailCase{"loose", ""}, BrokenRailCase{"oneend", "4"},
                                         BrokenRailCase{"backwards", "6,2"}, BrokenRailCase{"garbled", "2,six"}),
                         [](const testing::TestParamInfo<BrokenRailCase>& info) { return info.param.kind; });

TEST_F(DragHorizontalMoveItemTest, AnUntouchedRailIsSavedAsUntouchedAndStaysWhereTheMapPutsIt) {
    const std::uint32_t index = Rail("curtain")->GetIndex();
    LeaveScene();
    const Json* record = RecordOf(index);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ((*record)[AttributeName::STATE], 0);
    ASSERT_TRUE(BuildScene(1));
    EXPECT_FALSE(Rail("curtain")->isInited);
    EXPECT_NEAR(Rail("curtain")->GetPosition().x, 3, NEAR);
}

// Touched once, it stays touched over later visits in which nobody touches it.
TEST_F(DragHorizontalMoveItemTest, ATouchedRailKeepsItsPlaceOverVisits) {
    Slide(Rail("curtain"), {1.5f});
    const std::uint32_t index = Rail("curtain")->GetIndex();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        LeaveScene();
        const Json* record = RecordOf(index);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ((*record)[AttributeName::STATE], 1);
        EXPECT_NEAR((*record)[AttributeName::FLOAT_PARAM_1].get<float>(), 4.5f, NEAR);
        ASSERT_TRUE(BuildScene(1));
        EXPECT_TRUE(Rail("curtain")->isInited);
        EXPECT_NEAR(Rail("curtain")->GetPosition().x, 4.5f, NEAR);
    }
}

// A place saved beyond the limits the rail has now comes back at the nearer end.
TEST_F(DragHorizontalMoveItemTest, ASavedPlaceIsKeptWithinTheLimits) {
    Slide(Rail("curtain"), {1});
    const std::uint32_t index = Rail("curtain")->GetIndex();
    LeaveScene();
    for (const auto& record : *Main::Model::SceneModel::Instance()->FindMapArchive(1)) {
        if (record->index == index) record->floatParam1 = 9;
    }
    ASSERT_TRUE(BuildScene(1));
    EXPECT_NEAR(Rail("curtain")->GetPosition().x, 6, NEAR);
    EXPECT_NEAR(Rail("curtain")->archiveData->x, 6, NEAR);
}

}  // namespace
}  // namespace Game::Component
