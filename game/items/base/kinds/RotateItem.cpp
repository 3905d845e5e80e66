/*
 * Walks a list of angles and turns the model to the next one over several frames. Init reads the
 * angles and the speed, then restores direction and index from the archive, where PackData puts
 * them. QuicklyTouch sets the start and target of a turn and raises isPlayAnim; LateTick moves the
 * model and lowers the flag at the end. The index changes at the tap, so a save during a turn
 * already holds the new angle.
 */
#include "game/items/base/kinds/RotateItem.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"

namespace Game::Component {

using Const::AttributeName;

void RotateItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    // Without angles the speed and the saved state are left unread, and the size check in
    // QuicklyTouch keeps the item still.
    if (!ReadAngles()) return;
    ReadRotateSpeed();
    turnLeft = archiveData->intParam1 == 1;
    SetState(archiveData->intParam2);
}

bool RotateItem::ReadAngles() {
    const std::string& params = itemData().scriptParams;
    angles.clear();
    if (params.empty()) {
        Engine::Log::Error(itemData().id + " 未配置旋转参数");
        return false;
    }
    for (const std::string& field : Engine::Split(params, ',')) {
        const std::optional<int> angle = Engine::ParseNumber<int>(field);
        if (!angle) {
            Engine::Log::Error("item kind " + itemData().id + ": the angles \"" + params +
                               "\" are not whole degrees, it does not turn");
            // One bad entry discards the whole list: "0,90,x" leaves no angles rather than two.
            angles.clear();
            return false;
        }
        angles.push_back(*angle);
    }
    return true;
}

// A speed that is no positive number would never end a turn, so the default stays.
void RotateItem::ReadRotateSpeed() {
    const ItemData& kind = itemData();
    // A kind without the key keeps the default speed and logs nothing.
    if (!kind.parmsKey) return;
    const std::string text = kind.parmsVal && !kind.parmsVal->empty() ? kind.parmsVal->front() : "";
    const std::optional<float> speed = Engine::ParseFiniteNumber<float>(text);
    if (speed && *speed > 0) {
        rotateSpeed = *speed;
    } else {
        Engine::Log::Error("item kind " + kind.id + ": the turn speed \"" + text +
                           "\" is no positive number, the default is used");
    }
}

void RotateItem::SetState(int value) {
    if (angles.empty()) return;
    if (value < 0) {
        Engine::Log::Error("item " + std::to_string(GetIndex()) + " (" + itemData().id + "): the angle index " +
                           std::to_string(value) + " is out of range, 0 is used");
    }
    // An index past the end also becomes 0, but without a log line. The model jumps to the angle
    // at once, with no turn.
    state = value >= 0 && value < static_cast<int>(angles.size()) ? value : 0;
    Zent::ZentTransform::SetLocalRotationZ(model.Get(), static_cast<float>(angles[state]));
}

void RotateItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap during a turn is ignored, so its start and target stay fixed. StepState needs at least
    // two angles, as count - 2 would be negative for one.
    if (isPlayAnim || angles.size() < 2) return;
    isPlayAnim = true;
    timer = 0;
    originalVal = model ? model->GetLocalRotationZ() : 0;
    StepState();
    targetVal = static_cast<float>(angles[state]);
    // The base versions are named because this class overrides both with empty bodies to silence
    // touch and drag.
    BaseItem::PlayDragSound();
    BaseItem::PlayClickSound();
}

void RotateItem::StepState() {
    const int count = static_cast<int>(angles.size());
    // At either end the direction flips and the index goes to the neighbour, so the end angle is
    // not repeated. With three angles, going forwards from 2 gives 3, which becomes 1 with
    // turnLeft set; going backwards from 0 gives -1, which becomes 1 with it cleared.
    if (turnLeft) {
        if (--state < 0) {
            turnLeft = false;
            state = 1;
        }
    } else if (++state >= count) {
        turnLeft = true;
        state = count - 2;
    }
}

void RotateItem::LateTick() {
    BaseItem::LateTick();
    if (!isPlayAnim) return;
    // At the default speed of 4 a turn lasts a quarter of a second: frames of 0.1 seconds bring
    // the timer to 0.4, 0.8 and 1.2, and the third ends it.
    timer += Engine::Time::GetDeltaTime() * rotateSpeed;
    curVal = Engine::LerpAngle(originalVal, targetVal, timer);
    Zent::ZentTransform::SetLocalRotationZ(model.Get(), curVal);
    if (timer < 1) return;
    originalVal = 0;
    targetVal = 0;
    isPlayAnim = false;
    // Ends the drag sound that QuicklyTouch started, again through the base because the override
    // here does nothing.
    BaseItem::StopDragSound();
}

void RotateItem::PlayClickSound() {}

void RotateItem::PlayDragSound() {}

void RotateItem::StopDragSound() {}

void RotateItem::PackData(Json& object) {
    BaseItem::PackData(object);
    // Must match what Init reads: 1 for backwards in the first parameter, the index in the second.
    object[AttributeName::INT_PARAM_1] = turnLeft ? 1 : 0;
    object[AttributeName::INT_PARAM_2] = state;
}

}  // namespace Game::Component
