/*
 * Moves and animates an item each frame, mostly while it is dragged. LateTick runs the steps in a
 * fixed order: the item follows the drag position, the model slides to its offset, and the move,
 * zoom, lift and rotation animations advance. Each animation here has a state that a starter such
 * as PlayDragRotateAnim sets and its tick returns to Static at the end. The remaining methods flip
 * the item and run the particle effect shown during a drag.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/PathConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/base/BaseItem.h"
#include "game/managers/GamePoolManager.h"

namespace Game::Component {

using Const::ZAxisConst;

namespace {

// Share of the remaining distance covered per second: a frame of 0.02 s closes 0.4 of the gap.
constexpr float FOLLOW_RATE = 20;
constexpr float ROTATION_RATE = 10;
constexpr float ROTATION_STOP = 0.4f;
// Units per second, so a frame of 0.02 s moves the model at most 0.08 on each axis.
constexpr float MODEL_OFFSET_SPEED = 4;
constexpr int DRAG_EFFECT_IN_FRONT = 1;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// Lands exactly on the target instead of overshooting, which lets the caller compare offsets for
// equality.
float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

void SetLoopBelow(Engine::Transform* node, bool on) {
    for (auto* emitter : node->GetGameObject()->GetComponents<Engine::ParticleEmitter>()) {
        emitter->SetLoop(on);
        // Switching off only ends the looping and leaves the emitter playing; switching on must
        // also start it, as it may have run out.
        if (on) emitter->Play();
    }
    for (Engine::Transform* child : node->Children()) SetLoopBelow(child, on);
}

}  // namespace

void BaseItem::LateTick() {
    if (!archiveData) return;
    // The follow step comes before TickDragMoveAnim, so an offset computed in this frame moves the
    // item in the next one.
    LatedUpdateDrag();
    LatedUpdateModelMoveAnim();
    TickMoveAnim();
    TickZoomAnim();
    TickDragMoveAnim();
    TickRotateAnim();
    LatedUpdateWaterLine();
}

void BaseItem::LatedUpdateDrag() {
    if (!isDrag || isInSBArea) return;
    // An item with a parent is carried by it and must not chase the finger itself, but OnMove
    // still runs for it.
    if (!parentItem) {
        // Capped at 1, which is reached at 0.05 s, so a slow frame lands on the target rather than
        // beyond it.
        const float t = std::min(Engine::Time::GetDeltaTime() * FOLLOW_RATE, 1.0f);
        const Engine::Vector3 position = GetPosition();
        const float x = Lerp(position.x, dragPosition.x + dragDifVal.x, t);
        const float y = Lerp(position.y, dragPosition.y + dragDifVal.y, t);
        // The depth is set at once, not eased, and differs for each dragIndex.
        SetPosition(x, y, static_cast<float>(dragIndex) * -ZAxisConst::DRAG_ITEM_GAP + ZAxisConst::DRAG_ITEM);
    }
    OnMove();
}

void BaseItem::TickDragMoveAnim() {
    if (dragMoveAnimType != DragMoveAnimType::MoveUp) return;
    dragMoveUpTime += Engine::Time::GetDeltaTime();
    if (dragMoveUpTime >= DRAG_MOVE_UP_ANIM_TIME) {
        dragMoveUpTime = DRAG_MOVE_UP_ANIM_TIME;
        dragMoveAnimType = DragMoveAnimType::Static;
    }
    dragMoveUpTimePercent = dragMoveUpTime / DRAG_MOVE_UP_ANIM_TIME;
    // Eased from last frame's value, so the finger's horizontal offset shrinks faster than linearly.
    originalDifValX = Lerp(originalDifValX, 0, dragMoveUpTimePercent);
    const ItemData& kind = itemData();
    dragDifVal.x = originalDifValX + kind.dragX * dragMoveUpTimePercent;
    dragDifVal.y = originalDifValY + kind.dragY * dragMoveUpTimePercent;
}

// Both directions share zoomTime, so a zoom reversed halfway continues from the current size
// without a jump. Clamping before the scale is written makes the last frame land exactly on 1 or
// on 1 + ZOOM_IN_SIZE.
void BaseItem::TickZoomAnim() {
    if (zoomAnimType == ZoomAnimType::Static) return;
    const float dt = Engine::Time::GetDeltaTime();
    if (zoomAnimType == ZoomAnimType::ZoomIn) {
        zoomTime += dt;
        if (zoomTime >= MAX_ZOOM_TIME) {
            zoomTime = MAX_ZOOM_TIME;
            zoomAnimType = ZoomAnimType::Static;
        }
    } else {
        zoomTime -= dt;
        if (zoomTime <= 0) {
            zoomTime = 0;
            zoomAnimType = ZoomAnimType::Static;
        }
    }
    const float factor = 1 + ZOOM_IN_SIZE * zoomTime / MAX_ZOOM_TIME;
    SetLocalScale(factor, factor);
}

void BaseItem::PlayDragRotateAnim(bool isBack) {
    const int angle = isBack ? CalculateAngle() : itemData().dragAngle;
    RotateToAngle(static_cast<float>(angle));
    if (!coll) return;
    // The limits are strict: an angle equal to LYING_ANGLE still counts as upright and brings the
    // model back to its original offset.
    if (angle > LYING_ANGLE) {
        CalculateModelOffset(true);
    } else if (angle < -LYING_ANGLE) {
        CalculateModelOffset(false);
    } else {
        targetModelOffsetX = originalModelOffsetX;
        targetModelOffsetY = originalModelOffsetY;
    }
}

void BaseItem::CalculateModelOffset(bool isLeft) {
    // A mirrored item turns over onto its other side, so the model shifts the other way to rest on the surface.
    const bool mirrored = GetTransform()->GetLocalScale().x < 0;
    // Needs coll, which the caller has checked. With width 2 and collider offset 0.25, a left turn
    // gives 2 * 0.5 - 0.25 = 0.75, and -1.25 when mirrored.
    targetModelOffsetX = coll->GetSize().x * (isLeft != mirrored ? 0.5f : -0.5f) - coll->GetOffset().x;
    targetModelOffsetY = originalModelOffsetY - coll->GetSize().y * 0.5f;
}

void BaseItem::RotateToAngle(float angle) {
    targetAngle = angle;
    curAngle = GetTransform()->GetLocalRotationZ();
    rotateAnimType = curAngle != targetAngle ? RotateAnimType::Rotation : RotateAnimType::Static;
}

void BaseItem::TickRotateAnim() {
    if (rotateAnimType != RotateAnimType::Rotation) return;
    float distance = std::fabs(curAngle - targetAngle);
    // Takes the short way round: 350 and 10 differ by 340, which becomes 20.
    if (distance > 180) distance = std::fabs(distance - 360);
    angleDif = distance;
    // Easing only ever approaches the target, so the last bit is snapped; otherwise the animation
    // would not end.
    if (distance < ROTATION_STOP) {
        rotateAnimType = RotateAnimType::Static;
        curAngle = targetAngle;
    } else {
        curAngle = Engine::LerpAngle(curAngle, targetAngle, Engine::Time::GetDeltaTime() * ROTATION_RATE);
    }
    SetLocalRotation(curAngle);
}

void BaseItem::LatedUpdateModelMoveAnim() {
    // The offsets first: every item at rest asks each frame, and the model's handle costs a look-up.
    if ((curModelOffsetX == targetModelOffsetX && curModelOffsetY == targetModelOffsetY) || !model) return;
    const float step = Engine::Time::GetDeltaTime() * MODEL_OFFSET_SPEED;
    curModelOffsetX = MoveTowards(curModelOffsetX, targetModelOffsetX, step);
    curModelOffsetY = MoveTowards(curModelOffsetY, targetModelOffsetY, step);
    model->SetLocalPosition({curModelOffsetX, curModelOffsetY, model->GetLocalPosition().z});
}

// Needs archiveData. A dirX of 0 already counts as facing front, and the reference writes the new
// facing straight into the archive. The children are rescaled as well because they inherit this
// item's scale.
void BaseItem::FlipHorizontal(bool turnToFront) {
    int& dirX = archiveData->dirX;
    if (turnToFront) {
        if (dirX >= 0) return;
        dirX = 1;
    } else {
        if (dirX < 0) return;
        dirX = -1;
    }
    ResetLocalScale();
    ResetChildScale();
}

// Each child keeps its own facing in the world.
void BaseItem::ResetChildScale() {
    for (const auto& child : childItems) {
        if (child) child->ResetLocalScale();
    }
}

void BaseItem::PlayDragEffect(float z, int sortType) {
    const ItemData& kind = itemData();
    if (kind.dragEfc.empty()) return;
    Engine::Transform* holder = model ? model->Find("DragEfc") : nullptr;
    // The effect is spawned once and reused by later drags, so a later call's z and sortType have
    // no effect while the instance lives. Without a holder in the model nothing is spawned.
    if (!dragEfc && holder) {
        dragEfcSortType = sortType;
        dragEfcZ = z;
        dragEfc = Manager::GamePoolManager::Instance()->Spawn(Const::PathConst::EFFECT + kind.dragEfc);
        if (Engine::Transform* effect = dragEfc.Get()) {
            effect->SetParent(holder, false);
            // Smaller z is nearer, so the front variant is pulled forward past the item's front
            // thickness before z is added.
            const float localZ =
                sortType == DRAG_EFFECT_IN_FRONT ? -ZAxisConst::ITEM_FRONT_GAP - depthSystem->frontThickness + z : z;
            effect->SetLocalPosition({0, 0, localZ});
            effect->SetLocalScale({1, 1, 1});
            effect->SetLocalRotationZ(0);
        }
    }
    SetEffectLoop(dragEfc.Get(), true);
}

void BaseItem::SetEffectLoop(Engine::Transform* effect, bool on) {
    if (effect) SetLoopBelow(effect, on);
}

// The particles run out; the instance stays with the item for later drags.
void BaseItem::StopDragEffect() { SetEffectLoop(dragEfc.Get(), false); }

}  // namespace Game::Component
