#include "game/items/base/BaseItem.h"

namespace Game::Component {

void BaseItem::TickMoveAnim() {}

// Until falls are built an item lands at once.
void BaseItem::FreeFall(Engine::Vector2, Engine::Vector2 endPoint, bool) {
    SetArchiveDataPosition(endPoint.x, endPoint.y);
    SetPosition(endPoint.x, endPoint.y);
}

void BaseItem::FreeFallComplete() {}

void BaseItem::MoveToLocalPosition(Engine::Vector2 point) { SetLocalPosition(point.x, point.y); }

bool BaseItem::CheckWater(const std::vector<ColliderData>&) { return false; }

void BaseItem::InWater(bool, float, bool) {}

bool BaseItem::ParentIsWater() const { return inWater && parentItem && parentItem->GetScriptType() == WATER_SCRIPT_TYPE; }

void BaseItem::AddWaterLine() {}

void BaseItem::LatedUpdateWaterLine() {}

}  // namespace Game::Component
