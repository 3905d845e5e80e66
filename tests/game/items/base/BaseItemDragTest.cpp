/*
 * Drives items through touches and frames and checks what a drag does to them: following the
 * finger, depth, size, flip, tilt, lift, effect, sound and the return to the scene on release. The
 * touch helpers and Frames move time on, so expected values are worked out from a speed or
 * duration and the time elapsed. BuildRoom has to run before an item is looked up by kind, because
 * it places them. globalDragIndex and showLog are static and outlive a test, so the tests that
 * depend on their value set it themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/ClientConfig.h"
#include "game/items/base/BaseItem.h"
#include "game/managers/CameraManager.h"
#include "tests/game/main/view/SceneTouchWorld.h"

namespace Game::Component {
namespace {

using CameraMoveType = Main::View::Scene::CameraMoveType;
using Engine::Vector2;
using Json = nlohmann::ordered_json;

constexpr float FRAME = 1.0f / 60;

class BaseItemDragTest : public TestSupport::SceneTouchWorld {
protected:
    BaseItemDragTest() {
        AddKind("button", 0, "button", 1).canTouch = true;
        ItemData& flipper = AddKind("flipper", 0, "flipper", 1);
        flipper.canDrag = flipper.canFlip = true;
        ItemData& small = AddKind("small", 0, "small", 1);
        small.canDrag = small.canFlip = true;
        small.scale = 0.8f;
        ItemData& tilted = AddKind("tilted", 0, "tilted", 1.2f);
        tilted.canDrag = true;
        tilted.dragAngle = 90;
        ItemData& lifted = AddKind("lifted", 0, "lifted", 1);
        lifted.canDrag = true;
        lifted.dragY = 0.5f;
        ItemData& sparkly = AddKind("sparkly", 0, "sparkly", 1);
        sparkly.canDrag = true;
        sparkly.dragEfc = "efc_blink_1";
        sparkly.dragSound = std::vector<std::string>{"sound_sparkle"};
        // The effect test expects the running effect to hang under this child of the model, so the
        // name has to match the one it looks up.
        modelChildren["sparkly"] = Json::array({{{"name", "DragEfc"}}});
    }

    // The scene of map 1 with one item of each kind, side by side on the floor.
    void BuildRoom() {
        BuildTouchScene({Placement("chair", 2, FLOOR_TOP), Placement("flipper", 4, FLOOR_TOP),
                         Placement("small", 6, FLOOR_TOP), Placement("tilted", 8, FLOOR_TOP),
                         Placement("lifted", 10, FLOOR_TOP), Placement("sparkly", 12, FLOOR_TOP),
                         Placement("button", 14, FLOOR_TOP)});
    }

    static float ScaleOf(const BaseItem* item) { return item->GetTransform()->GetLocalScale().x; }
};

// held is the time from press to release, and betweenReleases runs from the previous release to
// this one, so held is part of it.
struct TapCase {
    float held;
    float betweenReleases;
    bool tap;
    bool doubleTouch;
};

class BaseItemTapTest : public BaseItemDragTest, public testing::WithParamInterface<TapCase> {};

TEST_P(BaseItemTapTest, ATapIsShorterThanATenthAndADoubleTouchFollowsWithinAFifth) {
    const TapCase c = GetParam();
    BuildRoom();
    TestSupport::RecordingItem* item = AddRecordingItem("button", 16, 1);
    const Vector2 on = ScreenOf(item);
    // This first touch only provides an earlier release to measure from. Its calls are cleared, so
    // the checks see the second touch alone.
    Press(0, on);
    Release(0, on, 1);
    item->calls.clear();

    // The press takes the time that is left over. With 0.19 between releases and 0.05 held, 0.14
    // passes before the press and 0.05 before the release.
    Press(0, on, c.betweenReleases - c.held);
    Release(0, on, c.held);

    const auto has = [&](const char* call) {
        return std::find(item->calls.begin(), item->calls.end(), call) != item->calls.end();
    };
    EXPECT_EQ(has("tap"), c.tap);
    EXPECT_EQ(has("double"), c.doubleTouch);
}

// Both limits are exclusive: a touch held for 0.1 is no longer a tap, and releases 0.2 apart are
// no longer a double touch.
INSTANTIATE_TEST_SUITE_P(Times, BaseItemTapTest,
                         testing::Values(TapCase{0.09f, 1, true, false}, TapCase{0.1f, 1, false, false},
                                         TapCase{0.05f, 0.19f, true, true}, TapCase{0.05f, 0.2f, true, false}));

TEST_F(BaseItemDragTest, ADoubleTouchIsHandledBeforeTheTapAndBothBeforeTheDrop) {
    BuildRoom();
    TestSupport::RecordingItem* item = AddRecordingItem("chair", 16, FLOOR_TOP);
    const Vector2 on = ScreenOf(item);
    Press(0, on);
    Release(0, on);
    item->calls.clear();
    Press(0, on);
    Release(0, on);
    EXPECT_EQ(item->calls, (std::vector<std::string>{"down", "up", "double", "tap"}));
    EXPECT_FALSE(item->isDrag);
}

TEST_F(BaseItemDragTest, TheDraggedItemFollowsTheFingerInFrontAndIsSortedBackWhereItWasLet) {
    BuildRoom();
    BaseItem* chair = ItemOfKind("chair");
    // The counter is shared by all items. From 0 this drag gets index 1, and with it the depth -5
    // - 1 x 0.001 = -5.001 checked below.
    BaseItem::globalDragIndex = 0;
    const float restZ = chair->GetPosition().z;
    Press(0, ScreenOf(chair));
    EXPECT_TRUE(chair->isDrag);
    EXPECT_EQ(chair->dragIndex, 1);
    EXPECT_TRUE(chair->coll->IsTrigger());

    const Engine::Vector3 before = chair->GetPosition();
    // At 60 frames a second, 20 x dt is a third of the way. The chair starts at x 2 and aims for
    // 6, so the first frame brings it to about 3.33. After 60 more frames the remaining distance
    // is too small to measure.
    MoveTo(0, ScreenOf(Vector2{6, 5.6f}));
    const Engine::Vector3 after = chair->GetPosition();
    // Taken at its model's centre, it hangs that far below the finger; each frame covers 20 x dt of the way.
    EXPECT_NEAR(after.x - before.x, (6 - before.x) * 20 * FRAME, 1e-4f);
    EXPECT_NEAR(after.y - before.y, (5 - before.y) * 20 * FRAME, 1e-4f);
    EXPECT_FLOAT_EQ(after.z, -5.001f);
    Frames(60);
    const Engine::Vector3 held = chair->GetPosition();
    EXPECT_NEAR(held.x, 6, 1e-3f);
    EXPECT_NEAR(held.y, 5, 1e-3f);

    // With no ground below it stays where it was let go.
    DisableFloor();
    // The flag is global, so it is on only around the release and goes off again before the
    // checks. The message expected below says that no ground was found to place the item on,
    // followed by its kind and the map id.
    BasicScript::ClientConfig::showLog = true;
    Engine::LogCapture log;
    Release(0, ScreenOf(Vector2{6, 5.6f}));
    BasicScript::ClientConfig::showLog = false;
    EXPECT_FALSE(chair->isDrag);
    EXPECT_FALSE(chair->coll->IsTrigger());
    EXPECT_NEAR(chair->GetPosition().x, held.x, 1e-4f);
    EXPECT_NEAR(chair->GetPosition().y, held.y, 1e-4f);
    EXPECT_FLOAT_EQ(chair->archiveData->x, chair->GetPosition().x);
    EXPECT_FLOAT_EQ(chair->archiveData->y, chair->GetPosition().y);
    // Back in the depth tree: highest of the room, so farthest behind.
    EXPECT_GT(chair->GetPosition().z, restZ);
    EXPECT_GT(chair->GetPosition().z, -1);
    EXPECT_EQ(chair->GetTransform()->GetParent(), GetScene()->map->sceneLayerItem.Get());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("物品未找到可以放置的地表chair 地图ID：1 位置：("));
}

TEST_F(BaseItemDragTest, The101stDragWrapsToIndexOneBehindTheItemDraggedAsHundredth) {
    BuildRoom();
    // From 99 the first drag takes index 100 and the next wraps to 1. With depth at -5 - index x
    // 0.001, the first lies at -5.1, in front of the second at -5.001, although it was taken
    // earlier.
    BaseItem::globalDragIndex = 99;
    BaseItem* first = ItemOfKind("chair");
    BaseItem* second = ItemOfKind("flipper");
    Press(0, ScreenOf(first));
    Press(1, ScreenOf(second));
    EXPECT_EQ(first->dragIndex, 100);
    EXPECT_EQ(second->dragIndex, 1);
    EXPECT_NEAR(first->GetPosition().z, -5.1f, 1e-5f);
    EXPECT_NEAR(second->GetPosition().z, -5.001f, 1e-5f);
}

TEST_F(BaseItemDragTest, AReGrabDuringTheZoomOutTurnsAroundFromTheCurrentSize) {
    BuildRoom();
    BaseItem* chair = ItemOfKind("chair");
    const Vector2 on = ScreenOf(chair);
    Press(0, on);
    // Twelve frames, 0.2 s, are enough to reach the full 1.12. The release then runs 0.05 s of a
    // 0.14 s zoom-out, which leaves 0.09 / 0.14 of the extra 0.12, about 1.077. The new press does
    // not start over from 1: its 0.01 s is added to the 0.09, which gives about 1.086.
    Frames(12);
    EXPECT_FLOAT_EQ(ScaleOf(chair), 1.12f);
    Release(0, on, 0.05f);
    EXPECT_NEAR(ScaleOf(chair), 1 + 0.12f * 0.09f / 0.14f, 1e-4f);
    EXPECT_NEAR(ScaleOf(chair), 1.077f, 1e-3f);

    Press(0, on, 0.01f);
    EXPECT_EQ(chair->zoomAnimType, BaseItem::ZoomAnimType::ZoomIn);
    EXPECT_NEAR(ScaleOf(chair), 1 + 0.12f * 0.1f / 0.14f, 1e-4f);
}

struct FlipCase {
    int moves;
    int expectedDirX;
};

class BaseItemFlipTest : public BaseItemDragTest, public testing::WithParamInterface<FlipCase> {};

TEST_P(BaseItemFlipTest, OnlyAPullOfMoreThanAFifthInOneMoveTurnsTheItem) {
    const FlipCase c = GetParam();
    BuildRoom();
    BaseItem* flipper = ItemOfKind("flipper");
    const Vector2 start = flipper->model->GetPosition().XY();
    Press(0, ScreenOf(start));
    // Every case pulls 0.25 to the left in total. One move of 0.25 passes the limit of 0.2 and
    // turns the item; three moves of about 0.083 do not, because the distance is judged per move
    // and not summed up.
    for (int i = 1; i <= c.moves; ++i) MoveTo(0, ScreenOf(start - Vector2{0.25f * i / c.moves, 0}));
    EXPECT_EQ(flipper->archiveData->dirX, c.expectedDirX);
    // The direction shows twice, as dirX in the saved data and as the sign of the x scale, and the
    // two have to agree.
    EXPECT_EQ(ScaleOf(flipper) < 0, c.expectedDirX < 0);
}

INSTANTIATE_TEST_SUITE_P(Pulls, BaseItemFlipTest, testing::Values(FlipCase{1, -1}, FlipCase{3, 1}));

TEST_F(BaseItemDragTest, ASmallItemKeepsItsSizeThroughEveryFlip) {
    BuildRoom();
    BaseItem* small = ItemOfKind("small");
    // The sequence repeats false, so a flip to the side the item already faces is covered as well.
    // A flip that wrote plain 1 or -1 would lose the kind's scale of 0.8.
    for (bool front : {false, true, false, false, true}) {
        small->FlipHorizontal(front);
        EXPECT_FLOAT_EQ(std::fabs(ScaleOf(small)), 0.8f);
        EXPECT_FLOAT_EQ(small->GetTransform()->GetLocalScale().y, 0.8f);
        EXPECT_EQ(ScaleOf(small) > 0, front);
    }
}

TEST_F(BaseItemDragTest, ADragAngleOverSixtyLaysTheModelOnItsSideAndTheReleaseEasesItBack) {
    BuildRoom();
    BaseItem* tilted = ItemOfKind("tilted");
    const Vector2 on = ScreenOf(tilted);
    // The model slides at 4 units a second: after 0.05 s x has gone from 0 to 0.2 and y from 0.6
    // to 0.4. At that speed it arrives after 0.1 s and 0.15 s, well within the 60 frames below.
    Press(0, on, 0.05f);
    // Half the collider width minus its offset, and half its height below the template's y.
    EXPECT_FLOAT_EQ(tilted->targetModelOffsetX, 0.4f);
    EXPECT_FLOAT_EQ(tilted->targetModelOffsetY, 0);
    EXPECT_NEAR(tilted->model->GetLocalPosition().x, 4 * 0.05f, 1e-5f);
    EXPECT_NEAR(tilted->model->GetLocalPosition().y, 0.6f - 4 * 0.05f, 1e-5f);
    EXPECT_EQ(tilted->rotateAnimType, BaseItem::RotateAnimType::Rotation);
    Frames(60);
    EXPECT_FLOAT_EQ(tilted->model->GetLocalPosition().x, 0.4f);
    EXPECT_FLOAT_EQ(tilted->model->GetLocalPosition().y, 0);
    EXPECT_FLOAT_EQ(tilted->GetTransform()->GetLocalRotationZ(), 90);

    // The release only sets the targets back to 0 and 0.6. The model and the rotation get there
    // over the following frames.
    Release(0, on);
    EXPECT_FLOAT_EQ(tilted->targetModelOffsetX, 0);
    EXPECT_FLOAT_EQ(tilted->targetModelOffsetY, 0.6f);
    Frames(60);
    EXPECT_FLOAT_EQ(tilted->model->GetLocalPosition().x, 0);
    EXPECT_FLOAT_EQ(tilted->model->GetLocalPosition().y, 0.6f);
    EXPECT_FLOAT_EQ(tilted->GetTransform()->GetLocalRotationZ(), 0);
}

TEST_F(BaseItemDragTest, TheLiftHangsTheItemUnderTheFingerShiftedByTheKindsDragOffset) {
    BuildRoom();
    struct Case {
        const char* kind;
        float dragY;
    };
    for (Case c : {Case{"chair", 0}, Case{"lifted", 0.5f}}) {
        SCOPED_TRACE(c.kind);
        BaseItem* item = ItemOfKind(c.kind);
        // Exactly above the item's origin, which no screen point gives.
        Main::Model::TouchEventData finger(0);
        // dragDifVal is the item's offset from the finger. A finger 0.1 above the origin gives
        // -0.1, and the kind's dragY is added to it, so the chair ends at -0.1 and the lifted kind
        // at 0.4.
        finger.curPos = item->GetPosition().XY() + Vector2{0, 0.1f};
        item->TouchDown(finger);
        EXPECT_EQ(item->dragMoveAnimType == BaseItem::DragMoveAnimType::MoveUp, c.dragY > 0);
        // Fifteen frames, 0.25 s, have to be enough for the lift to finish; the chair has no lift
        // and is at rest from the start.
        Frames(15);
        EXPECT_EQ(item->dragMoveAnimType, BaseItem::DragMoveAnimType::Static);
        EXPECT_FLOAT_EQ(item->dragDifVal.x, 0);
        EXPECT_NEAR(item->dragDifVal.y, -0.1f + c.dragY, 1e-5f);
        item->TouchUp(finger);
    }
}

TEST_F(BaseItemDragTest, TheDragEffectAndSoundRunWhileDraggedAndStopOnRelease) {
    BuildRoom();
    BaseItem* sparkly = ItemOfKind("sparkly");
    const Vector2 on = ScreenOf(sparkly);
    Press(0, on);
    ASSERT_TRUE(sparkly->dragEfc);
    EXPECT_EQ(sparkly->dragEfc->GetParent(), sparkly->model->Find("DragEfc"));
    EXPECT_FLOAT_EQ(sparkly->dragEfc->GetLocalPosition().z, -0.0004f);
    EXPECT_TRUE(sparkly->audioPlayer);
    Release(0, on);
    EXPECT_FALSE(sparkly->audioPlayer);
    // Kept to compare after the second press, which has to show this same instance instead of
    // making another.
    Engine::Transform* effect = sparkly->dragEfc.Get();

    // The instance stays with the item for the next drag.
    Press(0, on);
    EXPECT_EQ(sparkly->dragEfc.Get(), effect);
}

struct MotionCase {
    const char* kind;
    BaseItem::MoveAnimType afterTouchDown;
};

class BaseItemMotionTest : public BaseItemDragTest, public testing::WithParamInterface<MotionCase> {};

TEST_P(BaseItemMotionTest, OnlyADragStopsAFallThatIsRunning) {
    const MotionCase c = GetParam();
    BuildRoom();
    BaseItem* item = ItemOfKind(c.kind);
    const Engine::Vector3 rest = item->GetPosition();
    item->SetPosition(rest.x, rest.y + 1);
    // The fall is already running when the touch arrives. The button can be touched but not
    // dragged, so it goes on falling; the chair has to stop, or the fall and the drag would both
    // move it.
    item->FreeFall({rest.x, rest.y + 1}, {rest.x, rest.y}, true);
    Press(0, ScreenOf(item));
    EXPECT_EQ(item->moveAnimType, c.afterTouchDown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BaseItemMotionTest,
                         testing::Values(MotionCase{"button", BaseItem::MoveAnimType::FreeFall},
                                         MotionCase{"chair", BaseItem::MoveAnimType::Static}));

TEST_F(BaseItemDragTest, ACancelledTouchEndsTheDragAsALiftDoes) {
    BuildRoom();
    BaseItem* chair = ItemOfKind("chair");
    // The camera goes to x 20 along with the chair, so that the chair is on screen to be pressed.
    // Moving the finger to screen x 5 then starts the camera under touch 0, and the cancel has to
    // end that movement as well as the drag.
    Game::Manager::CameraManager::Instance()->SetPositionX(20);
    chair->SetPosition(20, 1);
    Press(0, ScreenOf(chair));
    MoveTo(0, {5, 300});
    ASSERT_EQ(GetScene()->cameraMoveType, CameraMoveType::Uniform);
    ASSERT_EQ(GetScene()->clrCameraTouchId, 0);

    Cancel(0);
    EXPECT_FALSE(chair->isDrag);
    EXPECT_EQ(chair->zoomAnimType, BaseItem::ZoomAnimType::ZoomOut);
    EXPECT_FALSE(chair->coll->IsTrigger());
    EXPECT_FALSE(Record(0).selectItem);
    // With -1 no touch steers the camera any longer; a leftover 0 would keep it tied to a finger
    // that is gone.
    EXPECT_EQ(GetScene()->clrCameraTouchId, -1);
    EXPECT_EQ(GetScene()->cameraMoveType, CameraMoveType::Static);
    Frames(30);
    EXPECT_FLOAT_EQ(std::fabs(ScaleOf(chair)), 1);
    EXPECT_GT(chair->GetPosition().z, -1);
}

}  // namespace
}  // namespace Game::Component
