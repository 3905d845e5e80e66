/*
 * Checks an item that turns through a list of angles, one step per tap. The constructor registers
 * kinds with good, short, empty and unreadable parameters, and SetUp places one of each in a row.
 * Tap sends a press and a release through the scene and then runs enough frames for a default turn
 * to end; tests that watch the turn itself send the touches and step the frames themselves.
 * Results are read from the model's local rotation, the item's state fields, the sound record and
 * the captured log.
 */
#include "game/items/base/kinds/RotateItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/const/AttributeName.h"
#include "game/managers/AudioManager.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using Const::AttributeName;
using Json = nlohmann::ordered_json;
using TestSupport::SceneTestWorld;

constexpr float FLOOR_TOP = SceneTestWorld::FLOOR_TOP;
// A default turn needs 15 of these frames; the 20 that Tap runs leave five to spare.
constexpr float FRAME = 1.0f / 60;
// A turn at the default speed takes a quarter of a second.
constexpr int TURN_FRAMES = 20;

class RotateItemTest : public TestSupport::SceneTouchWorld {
protected:
    // What the rotators said while the scene was built and since.
    Engine::LogCapture log;

    RotateItemTest() {
        AddRotator("sign", "0,90,180");
        AddRotator("vane", "350,10");
        AddRotator("single", "45");
        AddRotator("bare", "");
        AddRotator("garbled", "0,ninety");
        ItemData& fast = AddRotator("fast", "0,90");
        // Names and values sit in two parallel lists, so "speed" at index 0 belongs to "8" at
        // index 0.
        fast.parmsKey = std::vector<std::string>{"speed"};
        fast.parmsVal = std::vector<std::string>{"8"};
        ItemData& stalled = AddRotator("stalled", "0,90");
        stalled.parmsKey = std::vector<std::string>{"speed"};
        stalled.parmsVal = std::vector<std::string>{"0"};
    }

    void SetUp() override {
        BuildTouchScene({Placement("sign", 1, FLOOR_TOP), Placement("vane", 3, FLOOR_TOP),
                         Placement("single", 5, FLOOR_TOP), Placement("bare", 7, FLOOR_TOP),
                         Placement("garbled", 9, FLOOR_TOP), Placement("fast", 11, FLOOR_TOP),
                         Placement("stalled", 13, FLOOR_TOP)});
    }

    // The three sounds carry the id and a different ending, so Played can tell which item sounded
    // and for what reason. The kind is returned so that a caller can add a speed to it.
    ItemData& AddRotator(const std::string& id, const std::string& angles) {
        ItemData& kind = AddKind(id, 107, id, 1);
        kind.canTouch = true;
        kind.scriptParams = angles;
        kind.clickSound = std::vector<std::string>{"sound_" + id + "_click"};
        kind.quicklyClickSound = std::vector<std::string>{"sound_" + id + "_tap"};
        kind.dragSound = std::vector<std::string>{"sound_" + id + "_turn"};
        return kind;
    }

    // Gives null when the placed item is not a RotateItem.
    RotateItem* Rotator(const std::string& id) const { return dynamic_cast<RotateItem*>(ItemOfKind(id)); }

    // A tap, then frames until a turn has ended.
    void Tap(RotateItem* rotator) {
        const Engine::Vector2 on = ScreenOf(rotator);
        // Press and release share one point with no frame between them, so the touch counts as a
        // tap and not as a drag.
        Press(0, on);
        Release(0, on);
        Frames(TURN_FRAMES, FRAME);
    }

    static float Angle(const RotateItem* rotator) { return rotator->model->GetLocalRotationZ(); }
    // Tells whether a sound has been played at all, not how often or when.
    static bool Played(const std::string& sound) {
        return Manager::AudioManager::Instance()->playTimes.contains(sound);
    }
};

TEST_F(RotateItemTest, EachTapTurnsToTheNextAngleWalkingTheListForthAndBack) {
    RotateItem* sign = Rotator("sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_FLOAT_EQ(Angle(sign), 0);
    std::vector<float> angles;
    for (int tap = 0; tap < 6; ++tap) {
        Tap(sign);
        angles.push_back(Angle(sign));
    }
    // The list indices run 1, 2, 1, 0, 1, 2, turning back at either end without repeating it. The
    // comparison is exact, so a turn has to finish on the listed angle itself and not just close
    // to it.
    EXPECT_EQ(angles, (std::vector<float>{90, 180, 90, 0, 90, 180}));
    EXPECT_FALSE(sign->isPlayAnim);
}

TEST_F(RotateItemTest, AReloadInTheMiddleShowsTheSavedAngleAndWalksOnInTheSavedDirection) {
    // Three taps show 90, 180 and 90 again, which leaves index 1 on the way back. Index 1 on the
    // way out shows the same angle, so the direction has to be saved as well.
    for (int tap = 0; tap < 3; ++tap) Tap(Rotator("sign"));
    Json record;
    Rotator("sign")->PackData(record);
    EXPECT_EQ(record[AttributeName::INT_PARAM_1], 1);
    EXPECT_EQ(record[AttributeName::INT_PARAM_2], 1);

    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    GetScene()->canTouch = true;
    // Looked up again, because the rebuilt scene holds a new item in place of the old one.
    RotateItem* sign = Rotator("sign");
    EXPECT_EQ(sign->state, 1);
    EXPECT_TRUE(sign->turnLeft);
    EXPECT_FLOAT_EQ(Angle(sign), 90);
    Tap(sign);
    // Had the direction been lost, this tap would go on to 180 instead.
    EXPECT_FLOAT_EQ(Angle(sign), 0);
}

// From 350 toward 10 the vane passes 0 and never 180.
TEST_F(RotateItemTest, ATurnTakesTheShortWayRound) {
    RotateItem* vane = Rotator("vane");
    ASSERT_FLOAT_EQ(Angle(vane), 350);
    const Engine::Vector2 on = ScreenOf(vane);
    Press(0, on);
    Release(0, on);
    EXPECT_FLOAT_EQ(vane->targetVal, 10);
    // Both ends of the turn lie 10 degrees from zero, so this starts at the largest distance the
    // short way allows.
    float least = 10;
    // Steps one frame at a time in place of Tap, so that the angles in between are seen too.
    while (vane->isPlayAnim) {
        // Folds the angle into -180 to 180: 350 gives 530, then 170, then -10, while 10 stays 10.
        // Going the long way would reach values near 180 and break the limit below.
        const float fromZero = std::fmod(Angle(vane) + 180, 360.0f) - 180;
        EXPECT_LE(std::abs(fromZero), 10.001f) << vane->timer;
        least = std::min(least, std::abs(fromZero));
        Frames(1, FRAME);
    }
    // At an even pace 20 degrees over 15 frames are about 1.3 a frame, so some frame must fall
    // within 1.5 of zero.
    EXPECT_LT(least, 1.5f);
    EXPECT_NEAR(Angle(vane), 10, 1e-3f);
    EXPECT_EQ(vane->state, 1);
}

TEST_F(RotateItemTest, TheTurnSpeedComesFromTheFirstNamedValue) {
    RotateItem* fast = Rotator("fast");
    EXPECT_FLOAT_EQ(fast->rotateSpeed, 8);
    const Engine::Vector2 on = ScreenOf(fast);
    Press(0, on);
    Release(0, on);
    // Eight frames are about 0.13 seconds, too few for a default turn of a quarter second, so the
    // test fails if the configured speed is ignored.
    Frames(8, FRAME);
    EXPECT_FALSE(fast->isPlayAnim);
    EXPECT_FLOAT_EQ(Angle(fast), 90);
}

// Touch-down is silent; the tap plays its sound, the turn the click and the turning loop until it ends.
TEST_F(RotateItemTest, OnlyTheTurnSoundsBesidesTheTap) {
    RotateItem* sign = Rotator("sign");
    const Engine::Vector2 on = ScreenOf(sign);
    Press(0, on);
    EXPECT_FALSE(Played("sound_sign_click"));
    Release(0, on);
    EXPECT_TRUE(Played("sound_sign_tap"));
    EXPECT_TRUE(Played("sound_sign_click"));
    // The player for the turning loop is held while the turn runs and let go when it ends.
    EXPECT_TRUE(sign->audioPlayer);
    Frames(TURN_FRAMES, FRAME);
    EXPECT_FALSE(sign->audioPlayer);
}

struct StillCase {
    std::string kind;
    float angle;
};

class RotateItemStillTest : public RotateItemTest, public testing::WithParamInterface<StillCase> {};

TEST_P(RotateItemStillTest, ARotatorWithoutTwoAnglesOnlyPlaysItsTapSound) {
    RotateItem* rotator = Rotator(GetParam().kind);
    Tap(rotator);
    Tap(rotator);
    EXPECT_FLOAT_EQ(Angle(rotator), GetParam().angle);
    EXPECT_FALSE(rotator->isPlayAnim);
    EXPECT_TRUE(Played("sound_" + GetParam().kind + "_tap"));
    // Two taps could turn out and back to the same angle, so the missing click is what shows that
    // no turn began.
    EXPECT_FALSE(Played("sound_" + GetParam().kind + "_click"));
}

// A single angle is still shown, though there is nothing to turn to; an empty or unreadable list
// leaves the model at 0.
INSTANTIATE_TEST_SUITE_P(Kinds, RotateItemStillTest,
                         testing::Values(StillCase{"single", 45}, StillCase{"bare", 0}, StillCase{"garbled", 0}),
                         [](const testing::TestParamInfo<StillCase>& info) { return info.param.kind; });

TEST_F(RotateItemTest, MissingOrUnreadableParametersAreLoggedOnceAndADeadSpeedKeepsTheDefault) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        const std::string& line = entry.message;
        // The capture holds whatever was logged while the scene was built, so only the rotators'
        // own messages are kept.
        if (line.starts_with("item kind") || line.ends_with("未配置旋转参数")) lines.push_back(line);
    }
    // Sorting frees the check from the order in which the items were built. The whole list is
    // compared, so a repeated line, or one from a well-configured kind, fails too.
    std::ranges::sort(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "bare 未配置旋转参数",
                         "item kind garbled: the angles \"0,ninety\" are not whole degrees, it does not turn",
                         "item kind stalled: the turn speed \"0\" is no positive number, the default is used"}));
    EXPECT_FLOAT_EQ(Rotator("stalled")->rotateSpeed, RotateItem::DEFAULT_ROTATE_SPEED);
}

TEST_F(RotateItemTest, AnIndexOutOfTheListShowsTheFirstAngle) {
    RotateItem* sign = Rotator("sign");
    // The list has the indices 0 to 2, so 3 is the first past its end and -1 the first before its
    // start.
    for (const int index : {3, -1}) {
        // Moves to 180 first, so that the return to the first angle is a real change and not the
        // state it began in.
        sign->SetState(2);
        sign->SetState(index);
        EXPECT_EQ(sign->state, 0) << index;
        EXPECT_FLOAT_EQ(Angle(sign), 0) << index;
    }
}

}  // namespace
}  // namespace Game::Component
