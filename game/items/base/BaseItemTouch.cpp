#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/AudioConst.h"
#include "game/items/base/BaseItem.h"
#include "game/main/model/TouchEventData.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

namespace {

constexpr float QUICKLY_TOUCH_TIME = 0.1f;
constexpr float DOUBLE_TOUCH_TIME = 0.2f;
constexpr float FLIP_STEP = 0.2f;
constexpr float DRAG_EFFECT_Z = -0.0004f;

}  // namespace

bool BaseItem::CanTouch() const { return canDrag || itemData().canTouch; }

void BaseItem::TouchDown(const TouchEventData& touch) {
    touchDownTime = Engine::Time::GetRealtimeSinceStartup();
    if (!archiveData) return;
    ClearColls();
    PlayClickSound();
    // Only a drag stops a running motion: a tapped item that falls goes on falling.
    if (!canDrag) return;
    moveAnimType = MoveAnimType::Static;
    isDrag = true;
    if (BaseItem* parent = parentItem.Get()) parent->ReleaseAttachItem(this);
    // Wherever it is put down now, it no longer goes back to a character.
    ClearPutParent();
    ResetComponentState();
    InWater(false, 0, true);
    // Values a water left on an item it no longer holds would make it bob there again.
    ClearFloatData();
    forceStand = false;
    isInSBArea = touch.inSBArea;
    dragIndex = GenarateDragIndex();
    SetComponentTriggerEnabled(true);
    SetCollilderTriggerEnabled(true);

    const Engine::Vector3 position = GetPosition();
    lastTouchPoint = touch.curPos;
    dragDifVal = Engine::Vector2{position.x, position.y} - touch.curPos;
    originalDifValX = dragDifVal.x;
    originalDifValY = dragDifVal.y;
    dragPosition = touch.curPos;
    // A zoom-out still running turns around from the current size.
    zoomAnimType = ZoomAnimType::ZoomIn;

    MoveUp();
    PlayDragRotateAnim(false);
    PlayDragEffect(DRAG_EFFECT_Z, 0);
    PlayDragSound();
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::DRAG);
}

int BaseItem::GenarateDragIndex() {
    globalDragIndex = globalDragIndex >= MAX_DRAG_INDEX ? 1 : globalDragIndex + 1;
    return globalDragIndex;
}

void BaseItem::MoveUp() {
    const ItemData& kind = itemData();
    if (kind.dragX > 0 || kind.dragY > 0 || originalDifValX != 0) {
        dragMoveAnimType = DragMoveAnimType::MoveUp;
        dragMoveUpTime = 0;
    }
}

void BaseItem::TouchMove(const TouchEventData& touch) {
    isInSBArea = touch.inSBArea;
    if (isInSBArea || !isDrag) return;
    if (itemData().canFlip) {
        // Measured between two move events, so only a quick pull turns the item.
        const float step = lastTouchPoint.x - touch.curPos.x;
        if (step > FLIP_STEP) {
            FlipHorizontal(false);
        } else if (step < -FLIP_STEP) {
            FlipHorizontal(true);
        }
        lastTouchPoint = touch.curPos;
    }
    dragPosition = touch.curPos;
}

void BaseItem::TouchUp(const TouchEventData& touch) {
    const float now = Engine::Time::GetRealtimeSinceStartup();
    if (now - lastTouchUpTime < DOUBLE_TOUCH_TIME) DoubleTouch(touch);
    if (now - touchDownTime < QUICKLY_TOUCH_TIME) QuicklyTouch(touch);
    lastTouchUpTime = now;
    if (!isDrag) {
        ClearColls();
        return;
    }
    isDrag = false;
    zoomAnimType = ZoomAnimType::ZoomOut;
    // Over the storage box the scene's box check takes the item instead.
    if (!touch.inSBArea) {
        SortCollList(itemColls);
        SortCollList(itemCompColls);
        SortCollList(platformColls);
        CheckColls();
        // Eaten or combined: removed at the end of the frame, and left alone until then.
        if (GetGameObject()->IsMarkedForDestroy()) return;
    }
    if (!isDestroy) PlayDragRotateAnim(true);
    SetComponentTriggerEnabled(false);
    SetCollilderTriggerEnabled(false);
    depthSystem->SortBaseNode();
    StopDragEffect();
    StopDragSound();
    ClearColls();
}

void BaseItem::QuicklyTouch(const TouchEventData&) { PlayQuicklyClickSound(); }

void BaseItem::DoubleTouch(const TouchEventData&) {}

void BaseItem::TouchUpOnSameItem(const TouchEventData&) {}

void BaseItem::ResetComponentState() {}

void BaseItem::SetComponentTriggerEnabled(bool) {}

void BaseItem::OnMove() {}

void BaseItem::PlayOneOf(const std::optional<std::vector<std::string>>& sounds) {
    if (!sounds || sounds->empty()) return;
    const int pick = Engine::Random::Main().RangeExclusive(0, static_cast<int>(sounds->size()));
    Manager::AudioManager::Instance()->PlaySound((*sounds)[pick]);
}

void BaseItem::PlayClickSound() { PlayOneOf(itemData().clickSound); }

void BaseItem::PlayQuicklyClickSound() { PlayOneOf(itemData().quicklyClickSound); }

void BaseItem::PlayDragSound() {
    const auto& sounds = itemData().dragSound;
    if (!sounds || sounds->empty()) return;
    const int pick = Engine::Random::Main().RangeExclusive(0, static_cast<int>(sounds->size()));
    Manager::AudioManager::Instance()->PlayAudio((*sounds)[pick], true, GetAudioPlayer(true));
}

void BaseItem::StopDragSound() {
    if (itemData().dragSound) RemoveAudioPlayer();
}

}  // namespace Game::Component
