/*
 * Checks how the storage box moves: its sideways slide, the wiggle of its button, the scrolling of
 * its shelf, and how a character leaves it. Most tests drive the box with a finger and fixed frame
 * times, so each expected value can be worked out from the number of frames. The scroll step suite
 * instead sets the scene's scroll state directly and runs one frame. The slide has to finish
 * before the shelf is used, which SlideBoxOpen sees to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/managers/CameraManager.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace {

using Engine::Vector2;
using SlideType = Game::Main::View::Scene::StorageBoxCameraMoveType;
using ScrollType = Game::Main::View::Scene::StorageBoxMoveType;
using Game::Main::View::StorageBox;

// Angles read back in [0, 360); this gives them from -180 on.
float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class StorageBoxMotionTest : public TestSupport::SceneTouchWorld {
protected:
    // Two kinds share one tall model, so that a box holding both is stacked higher than the view.
    StorageBoxMotionTest() {
        AddKind("character5", 1, "bigcharacter", 6.72f).canDrag = true;
        AddKind("character6", 1, "bigcharacter", 6.72f).canDrag = true;
    }

    // Looked up on each call, so it still names the current box after a scene is built again.
    StorageBox& Box() const { return *GetScene()->storageBox; }
    // A point inside the box beside the stacked characters, which stand in its middle.
    Vector2 BesideTheStack(float worldY) const {
        // Follows the box as it slides, so the point has to be worked out when it is needed and
        // not before a slide.
        return ScreenOf(Vector2{Box().storageBox->GetPosition().x + 1.8f, worldY});
    }
};

TEST_F(StorageBoxMotionTest, TheButtonSlidesTheBoxOpenAndShutInHalfASecondAndATapReversesIt) {
    BuildTouchScene({Placement("chair", 5, 1)});
    // The box hangs from the right edge of the view. The camera stays still in this test, so the
    // edge can be taken once.
    const float edge = CameraX() + Box().screenHalfWidth;
    // offset is how far the box has come in from the edge: 0 when shut and 2 when open. The floor
    // is shown whenever the box is not fully shut, but answers touches only when it is fully open
    // and at rest.
    struct Step {
        const char* action;
        float offset;
        SlideType slide;
        bool floorShown;
        bool floorAnswers;
    };
    // Each step is one frame of 0.125 s: the slide moves 0.5 a frame.
    const Step steps[] = {
        {"tap", 0.5f, SlideType::MoveLeft, true, false},   {"lift", 1.0f, SlideType::MoveLeft, true, false},
        {"wait", 1.5f, SlideType::MoveLeft, true, false},  {"wait", 2.0f, SlideType::Static, true, true},
        {"wait", 2.0f, SlideType::Static, true, true},     {"tap", 1.5f, SlideType::MoveRight, true, false},
        {"lift", 1.0f, SlideType::MoveRight, true, false}, {"tap", 1.5f, SlideType::MoveLeft, true, false},
        {"lift", 2.0f, SlideType::Static, true, true},     {"tap", 1.5f, SlideType::MoveRight, true, false},
        {"lift", 1.0f, SlideType::MoveRight, true, false}, {"wait", 0.5f, SlideType::MoveRight, true, false},
        {"wait", 0.0f, SlideType::Static, false, false},   {"wait", 0.0f, SlideType::Static, false, false},
    };
    constexpr float dt = 0.125f;
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++ << " " << step.action);
        // As a std::string, so that the comparisons below look at the text and not at pointers.
        const std::string action = step.action;
        if (action == "tap") {
            Press(0, BoxButton(), dt);
        } else if (action == "lift") {
            Release(0, BoxButton(), dt);
        } else {
            Frames(1, dt);
        }
        // Four frames of 0.5 make the full 2, which takes 0.5 s. A tap turns the slide round in
        // its own frame: closing at 1.0, the next tap gives 1.5 and not 0.5.
        EXPECT_FLOAT_EQ(Box().difValX, step.offset);
        EXPECT_EQ(GetScene()->sbCameraMoveType, step.slide);
        EXPECT_FLOAT_EQ(Box().storageBox->GetPosition().x, edge - step.offset);
        EXPECT_EQ(Box().floor->GetGameObject()->IsActiveSelf(), step.floorShown);
        EXPECT_EQ(Box().floorColl->IsEnabled(), step.floorAnswers);
    }
}

TEST_F(StorageBoxMotionTest, AClosedBoxWaitsFiveSecondsThenWigglesItsButtonTwiceEverySixSeconds) {
    BuildTouchScene({Placement("chair", 5, 1)});
    struct Moment {
        int frame;
        float degrees;
    };
    // Frames of 0.25 s: 20 frames of waiting, then the wiggle's clock runs one step a frame,
    // still for 16 steps and swinging for 8, and starts again after 24.
    const Moment moments[] = {{20, 0}, {36, 0},  {37, 5}, {38, 0}, {39, -5}, {40, 0},
                              {41, 5}, {43, -5}, {44, 0}, {45, 0}, {61, 0},  {62, 5}};
    // The count runs on from one moment to the next, so the moments must be in rising order.
    int frame = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.frame);
        for (; frame < moment.frame; ++frame) Frames(1, 0.25f);
        // The first swing starts at frame 37, after 20 frames of waiting and 16 of rest, and goes
        // 5, 0, -5, 0 twice. The second round swings at 62 and not at 61, since the clock's return
        // to zero takes up a frame.
        EXPECT_NEAR(SignedAngle(Box().btn->GetTransform()->GetLocalRotationZ()), moment.degrees, 1e-4f);
    }
}

TEST_F(StorageBoxMotionTest, OpeningStopsTheWiggleAndClosingWaitsAgain) {
    BuildTouchScene({Placement("chair", 5, 1)});
    // Frame 39 is in the middle of a swing, so the check after the tap shows that opening sets the
    // button straight at once.
    Frames(39, 0.25f);
    ASSERT_NEAR(SignedAngle(Box().btn->GetTransform()->GetLocalRotationZ()), -5, 1e-4f);

    TapBoxButton();
    EXPECT_FLOAT_EQ(Box().btn->GetTransform()->GetLocalRotationZ(), 0);
    // 15 s, three times the wait of a closed box, must not start the wiggle while the box is open.
    Frames(60, 0.25f);
    EXPECT_FLOAT_EQ(Box().btn->GetTransform()->GetLocalRotationZ(), 0);
    EXPECT_FLOAT_EQ(Box().waitTimer, 0);

    // Closed again, the box waits its five seconds before the wiggle's clock runs.
    TapBoxButton();
    // 16 frames are 4 s, short of the wait of five; the 8 that follow bring it to 6 s and past it.
    Frames(16, 0.25f);
    EXPECT_FLOAT_EQ(Box().animTimer, 0);
    Frames(8, 0.25f);
    EXPECT_GT(Box().animTimer, 0);
}

// The scroll state before a single frame of dt, and the shelf height, speed and motion expected
// after it.
struct ScrollCase {
    const char* name;
    ScrollType motion;
    float startY;
    float target;
    float dt;
    float expectedY;
    float expectedSpeed;
    ScrollType expectedMotion;
};

// Lets the test framework print a case by its name. It has to be in the namespace of the type to
// be found.
std::ostream& operator<<(std::ostream& out, const ScrollCase& c) { return out << c.name; }

class StorageBoxScrollStepTest : public StorageBoxMotionTest, public testing::WithParamInterface<ScrollCase> {};

// Start, motion and target are set after the scene is built and without any finger, so what is
// seen comes from the scroll step alone.
TEST_P(StorageBoxScrollStepTest, OneLatePassMovesTheShelfByItsMotion) {
    const ScrollCase c = GetParam();
    BuildTouchScene({Placement("chair", 5, 1)});
    Box().SetBoxY(c.startY);
    GetScene()->sbMoveType = c.motion;
    GetScene()->targetSBY = c.target;

    Frames(1, c.dt);

    EXPECT_NEAR(Box().GetBoxY(), c.expectedY, 1e-4f);
    EXPECT_NEAR(GetScene()->sbMoveV, c.expectedSpeed, 1e-3f);
    EXPECT_EQ(GetScene()->sbMoveType, c.expectedMotion);
}

// Follow moves at the gap divided by 0.03: a gap of 0.3 gives speed 10 and a gap of 6 gives 200.
// In 1/60 s the first moves the shelf 0.167. In 1/30 s it would move 0.333, past the target, so
// the shelf stops at 0.3 and turns static.
constexpr float FRAME_60 = 1.0f / 60;

// Elastic closes 5 * dt of the gap: from 2 with dt 0.1 half is left, which is 1. With dt 0.5 the
// share would be 2.5, but the shelf stops at the target and stays elastic for that frame. From
// 0.004 it lands on the target and turns static.
INSTANTIATE_TEST_SUITE_P(
    Motions, StorageBoxScrollStepTest,
    testing::Values(
        ScrollCase{"FollowUp", ScrollType::Follow, 0, 0.3f, FRAME_60, 10 * FRAME_60, 10, ScrollType::Follow},
        ScrollCase{"FollowDown", ScrollType::Follow, 0, -0.3f, FRAME_60, -10 * FRAME_60, -10, ScrollType::Follow},
        ScrollCase{"FollowHasNoSpeedCap", ScrollType::Follow, 0, 6, FRAME_60, 200 * FRAME_60, 200, ScrollType::Follow},
        ScrollCase{"FollowOvershootSnaps", ScrollType::Follow, 0, 0.3f, 1.0f / 30, 0.3f, 10, ScrollType::Static},
        ScrollCase{"FollowOnTarget", ScrollType::Follow, 1, 1, FRAME_60, 1, 0, ScrollType::Static},
        ScrollCase{"ElasticEasesByFiveDt", ScrollType::Elastic, 2, 0, 0.1f, 1, 0, ScrollType::Elastic},
        ScrollCase{"ElasticLongFrameReachesTheTarget", ScrollType::Elastic, 2, 0, 0.5f, 0, 0, ScrollType::Elastic},
        ScrollCase{"ElasticLandsWhenNear", ScrollType::Elastic, 0.004f, 0, FRAME_60, 0, 0, ScrollType::Static},
        ScrollCase{"StaticStays", ScrollType::Static, 1, 0, FRAME_60, 1, 0, ScrollType::Static}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// scroll is how far a finger can pull the shelf from zero, and rest is where it settles after the
// lift. Both hold upward and, negated, downward.
struct SpringCase {
    const char* name;
    std::vector<std::string> characters;
    float rest;
    float scroll;
};

std::ostream& operator<<(std::ostream& out, const SpringCase& c) { return out << c.name; }

class StorageBoxSpringTest : public StorageBoxMotionTest, public testing::WithParamInterface<SpringCase> {};

TEST_P(StorageBoxSpringTest, AFingerScrollsTheShelfWithinItsRangeAndItSpringsBackToItsRest) {
    const SpringCase& c = GetParam();
    BuildTouchScene({Placement("chair", 5, 1)}, c.characters);
    SlideBoxOpen();
    struct Pull {
        float fromY;
        float toY;
        float sign;
    };
    // Each pull goes well past the scroll range, up and then down.
    for (Pull pull : {Pull{2, 9.5f, 1}, Pull{9.5f, 2, -1}}) {
        SCOPED_TRACE(pull.sign);
        // Pressed beside the stack, so the finger takes the shelf and not a character.
        Press(0, BesideTheStack(pull.fromY));
        ASSERT_EQ(GetScene()->clrStorageBoxTouchId, 0);
        // A pull of 7.5 units. The second starts from the rest of the first, so with the tall
        // stack it aims at 2 - 7.5 = -5.5, still beyond the limit of -5.
        MoveTo(0, BesideTheStack(pull.toY));
        Frames(60);
        // The finger is still down, so the shelf is held at its limit, 3 beyond the rest position
        // in both cases.
        EXPECT_NEAR(Box().GetBoxY(), pull.sign * c.scroll, 1e-3f);
        Release(0, BesideTheStack(pull.toY));
        EXPECT_EQ(GetScene()->sbMoveType, ScrollType::Elastic);
        Frames(120);
        // An empty box returns to 0. The tall stack stays at 2 or -2, depending on which way it
        // was pulled.
        EXPECT_FLOAT_EQ(Box().GetBoxY(), pull.sign * c.rest);
        EXPECT_EQ(GetScene()->sbMoveType, ScrollType::Static);
    }
}

// Two characters of 6.72 stack 14.24 high.
INSTANTIATE_TEST_SUITE_P(Stacks, StorageBoxSpringTest,
                         testing::Values(SpringCase{"Empty", {}, 0, 3},
                                         SpringCase{
                                             "TallerThanTheView", {"character5,2,0,0", "character6,2,0,8"}, 2, 5}),
                         [](const testing::TestParamInfo<SpringCase>& info) { return std::string(info.param.name); });

struct LeaveCase {
    const char* name;
    // A world point, or with x 0 a height inside the box beside the stack.
    Vector2 leaveAt;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& c) { return out << c.name; }

class StorageBoxLeaveTest : public StorageBoxMotionTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(StorageBoxLeaveTest, ACharacterPulledOutOfTheOpenBoxJoinsThePlaceAndStaysThere) {
    const LeaveCase& c = GetParam();
    BuildTouchScene({Placement("chair", 5, 1)}, {"character2,2,0,0"});
    SlideBoxOpen();
    BaseItem* character = ItemOfKind("character2");
    const Vector2 start = ScreenOf(character);
    Press(0, start);
    ASSERT_EQ(Record(0).selectItem.Get(), character);

    // The first moves inside the open box keep the character in it.
    MoveTo(0, start + Vector2{0, 30});
    // 60 pixels are less than one world unit, so the finger is still well inside the box.
    MoveTo(0, start + Vector2{0, 60});
    EXPECT_EQ(character->archiveData->layer, Scene::LAYER_STORAGE_BOX);
    EXPECT_EQ(Box().items.size(), 1u);

    // The point beside the stack is worked out here because it depends on where the open box
    // stands. At height 0.7 it is within the box's width but on its floor, which also counts as
    // leaving.
    MoveTo(0, c.leaveAt.x == 0 ? BesideTheStack(c.leaveAt.y) : ScreenOf(c.leaveAt));
    EXPECT_EQ(character->archiveData->layer, Scene::LAYER_SCENE);
    EXPECT_EQ(character->archiveData->mapId, 1);
    // Layer, map and parent must change together, and the box must forget the character, or it
    // would belong to both.
    EXPECT_EQ(character->GetTransform()->GetParent(), GetScene()->map->sceneLayerItem.Get());
    EXPECT_TRUE(Box().items.empty());
    EXPECT_FLOAT_EQ(Box().boxHeight, 0);
    EXPECT_EQ(GetScene()->clrStorageBoxTouchId, -1);
    // Held long enough for the character to catch up with the finger, then let go.
    MoveTo(0, ScreenOf(Vector2{10, 4}));
    Frames(30);
    Release(0, ScreenOf(Vector2{10, 4}));
    Frames(30);
    EXPECT_EQ(character->archiveData->layer, Scene::LAYER_SCENE);
    EXPECT_NEAR(character->GetPosition().x, 10, 0.5f);

    // It now belongs to this place, not to the box.
    LeaveScene();
    ASSERT_TRUE(BuildScene(1));
    // The earlier pointer belonged to the scene that was cleared, so the item is looked up again
    // in the new one.
    character = ItemOfKind("character2");
    ASSERT_TRUE(character);
    EXPECT_EQ(character->archiveData->layer, Scene::LAYER_SCENE);
    EXPECT_NEAR(character->GetPosition().x, 10, 0.5f);
    // The box was written with the character in it, so an empty box shows that the saved archive
    // decides and not the box's starting content.
    EXPECT_TRUE(Box().items.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, StorageBoxLeaveTest,
                         testing::Values(LeaveCase{"OutOfTheBox", {12, 4}}, LeaveCase{"OntoItsFloor", {0, 0.7f}}),
                         [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

}  // namespace
