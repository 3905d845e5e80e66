#include "game/items/base/kinds/DragHorizontalMoveItem.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/core/const/AttributeName.h"
#include "game/main/model/TouchEventData.h"

namespace Game::Component {

using Const::AttributeName;

namespace {

constexpr int TOUCHED = 1;

}  // namespace

// The place saved once it was touched is kept within the limits of the parameters as they are now.
void DragHorizontalMoveItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    hasRail = ReadRail();
    isInited = archiveData->state == TOUCHED;
    if (!hasRail || !isInited) return;
    const float x = std::clamp(archiveData->floatParam1, minX, maxX);
    // The factory places the item at the record's point after Init.
    archiveData->x = x;
    SetPositionX(x);
}

bool DragHorizontalMoveItem::ReadRail() {
    const std::string& params = itemData().scriptParams;
    const std::vector<std::string> fields = Engine::Split(params, ',');
    const std::optional<float> low = fields.size() == 2 ? Engine::ParseFiniteNumber<float>(fields[0]) : std::nullopt;
    const std::optional<float> high = fields.size() == 2 ? Engine::ParseFiniteNumber<float>(fields[1]) : std::nullopt;
    if (!low || !high || *low > *high) {
        Engine::Log::Error("item kind " + itemData().id + ": the rail limits \"" + params +
                           "\" are not two ordered numbers, it moves as a plain item");
        return false;
    }
    minX = *low;
    maxX = *high;
    return true;
}

void DragHorizontalMoveItem::TouchDown(const TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    lastTouchX = touch.curPos.x;
    isInited = true;
}

// The step is relative: a finger that went past the end moves the item back as soon as it moves back.
void DragHorizontalMoveItem::TouchMove(const TouchEventData& touch) {
    BaseItem::TouchMove(touch);
    if (!hasRail) return;
    SetPositionX(std::clamp(GetPosition().x + touch.curPos.x - lastTouchX, minX, maxX));
    lastTouchX = touch.curPos.x;
}

void DragHorizontalMoveItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[AttributeName::STATE] = isInited ? TOUCHED : 0;
    object[AttributeName::FLOAT_PARAM_1] = GetPosition().x;
}

}  // namespace Game::Component
