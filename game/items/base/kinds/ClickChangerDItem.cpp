#include "game/items/base/kinds/ClickChangerDItem.h"

#include "engine/core/Random.h"
#include "game/main/view/Scene.h"

namespace Game::Component {

void ClickChangerDItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    const auto& ids = itemData().changeIds;
    if (!ids || ids->empty()) return;
    const std::string& id = (*ids)[Engine::Random::Main().RangeExclusive(0, static_cast<int>(ids->size()))];
    // Taken first: once changed, this item is on its way out.
    const Engine::Vector3 position = GetPosition();
    BaseItem* changed = Main::View::Scene::Instance()->ChangeItem(this, id);
    if (!changed) return;
    changed->DropDown(position, true);
    changed->depthSystem->SortBaseNode();
}

}  // namespace Game::Component
