/*
 * Turns each frame's touches into taps, item drags, shelf scrolling and camera movement. A
 * finger's state lives in its own record from touch down to lift, while two claims,
 * clrCameraTouchId and clrStorageBoxTouchId, say which finger steers the camera and which the
 * shelf, with -1 for nobody. Touch handling mostly sets targets, speeds and move types; the late
 * tick then does the moving, so the order within a frame is touches first, motion after. InitTouch
 * has to run before touches are dispatched, because the records are looked up by finger id.
 */
#include <cmath>
#include <sstream>

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "game/core/Trace.h"
#include "game/core/const/AudioConst.h"
#include "game/core/const/LayerConst.h"
#include "game/main/view/Scene.h"
#include "game/managers/AudioManager.h"
#include "game/managers/CameraManager.h"
#include "game/managers/UIManager.h"

namespace Game::Main::View {

using Const::LayerConst;
using Engine::Physics2D;

namespace {

// Every query here asks for the colliders under the finger's world point.
constexpr Engine::Vector2 UNDER_THE_POINT{0, 0};
constexpr float RAY_LENGTH = 15;
// A layer number becomes a mask with that one bit set, so layer 3 would give 8.
constexpr int ITEM_MASK = 1 << LayerConst::ITEM;
constexpr int STORAGE_BOX_MASK = 1 << LayerConst::STORAGE_BOX;
constexpr int STORAGE_BOX_BTN_MASK = 1 << LayerConst::STORAGE_BOX_BTN;
// The outer fifth of the screen on either side is the edge zone: on a screen 1000 pixels wide, x
// up to 200 and x from 800 on.
constexpr float CAMERA_MOVE_MIN_SHARE = 0.2f;
constexpr float CAMERA_MOVE_MAX_SHARE = 0.8f;
// Pixels into the edge zone per world unit per second of edge scrolling.
constexpr float EDGE_SCROLL_PIXELS = 25;
// A pan released faster than this glides on.
constexpr float GLIDE_SPEED = 15;
constexpr const char* BOX_BUTTON_CLOSE = "Close";
constexpr const char* BOX_BUTTON_OPEN = "Open";
constexpr const char* BOX_FLOOR = "Floor";

Engine::RaycastHit2D Under(Engine::Vector2 point, int mask) {
    return Physics2D::Raycast(point, UNDER_THE_POINT, RAY_LENGTH, mask);
}

}  // namespace

void Scene::InitTouch() {
    touchEvtDatas.reserve(MAX_TOUCH_NUM);
    // Records are added in id order, so a record's index equals its finger id, which RecordOf
    // relies on.
    for (int fingerId = 0; fingerId < MAX_TOUCH_NUM; ++fingerId) touchEvtDatas.emplace_back(fingerId);
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    cameraMoveMinArea = width * CAMERA_MOVE_MIN_SHARE;
    cameraMoveMaxArea = width * CAMERA_MOVE_MAX_SHARE;
}

void Scene::Tick() {
    if (!isGameStart) return;
    if (canTouch) DispatchTouches();
    // Runs even while touch input is switched off, so sound keeps following the camera.
    audioManager->UpdateAudioPlayers(cameraManager->GetPosition().x);
}

void Scene::DispatchTouches() {
    const int count = Engine::Input::GetTouchCount();
    if (count < 1 || count >= MAX_TOUCH_NUM) return;
    for (int i = 0; i < count; ++i) {
        // A touch may start a change of place, which switches input off for the rest of the frame.
        if (!canTouch) return;
        touch = Engine::Input::GetTouch(i);
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                TouchDown(touch);
                break;
            case Engine::TouchPhase::Moved:
            case Engine::TouchPhase::Stationary:
                TouchMove(touch);
                break;
            // A touch the system takes away ends as a lift does, so its item is not left dragged.
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled:
                TouchUp(touch);
                break;
        }
    }
}

Scene::TouchEventData* Scene::RecordOf(const Engine::Touch& finger) {
    // An id outside 0 to MAX_TOUCH_NUM - 1 has no record, and the callers drop such a touch.
    if (finger.fingerId < 0 || finger.fingerId >= MAX_TOUCH_NUM) return nullptr;
    return &touchEvtDatas[static_cast<size_t>(finger.fingerId)];
}

Engine::Vector2 Scene::ScreenToWorld(Engine::Vector2 screenPoint) const {
    const Engine::Camera* camera = cameraManager->camera.Get();
    // Without a camera the screen point comes back unconverted, in pixels.
    return camera ? camera->ScreenToWorld(screenPoint).XY() : screenPoint;
}

Scene::BaseItem* Scene::ItemOf(const Engine::RaycastHit2D& found) {
    if (!found) return nullptr;
    // The collider sits on a child of the item, so the component is looked up on the parent. An
    // item without archiveData is refused, which lets callers read its layer without a check.
    Engine::Transform* holder = found.collider->GetTransform()->GetParent();
    auto* item = holder ? holder->GetGameObject()->GetComponent<BaseItem>() : nullptr;
    return item && item->archiveData ? item : nullptr;
}

void Scene::TouchDown(const Engine::Touch& finger) {
    TouchEventData* record = RecordOf(finger);
    if (!record) return;
    // Claims are cleaned before this touch asks for one; otherwise a claim left by a finger that
    // is gone would block it.
    DropStaleClaims(finger.fingerId);
    record->Init(uiManager->IsPointerOverUI(finger.position));
    record->curPos = ScreenToWorld(finger.position);
    record->lastTouchPos = finger.position;
    // The mark stays in the record, so the later moves and the lift of a touch that began on the
    // UI are ignored too.
    if (record->isClickUI) return;
    if (TouchDownStorageBoxCheck(*record)) return;

    BaseItem* item = TouchDownItemCheck(*record);
    const bool inBox = item && item->archiveData->layer == LAYER_STORAGE_BOX;
    // Inside the box's area only the box's characters can be taken, and nothing they carry.
    if (item && ((inBox && !item->IsCharacter()) || (record->inSBArea && !inBox))) item = nullptr;
    if (item) {
        record->selectItem = item;
        item->TouchDown(*record);
    }

    // Runs after the item is chosen, because the camera check reads selectItem to decide whether
    // this finger may pan.
    if (!record->inSBArea) {
        CheckTouchClrCamera(*record);
    } else if (clrStorageBoxTouchId == -1 || clrStorageBoxTouchId == finger.fingerId) {
        clrStorageBoxTouchId = finger.fingerId;
        // The drag starts from where the shelf is now, not from the target of a movement still
        // under way, so the shelf does not jump.
        targetSBY = storageBox ? storageBox->GetBoxY() : 0;
    }
}

// A claim whose finger is no longer on the screen, or is this finger touching down again, is dropped.
void Scene::DropStaleClaims(int fingerId) {
    if (clrCameraTouchId == -1 && clrStorageBoxTouchId == -1) return;
    isClrCameraTouchExist = false;
    isClrStorageBoxTouchExist = false;
    for (const Engine::Touch& other : Engine::Input::GetTouches()) {
        if (other.fingerId == fingerId) continue;
        if (other.fingerId == clrCameraTouchId) isClrCameraTouchExist = true;
        if (other.fingerId == clrStorageBoxTouchId) isClrStorageBoxTouchExist = true;
    }
    if (!isClrCameraTouchExist) clrCameraTouchId = -1;
    if (!isClrStorageBoxTouchExist) clrStorageBoxTouchId = -1;
}

// True when the touch hit the box's button, which then takes nothing else.
bool Scene::TouchDownStorageBoxCheck(TouchEventData& record) {
    hit = Under(record.curPos, STORAGE_BOX_BTN_MASK);
    const std::string button = hit ? hit.collider->GetGameObject()->GetName() : "";
    if (storageBox && (button == BOX_BUTTON_CLOSE || button == BOX_BUTTON_OPEN)) {
        // The button's name is the action it offers next: StorageBox::IsOpen renames it, so "Open"
        // is found only on a closed box.
        const bool open = button == BOX_BUTTON_OPEN;
        record.isClickSBBtn = true;
        sbCameraMoveType = open ? StorageBoxCameraMoveType::MoveLeft : StorageBoxCameraMoveType::MoveRight;
        if (open) {
            storageBox->SetFloorVisible(true);
        } else {
            storageBox->SetFloorColliderEnabled(false);
        }
        storageBox->IsOpen(open);
        isSBOpen = open;
        audioManager->PlaySound(Const::AudioConst::BTN_1, 0);
        return true;
    }
    if (Under(record.curPos, STORAGE_BOX_MASK)) record.inSBArea = true;
    return false;
}

// The first touchable item under the finger, else the first untouchable one.
Scene::BaseItem* Scene::TouchDownItemCheck(const TouchEventData& record) {
    hits = Physics2D::RaycastAll(record.curPos, UNDER_THE_POINT, RAY_LENGTH, ITEM_MASK);
    BaseItem* fallback = nullptr;
    for (const Engine::RaycastHit2D& found : hits) {
        BaseItem* item = ItemOf(found);
        if (!item) continue;
        if (!item->CanTouch()) {
            // The fallback is kept without the box test below; TouchDown itself discards one that
            // lies in the box and is not a character.
            if (!fallback) fallback = item;
            continue;
        }
        // What a character in the box carries is skipped.
        if (item->archiveData->layer != LAYER_STORAGE_BOX || item->IsCharacter()) return item;
    }
    return fallback;
}

void Scene::CheckTouchClrCamera(TouchEventData& record) {
    const BaseItem* item = record.selectItem.Get();
    // Panning starts on the bare background or on an item that can neither be dragged nor locks
    // the camera.
    const bool mayPan = !record.isClickSBBtn && (!item || (!item->CanDrag() && !item->itemData().lockCamera));
    if (!mayPan) {
        record.canClrCameraMove = false;
        return;
    }
    if (clrCameraTouchId != -1 && clrCameraTouchId != record.fingerId) return;
    record.canClrCameraMove = true;
    clrCameraTouchId = record.fingerId;
    // Aiming at the camera's present place makes the next follow step end with speed 0, so
    // touching the screen halts a glide.
    targetCameraX = cameraManager->GetPosition().x;
    cameraMoveType = CameraMoveType::Follow;
}

void Scene::TouchMove(const Engine::Touch& finger) {
    TouchEventData* record = RecordOf(finger);
    if (!record) return;
    record->curPos = ScreenToWorld(finger.position);
    if (record->isClickUI) return;
    TouchMoveStorageBoxCheck(*record, finger.position);
    TouchMoveItemCheck(*record, finger.position);
    if (record->canClrCameraMove) PanCamera(*record, finger.position);
}

void Scene::TouchMoveStorageBoxCheck(TouchEventData& record, Engine::Vector2 screenPoint) {
    if (record.fingerId != clrStorageBoxTouchId || !storageBox) return;
    // Pixels become world units: at a pixelWSize of 0.01, a finger 50 pixels higher raises the
    // target by 0.5. The step is added to the target rather than to the shelf's actual y, so a
    // shelf lagging behind loses none of the movement.
    const float step = (screenPoint.y - record.lastTouchPos.y) * cameraManager->pixelWSize;
    targetSBY = storageBox->CalBoxMoveY(targetSBY + step);
    sbMoveType = StorageBoxMoveType::Follow;
    record.lastTouchPos = screenPoint;
}

void Scene::TouchMoveItemCheck(TouchEventData& record, Engine::Vector2 screenPoint) {
    BaseItem* item = record.selectItem.Get();
    if (!item) return;
    if (record.inSBArea) {
        // A character taken in the box stays put until the finger leaves the box or reaches its floor.
        hit = Under(record.curPos, STORAGE_BOX_MASK);
        if (hit && hit.collider->GetGameObject()->GetName() != BOX_FLOOR) return;
        // From here on the character belongs to the scene: it leaves the stack, the rest close up,
        // and the shelf is let go so that it settles. The item's own TouchMove takes over with the
        // next move.
        record.inSBArea = false;
        AttachItemToLayer(item, LAYER_SCENE);
        if (storageBox) storageBox->RemoveItem(item, true);
        ReleaseClrStorageBoxTouch(record);
        return;
    }
    item->TouchMove(record);
    const bool cameraFree = clrCameraTouchId == -1 || clrCameraTouchId == record.fingerId;
    // selectItem is tested again after the item's own handler, so an item no longer held does not
    // scroll the camera. A camera claimed by another finger is left alone.
    if (record.selectItem && item->CanDrag() && cameraFree) EdgeScroll(record, screenPoint.x);
}

void Scene::EdgeScroll(const TouchEventData& record, float x) {
    const auto width = static_cast<float>(Engine::Screen::GetWidth());
    if (x <= cameraMoveMinArea) {
        // The speed grows with the depth into the zone and is negative to the left: with the zone
        // ending at 200, x = 100 gives -4 units per second.
        StartEdgeScroll(record, (x - cameraMoveMinArea) / EDGE_SCROLL_PIXELS);
    } else if (isSBOpen) {
        StopEdgeScroll();
    } else if (x >= cameraMoveMaxArea) {
        // Mirrors the left side: on a width of 1000 with a zone of 200, x = 900 gives (200 - 100)
        // / 25 = 4.
        float speed = (cameraMoveMinArea - (width - x)) / EDGE_SCROLL_PIXELS;
        // Only a screen that grew after the scene runtime was built gives the wrong sign here.
        if (speed < 0) {
            std::ostringstream line;
            line << "移动计算错误：" << speed << " " << cameraMoveMinArea << " " << width << " " << x;
            Trace::Log(line.str());
            speed = 0;
        }
        StartEdgeScroll(record, speed);
    } else {
        StopEdgeScroll();
    }
}

// Uniform movement repeats this speed every frame in the late tick until the move type changes.
void Scene::StartEdgeScroll(const TouchEventData& record, float speed) {
    cameraMoveV = speed;
    clrCameraTouchId = record.fingerId;
    cameraMoveType = CameraMoveType::Uniform;
}

// Reached only when the camera is free or held by this same finger, so it cannot take away another
// finger's claim. It also ends a glide still running from an earlier pan.
void Scene::StopEdgeScroll() {
    clrCameraTouchId = -1;
    cameraMoveType = CameraMoveType::Static;
}

// The background follows the finger.
void Scene::PanCamera(TouchEventData& record, Engine::Vector2 screenPoint) {
    const float step = (screenPoint.x - record.lastTouchPos.x) * cameraManager->pixelWSize;
    // The step is subtracted because the camera moves against the finger: at a pixelWSize of 0.01,
    // 100 pixels to the right shift the target one unit left.
    targetCameraX = cameraManager->CalculateX(targetCameraX - step);
    cameraMoveType = CameraMoveType::Follow;
    record.lastTouchPos = screenPoint;
}

void Scene::TouchUp(const Engine::Touch& finger) {
    TouchEventData* record = RecordOf(finger);
    if (!record) return;
    record->curPos = ScreenToWorld(finger.position);
    if (record->isClickUI) return;
    ReleaseClrStorageBoxTouch(*record);
    TouchUpItemCheck(*record, finger.position);
}

// Only the claiming finger lets the shelf go. The target, which may lie in the overscroll, is
// pulled back into the rest range, and the elastic move eases the shelf there.
void Scene::ReleaseClrStorageBoxTouch(const TouchEventData& record) {
    if (record.fingerId != clrStorageBoxTouchId) return;
    clrStorageBoxTouchId = -1;
    if (storageBox) targetSBY = storageBox->CalBoxStaticY(targetSBY);
    sbMoveType = StorageBoxMoveType::Elastic;
}

void Scene::TouchUpItemCheck(TouchEventData& record, Engine::Vector2 screenPoint) {
    if (record.fingerId == clrCameraTouchId) {
        clrCameraTouchId = -1;
        // A claim without the right to pan came from edge scrolling, which stops dead on release.
        if (!record.canClrCameraMove) {
            cameraMoveType = CameraMoveType::Static;
        } else if (std::fabs(cameraMoveV) > GLIDE_SPEED) {
            cameraMoveType = CameraMoveType::Interia;
        } else {
            PanCamera(record, screenPoint);
        }
    }
    BaseItem* item = record.selectItem.Get();
    if (!item) return;
    // A tap counts only for an item that cannot be dragged and is still under the finger, and it
    // is reported before the general TouchUp.
    if (!item->CanDrag() && ItemOf(Under(record.curPos, ITEM_MASK)) == item) item->TouchUpOnSameItem(record);
    item->TouchUp(record);
    // An item that ended up outside the box is taken off the stack. RemoveItem ignores items that
    // are not stacked, so this also runs for ordinary scene items.
    if (record.selectItem && item->archiveData->layer != LAYER_STORAGE_BOX && storageBox) {
        storageBox->RemoveItem(item, true);
    }
    record.selectItem.Reset();
}

// Treats every finger on the screen as lifted, which puts held items down and frees the claims,
// then resets all records, including those whose touch began on the UI.
void Scene::ReleaseAllTouch() {
    for (const Engine::Touch& finger : Engine::Input::GetTouches()) {
        touch = finger;
        TouchUp(touch);
    }
    for (TouchEventData& record : touchEvtDatas) record.Init(false);
}

}  // namespace Game::Main::View
