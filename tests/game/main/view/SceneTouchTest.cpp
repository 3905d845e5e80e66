/*
 * Puts fingers on a built scene and checks who gets each touch: an item, the storage box, its
 * button, the camera or the interface. The tests build a scene, then send presses, moves and lifts
 * that each run a frame, so the finger's record and the scene's claims can be read straight
 * afterwards. A claim is the finger id kept in clrCameraTouchId or clrStorageBoxTouchId, with -1
 * when no finger holds it. Two parameterised suites cover the scrolling at the screen's edges
 * while an item is dragged, and the camera's motion after a pan.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "game/core/ClientConfig.h"
#include "game/managers/CameraManager.h"
#include "game/managers/UIManager.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace {

using CameraMoveType = Game::Main::View::Scene::CameraMoveType;
using Engine::Vector2;

// The screen width in pixels that the edge cases below are worked out from; a fifth of it is 256.
constexpr float WIDTH = 1280;

class SceneTouchTest : public TestSupport::SceneTouchWorld {
protected:
    // Kinds have to be added before BuildTouchScene, which starts the game and writes them out.
    // The crate keeps the default flags, so it serves as an item that cannot be touched.
    SceneTouchTest() {
        AddKind("button", 0, "button", 1).canTouch = true;
        AddKind("crate", 0, "crate", 1);
    }

    // A point of the background: nothing under it but the floor.
    static Vector2 Background() { return {640, 600}; }
};

TEST_F(SceneTouchTest, AnUntouchableItemInFrontIsPassedOverForTheTouchableOneBehind) {
    // The lower item is drawn in front and comes first under the finger.
    BuildTouchScene({Placement("table", 5, 1), Placement("chair", 5, 1.3f)});
    // The point must lie over both items, or the choice between them would not be tested.
    Press(0, ScreenOf(Vector2{5, 1.6f}));
    EXPECT_EQ(Record(0).selectItem.Get(), ItemOfKind("chair"));
    EXPECT_TRUE(ItemOfKind("chair")->isDrag);
}

TEST_F(SceneTouchTest, WithOnlyUntouchableItemsUnderTheFingerTheFirstIsTaken) {
    BuildTouchScene({Placement("table", 5, 1), Placement("crate", 5, 1.3f)});
    Press(0, ScreenOf(Vector2{5, 1.6f}));
    EXPECT_EQ(Record(0).selectItem.Get(), ItemOfKind("table"));
    EXPECT_FALSE(ItemOfKind("table")->isDrag);
}

TEST_F(SceneTouchTest, InsideTheBoxAreaOnlyTheBoxsCharactersAreTaken) {
    BuildTouchScene({Placement("chair", 17.2f, 1)}, {"character2,2,0,0"});
    SlideBoxOpen();
    BaseItem* character = ItemOfKind("character2");

    // The chair stands where the open box covers it. The press claims the box, not the camera,
    // although it hits none of the box's characters.
    Press(0, ScreenOf(ItemOfKind("chair")));
    EXPECT_FALSE(Record(0).selectItem);
    EXPECT_TRUE(Record(0).inSBArea);
    EXPECT_EQ(GetScene()->clrStorageBoxTouchId, 0);
    EXPECT_EQ(GetScene()->clrCameraTouchId, -1);
    Release(0, ScreenOf(ItemOfKind("chair")));

    Press(1, ScreenOf(character));
    EXPECT_EQ(Record(1).selectItem.Get(), character);
    EXPECT_TRUE(character->isInSBArea);
}

TEST_F(SceneTouchTest, ACharacterTakenInTheBoxStaysUntilTheFingerLeavesTheBox) {
    BuildTouchScene({Placement("chair", 5, 1)}, {"character2,2,0,0"});
    SlideBoxOpen();
    BaseItem* character = ItemOfKind("character2");
    const Vector2 start = ScreenOf(character);
    Press(0, start);
    const Engine::Vector3 held = character->GetTransform()->GetLocalPosition();

    // The finger scrolls the shelf, which carries the character; the character itself stays put on it.
    MoveTo(0, start + Vector2{0, -40});
    EXPECT_EQ(character->GetTransform()->GetLocalPosition(), held);
    // The drag of 40 pixels went into the shelf's own offset, which is why the character's local
    // position is unchanged.
    EXPECT_LT(GetScene()->storageBox->GetBoxY(), 0);
    EXPECT_EQ(character->archiveData->layer, Scene::LAYER_STORAGE_BOX);

    // This point is left of the open box, so the character changes to the scene layer and the
    // finger's claim on the box ends in the same frame.
    MoveTo(0, ScreenOf(Vector2{12, 4}));
    EXPECT_EQ(character->archiveData->layer, Scene::LAYER_SCENE);
    EXPECT_FALSE(Record(0).inSBArea);
    EXPECT_EQ(GetScene()->clrStorageBoxTouchId, -1);
    EXPECT_TRUE(GetScene()->storageBox->items.empty());
    // The character trails the finger, so it gets some frames to arrive before its position is
    // compared.
    Frames(30);
    EXPECT_NEAR(character->GetPosition().x, 12, 0.5f);
}

TEST_F(SceneTouchTest, ATapOnTheBoxButtonTogglesTheBoxAndTakesNothingElse) {
    BuildTouchScene({Placement("chair", 17.75f, 4.6f)});
    auto& box = *GetScene()->storageBox;
    // One fixed point serves both taps. The slide covers 4 units a second, so the press and lift
    // frames of the first tap move the button only about 0.13.
    const Vector2 button = ScreenOf(Vector2{17.75f, 5.12f});
    struct Step {
        bool open;
        const char* name;
    };
    for (Step step : {Step{true, "Close"}, Step{false, "Open"}}) {
        SCOPED_TRACE(step.name);
        Press(0, button);
        EXPECT_TRUE(Record(0).isClickSBBtn);
        EXPECT_FALSE(Record(0).selectItem);
        EXPECT_EQ(GetScene()->clrCameraTouchId, -1);
        // The box switches on the press and not on the lift, so the new state is checked while the
        // finger is still down.
        EXPECT_EQ(GetScene()->isSBOpen, step.open);
        EXPECT_EQ(box.isOpen, step.open);
        EXPECT_EQ(box.btn->GetName(), step.name);
        EXPECT_FALSE(ItemOfKind("chair")->isDrag);
        Release(0, button);
    }
}

TEST_F(SceneTouchTest, ASecondFingerCannotTakeTheCameraButMayTakeAnItem) {
    BuildTouchScene({Placement("chair", 5, 1)});
    Press(0, Background());
    ASSERT_EQ(GetScene()->clrCameraTouchId, 0);
    EXPECT_TRUE(Record(0).canClrCameraMove);

    Press(1, Background() + Vector2{100, 0});
    EXPECT_EQ(GetScene()->clrCameraTouchId, 0);
    EXPECT_FALSE(Record(1).canClrCameraMove);

    Press(2, ScreenOf(ItemOfKind("chair")));
    EXPECT_EQ(Record(2).selectItem.Get(), ItemOfKind("chair"));
    EXPECT_EQ(GetScene()->clrCameraTouchId, 0);
}

TEST_F(SceneTouchTest, AClaimWhoseFingerWentUnseenIsDroppedAtTheNextTouchDown) {
    // The next touch comes once from another finger and once from the same id again; neither may
    // be held up by the old claim.
    for (int next : {1, 0}) {
        SCOPED_TRACE(next);
        BuildTouchScene({Placement("chair", 5, 1)});
        Press(0, Background());
        ASSERT_EQ(GetScene()->clrCameraTouchId, 0);
        // The lift happens while the scene takes no input.
        GetScene()->canTouch = false;
        Release(0, Background());
        GetScene()->canTouch = true;
        // The lift went by unnoticed, so the claim still names finger 0 although that finger is
        // gone.
        EXPECT_EQ(GetScene()->clrCameraTouchId, 0);

        Press(next, Background());
        EXPECT_EQ(GetScene()->clrCameraTouchId, next);
        EXPECT_TRUE(Record(next).canClrCameraMove);
        Release(next, Background());
        // The scene is left here because the next round builds it again from the start.
        LeaveScene();
    }
}

TEST_F(SceneTouchTest, TwelveFingersOrAFingerIdOutsideTheRecordsDispatchNothing) {
    struct Case {
        int fingers;
        int firstId;
        bool taken;
    };
    BuildTouchScene({Placement("chair", 5, 1)});
    const Vector2 chair = ScreenOf(ItemOfKind("chair"));
    // Eleven fingers are still handled, twelve at once are ignored as a whole, and the ids 12 and
    // -1 are turned away even when the finger is alone.
    for (Case c : {Case{11, 0, true}, Case{12, 0, false}, Case{1, 12, false}, Case{1, -1, false}}) {
        SCOPED_TRACE(testing::Message() << c.fingers << " fingers from id " << c.firstId);
        // All the fingers go down before the one frame runs, so the scene meets the full number at
        // once. The steps of 2 pixels keep them apart but close to the chair's centre.
        for (int i = 0; i < c.fingers; ++i) Engine::Input::PointerDown(c.firstId + i, chair + Vector2{0, 2.0f * i});
        Frames(1);
        EXPECT_EQ(ItemOfKind("chair")->isDrag, c.taken);
        for (int i = 0; i < c.fingers; ++i) Engine::Input::PointerUp(c.firstId + i, chair);
        // The chair must be let go again before the next case, which uses the same scene.
        Frames(2);
        EXPECT_FALSE(ItemOfKind("chair")->isDrag);
    }
}

// x is the finger's place in screen pixels, speed the camera's signed speed in world units a
// second, and claimed whether the dragging finger also holds the camera.
struct EdgeCase {
    float x;
    bool boxOpen;
    CameraMoveType motion;
    float speed;
    bool claimed;
};

class SceneEdgeScrollTest : public TestSupport::SceneTouchWorld, public testing::WithParamInterface<EdgeCase> {};

TEST_P(SceneEdgeScrollTest, DraggingIntoTheOuterFifthScrollsTheCamera) {
    const EdgeCase c = GetParam();
    BuildTouchScene({Placement("chair", 20, 1)});
    // The camera starts away from the map's left end, so that it has room to scroll both ways.
    Game::Manager::CameraManager::Instance()->SetPositionX(20);
    // Only the flag is set and the box does not slide, so the case depends on the scene's state
    // and not on where the box is.
    GetScene()->isSBOpen = c.boxOpen;
    Press(0, ScreenOf(ItemOfKind("chair")));
    // At the edge first, so leaving it shows the stop.
    MoveTo(0, {1, 300});
    MoveTo(0, {c.x, 300});
    EXPECT_EQ(GetScene()->cameraMoveType, c.motion);
    EXPECT_EQ(GetScene()->clrCameraTouchId, c.claimed ? 0 : -1);
    // The static cases end here, since they have no speed or movement to compare.
    if (c.motion != CameraMoveType::Uniform) return;
    EXPECT_FLOAT_EQ(GetScene()->cameraMoveV, c.speed);
    // Measured after the moves, which already scrolled the camera, so the difference covers just
    // the next frame: at -10.24 units a second, 0.1 s gives -1.024.
    const float before = CameraX();
    Frames(1, 0.1f);
    EXPECT_NEAR(CameraX() - before, c.speed * 0.1f, 1e-4f);
}

// The speed grows with the depth in the zone: at x 0 the finger is 256 pixels deep, and 256 / 25
// is 10.24. Exactly on a zone's border, at 256 or 1024, the finger still counts as inside, with
// speed 0. An open box turns off the right zone but not the left one.
INSTANTIATE_TEST_SUITE_P(Zones, SceneEdgeScrollTest,
                         testing::Values(EdgeCase{0, false, CameraMoveType::Uniform, -0.2f * WIDTH / 25, true},
                                         EdgeCase{0.2f * WIDTH, false, CameraMoveType::Uniform, 0, true},
                                         EdgeCase{0.5f * WIDTH, false, CameraMoveType::Static, 0, false},
                                         EdgeCase{0.8f * WIDTH, false, CameraMoveType::Uniform, 0, true},
                                         EdgeCase{WIDTH, false, CameraMoveType::Uniform, 0.2f * WIDTH / 25, true},
                                         EdgeCase{WIDTH, true, CameraMoveType::Static, 0, false},
                                         EdgeCase{0, true, CameraMoveType::Uniform, -0.2f * WIDTH / 25, true}));

TEST_F(SceneTouchTest, AnEdgeSpeedOfTheWrongSignIsLoggedAndZeroed) {
    BuildTouchScene({Placement("chair", 5, 1)});
    BasicScript::ClientConfig::showLog = true;
    Engine::LogCapture log;
    const Vector2 chair = ScreenOf(ItemOfKind("chair"));
    Press(0, chair);
    // The screen grew after the scene runtime took its edge zones.
    Engine::Screen::SetSize(2000, 720);
    // 1100 is past 1024, where the right zone of the 1280 wide screen begins, but short of 1600,
    // four fifths of the new width. The finger is in the zone while its depth by the new width is
    // negative.
    MoveTo(0, {1100, chair.y});
    // The switch is static and would outlast this test, so it goes back before the checks.
    BasicScript::ClientConfig::showLog = false;
    EXPECT_EQ(GetScene()->cameraMoveType, CameraMoveType::Uniform);
    EXPECT_EQ(GetScene()->cameraMoveV, 0);
    EXPECT_TRUE(log.Contains("移动计算错误："));
}

// pixels is how far the finger travels in a single frame, and so decides how fast the pan is at
// the lift.
struct PanCase {
    float pixels;
    CameraMoveType afterRelease;
};

class ScenePanTest : public TestSupport::SceneTouchWorld, public testing::WithParamInterface<PanCase> {};

TEST_P(ScenePanTest, APanReleasedFastGlidesAndASlowOneSettlesOnTheFinger) {
    const PanCase c = GetParam();
    BuildTouchScene({Placement("chair", 5, 1)});
    Game::Manager::CameraManager::Instance()->SetPositionX(20);
    Press(0, {640, 600});
    // The background follows the finger: pulled left, the camera goes right.
    MoveTo(0, {640 - c.pixels, 600});
    // Kept before the lift, because a glide carries the camera on past this point.
    const float target = GetScene()->targetCameraX;
    EXPECT_NEAR(target, 20 + c.pixels * Game::Manager::CameraManager::Instance()->pixelWSize, 1e-4f);
    Release(0, {640 - c.pixels, 600});
    EXPECT_EQ(GetScene()->clrCameraTouchId, -1);
    EXPECT_EQ(GetScene()->cameraMoveType, c.afterRelease);
    Frames(120);
    if (c.afterRelease == CameraMoveType::Interia) {
        // The glide has to pass the finger's target clearly and then come to rest by itself.
        EXPECT_GT(CameraX(), target + 0.5f);
        EXPECT_EQ(GetScene()->cameraMoveType, CameraMoveType::Static);
    } else {
        EXPECT_NEAR(CameraX(), target, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ScenePanTest,
                         testing::Values(PanCase{100, CameraMoveType::Interia}, PanCase{10, CameraMoveType::Follow}));

TEST_F(SceneTouchTest, AnItemThatCannotBeDraggedReleasedOverItselfHearsItBeforeTheTouchUp) {
    BuildTouchScene({Placement("chair", 5, 1)});
    TestSupport::RecordingItem* button = AddRecordingItem("button", 10, 1);
    const Vector2 on = ScreenOf(button);
    Press(0, on);
    // The half-second frame makes this a long press, so no "tap" is expected among the calls.
    Release(0, on, 0.5f);
    Press(0, on);
    Release(0, ScreenOf(Vector2{14, 6}), 0.5f);
    // The first press ends over the button and gives "same" ahead of "up"; the second ends away
    // from it and gives "up" alone.
    EXPECT_EQ(button->calls, (std::vector<std::string>{"down", "same", "up", "down", "up"}));
    EXPECT_FALSE(Record(0).selectItem);
}

TEST_F(SceneTouchTest, ATouchThatBeginsOverTheInterfaceIsLeftToItUntilItEnds) {
    BuildTouchScene({Placement("chair", 9.1f, 4.6f)});
    UiTest::MakeImage("Panel", GetScene()->uiManager->uiLayer->GetGameObject(), {0, 0}, {100, 100});
    // The middle of the screen, where the panel covers the chair, so that without the panel the
    // press would reach an item.
    const Vector2 overPanelAndChair{640, 360};
    Press(0, overPanelAndChair);
    EXPECT_TRUE(Record(0).isClickUI);
    MoveTo(0, ScreenOf(Vector2{3, 8}));
    MoveTo(0, ScreenOf(Vector2{2, 8}));
    // Two moves away from the panel have not handed the touch to the chair or the camera: what it
    // began on decides until the lift.
    EXPECT_FALSE(ItemOfKind("chair")->isDrag);
    EXPECT_EQ(GetScene()->clrCameraTouchId, -1);
    EXPECT_EQ(GetScene()->cameraMoveType, CameraMoveType::Static);
    Release(0, ScreenOf(Vector2{2, 8}));
    EXPECT_FALSE(Record(0).selectItem);
}

}  // namespace
