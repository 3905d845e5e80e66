/*
 * Checks containers whose doors slide open and shut, with one door or two, and containers whose
 * setup is faulty. Kinds are adjusted first, then the scene is built, because the slide parameters
 * and the model parts have to be in place when the item is made. A tap switches state, collider
 * shape and shelf at once, while the door positions follow over the frames, so the tests look both
 * right after the tap and after a run of frames. The fault cases use a fixture of their own and
 * compare the item with a plain one.
 */
#include "game/items/base/kinds/SlidingContainerItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/base/kinds/ContainerCItem.h"
#include "game/items/base/kinds/ContainerDItem.h"
#include "tests/game/items/kinds/ContainerWorld.h"

namespace Game::Component {
namespace {

using Json = nlohmann::ordered_json;
using State = SlidingContainerItem::State;
using Type = SlidingContainerItem::Type;
using Const::ItemScriptTypeConst;

// Tolerance for door positions that are reached by adding up many frame steps.
constexpr float CLOSE = 1e-4f;

class SlidingContainerItemTest : public TestSupport::ContainerWorld {
protected:
    // Gives null when the placed item is not a sliding container.
    SlidingContainerItem* Sliding(const std::string& id) const {
        return dynamic_cast<SlidingContainerItem*>(ItemOfKind(id));
    }
    // The door's coordinate along the slide: the one door, or the right one of two.
    static float DoorAt(const BaseItem* container) {
        if (const auto* slider = dynamic_cast<const ContainerCItem*>(container)) return Along(*slider, slider->door.Get());
        const auto* doors = dynamic_cast<const ContainerDItem*>(container);
        // Two doors must mirror each other about the middle, say -0.2 and 0.2. The check runs on
        // each reading, so one coordinate can stand for both doors.
        EXPECT_FLOAT_EQ(Along(*doors, doors->leftDoor.Get()), -Along(*doors, doors->rightDoor.Get()));
        return Along(*doors, doors->rightDoor.Get());
    }
    static float Along(const SlidingContainerItem& container, const Engine::Transform* door) {
        const Engine::Vector3 local = door->GetLocalPosition();
        // Vertical doors move along y and the others along x, both in the parent's local space.
        return container.type == Type::Vertical ? local.y : local.x;
    }
};

struct SlideCase {
    const char* kind;
    float closed;
    float open;
};

class SlideTest : public SlidingContainerItemTest, public testing::WithParamInterface<SlideCase> {};

// The shape and the inside change at the tap; the doors take two seconds, and a tap meanwhile changes nothing.
TEST_P(SlideTest, ATapSwitchesTheStateAtOnceAndTheDoorsSlideForTwoSeconds) {
    const SlideCase& c = GetParam();
    BuildDropScene({WithToy(c.kind, 4)});
    SlidingContainerItem* container = Sliding(c.kind);
    EXPECT_FLOAT_EQ(DoorAt(container), c.closed);
    // Clears the record first, so the sound checks below answer for this tap alone.
    ForgetSounds();
    TapHigh(container);
    EXPECT_EQ(container->state, State::Open);
    EXPECT_TRUE(container->isPlayAnim);
    EXPECT_FLOAT_EQ(ColliderHeight(container), OPEN_HEIGHT);
    EXPECT_TRUE(ShelfEnabled(container));
    EXPECT_TRUE(Touchable(ItemOfKind("toy")));
    for (const char* sound : {"sound_popper", "sound_cabinet_open", "sound_btn_1"}) EXPECT_TRUE(Played(sound)) << sound;

    Frames(59);
    // Halfway is 0.6 for the slider and 0.4 for the double doors. At an even pace the slider
    // covers 1.2 in 120 frames, or 0.01 a frame, so being one frame out would exceed CLOSE.
    EXPECT_NEAR(DoorAt(container), (c.closed + c.open) / 2, CLOSE);
    ForgetSounds();
    // A tap in mid-slide must not reverse the door; the record was cleared again so that an
    // ignored tap can also be seen by its silence.
    TapHigh(container);
    EXPECT_EQ(container->state, State::Open);
    EXPECT_FALSE(Played("sound_oven_close"));
    EXPECT_FALSE(Played("sound_btn_1"));

    Frames(60);
    EXPECT_FALSE(container->isPlayAnim);
    EXPECT_NEAR(DoorAt(container), c.open, CLOSE);
    TapHigh(container);
    EXPECT_EQ(container->state, State::Close);
    // Closing cuts off the shelf at the tap, while the door is still at its open end.
    EXPECT_FALSE(ShelfEnabled(container));
    EXPECT_TRUE(Played("sound_oven_close"));
    Frames(120);
    EXPECT_NEAR(DoorAt(container), c.closed, CLOSE);
}

// For "double" the numbers are those of the right door; the left one runs from -0.2 to -0.6.
INSTANTIATE_TEST_SUITE_P(Kinds, SlideTest,
                         testing::Values(SlideCase{"slider", 0, 1.2f}, SlideCase{"double", 0.2f, 0.6f}));

TEST_F(SlidingContainerItemTest, EachOfTheTwoDoorsTakesTheShapeOfItsOwnCollider) {
    BuildDropScene({Placement("double", 4, FLOOR_TOP)});
    auto* doors = dynamic_cast<ContainerDItem*>(ItemOfKind("double"));
    TapHigh(doors);
    ASSERT_EQ(doors->modelColls.size(), 2u);
    for (std::size_t door = 0; door < 2; ++door) {
        // Colliders pair up by index with the open shapes. Their x offsets differ, so giving both
        // doors one shape, or swapping the two, fails here or at the order check below.
        EXPECT_EQ(doors->modelColls[door]->GetOffset().x, doors->openColls[door]->GetOffset().x);
        EXPECT_FLOAT_EQ(doors->modelColls[door]->GetSize().y, OPEN_HEIGHT);
    }
    EXPECT_LT(doors->modelColls[0]->GetOffset().x, doors->modelColls[1]->GetOffset().x);
}

// As when whatever holds the case switches it off and on.
TEST_F(SlidingContainerItemTest, ADoubleDoorCaseSwitchesTheCollidersOfBothItsDoors) {
    BuildDropScene({Placement("double", 4, FLOOR_TOP)});
    auto* doors = dynamic_cast<ContainerDItem*>(ItemOfKind("double"));
    for (const bool enabled : {false, true}) {
        doors->SetAllCollidersEnabled(enabled);
        for (const auto& collider : doors->modelColls) EXPECT_EQ(collider->IsEnabled(), enabled);
        // The case is closed, so its shelf stays off in both passes: switching the case's
        // colliders back on must not bring the inside into reach.
        EXPECT_FALSE(ShelfEnabled(doors));
    }
}

struct ParamsCase {
    const char* scriptParams;
    Type type;
    float closed;
    float open;
};

class SlideParamsTest : public SlidingContainerItemTest, public testing::WithParamInterface<ParamsCase> {};

TEST_P(SlideParamsTest, TheSlideIsReadFromTheAxisLetterAndTheTwoCoordinates) {
    const ParamsCase& c = GetParam();
    // Set before the scene is built, since the item takes its slide from the kind when it is made.
    Kind("slider").scriptParams = c.scriptParams;
    BuildDropScene({Placement("slider", 4, FLOOR_TOP)});
    SlidingContainerItem* slider = Sliding("slider");
    EXPECT_EQ(slider->type, c.type);
    EXPECT_FLOAT_EQ(slider->doorCloseVal, c.closed);
    EXPECT_FLOAT_EQ(slider->doorOpenVal, c.open);
    TapHigh(slider);
    Frames(120);
    EXPECT_FLOAT_EQ(DoorAt(slider), c.open);
}

// Only a small "v" means vertical; "x" and a capital "V" both come out horizontal. A text without
// the three parts leaves both coordinates at 0, so that door does not move when tapped.
INSTANTIATE_TEST_SUITE_P(Texts, SlideParamsTest,
                         testing::Values(ParamsCase{"v,0.1,0.9", Type::Vertical, 0.1f, 0.9f},
                                         ParamsCase{"x,0,1.2", Type::Horizontal, 0, 1.2f},
                                         ParamsCase{"V,-0.5,0.5", Type::Horizontal, -0.5f, 0.5f},
                                         ParamsCase{"0.3", Type::Vertical, 0, 0}));

TEST_F(SlidingContainerItemTest, WithOneClickSoundTheDoorIsSilentButTheSlideStillClicks) {
    // With a single entry in the list the door itself makes no sound, not even that one.
    Kind("slider").clickSound = std::vector<std::string>{"sound_cabinet_open"};
    BuildDropScene({Placement("slider", 4, FLOOR_TOP)});
    ForgetSounds();
    TapHigh(Sliding("slider"));
    EXPECT_FALSE(Played("sound_cabinet_open"));
    EXPECT_TRUE(Played("sound_btn_1"));
}

struct FaultCase {
    const char* label;
    int scriptType;
    Json children;
    const char* scriptParams;
    // A fragment of the expected log message, not the whole line.
    const char* line;
};

// Describes one model node; components and children are empty unless given.
Json Named(const std::string& name, const Json& components = Json::array(), const Json& children = Json::array()) {
    return {{"name", name}, {"components", components}, {"children", children}};
}

// Has to be defined ahead of OPEN and CLOSE_SHAPE, which copy it: constants in one source file are
// initialised from top to bottom.
const Json SHAPE = {{"type", "BoxCollider2D"}, {"fields", {{"size", {0.8, 1.4}}}}};

class ContainerFaultTest : public TestSupport::ContainerWorld, public testing::WithParamInterface<FaultCase> {};

// A container that cannot be one says so and stays a plain item: what it holds stays in reach and a tap
// changes nothing.
TEST_P(ContainerFaultTest, AMisconfiguredContainerLogsOnceAndStaysAPlainItem) {
    const FaultCase& c = GetParam();
    ItemData& kind = AddKind("broken", c.scriptType, "broken", CLOSED_HEIGHT);
    kind.canTouch = true;
    kind.canPlaceTypes = std::vector<int>{1};
    kind.scriptParams = c.scriptParams;
    modelChildren["broken"] = c.children;
    // Each faulty model still gets a shelf area, so there is something to hold the toy and to
    // check for reach.
    modelChildren["broken"].push_back(PlatformArea(-0.3f, 0.7f));
    // Capturing starts before the build, because the fault is logged while the item is made.
    Engine::LogCapture log;
    BuildDropScene({WithToy("broken", 4)});
    int lines = 0;
    for (const auto& entry : log.Entries()) lines += entry.message.find(c.line) != std::string::npos ? 1 : 0;
    // Exactly one, so a fault that goes unreported fails just as a repeated one does.
    EXPECT_EQ(lines, 1);

    BaseItem* broken = ItemOfKind("broken");
    EXPECT_TRUE(ShelfEnabled(broken));
    EXPECT_TRUE(Touchable(ItemOfKind("toy")));
    TapHigh(broken);
    Frames(20);
    EXPECT_TRUE(ShelfEnabled(broken));
    // A working container would have changed its collider height at the tap; the frames before
    // this give a late change time to show as well.
    EXPECT_FLOAT_EQ(ColliderHeight(broken), CLOSED_HEIGHT);
}

const Json OPEN = Named("Open", Json::array({SHAPE}));
const Json CLOSE_SHAPE = Named("Close", Json::array({SHAPE}));

// Each case spoils one thing. The two slide texts have a valid axis letter but fail on "wide" or
// on a missing third part, and the last case has both doors but a single collider in each of Open
// and Close.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContainerFaultTest,
    testing::Values(
        FaultCase{"box_without_close", ItemScriptTypeConst::CONTAINER, Json::array({OPEN}), "", "has no Close"},
        FaultCase{"close_without_collider", ItemScriptTypeConst::CONTAINER, Json::array({OPEN, Named("Close")}), "",
                  "Close has no box collider"},
        FaultCase{"slider_without_door", ItemScriptTypeConst::CONTAINER_C,
                  Json::array({OPEN, CLOSE_SHAPE, Named("Front")}), "h,0,1", "has no Door"},
        FaultCase{"slide_unreadable", ItemScriptTypeConst::CONTAINER_C,
                  Json::array({OPEN, CLOSE_SHAPE, Named("Front", Json::array(), Json::array({Named("Door")}))}),
                  "h,0,wide", "is not an axis"},
        FaultCase{"slide_short", ItemScriptTypeConst::CONTAINER_C,
                  Json::array({OPEN, CLOSE_SHAPE, Named("Front", Json::array(), Json::array({Named("Door")}))}),
                  "h,1", "is not an axis"},
        FaultCase{"double_with_one_collider_each", ItemScriptTypeConst::CONTAINER_D,
                  Json::array({OPEN, CLOSE_SHAPE,
                               Named("Front", Json::array(), Json::array({Named("LeftDoor"), Named("RightDoor")}))}),
                  "h,0,1", "配置错误"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Game::Component
