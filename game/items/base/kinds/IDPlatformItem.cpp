/*
 * Init splits the kind's script parameters at commas, and CanPlaceItem looks for the item's kind
 * id in that list without asking the base, so empty parameters leave a platform that refuses
 * whatever is offered.
 */
#include "game/items/base/kinds/IDPlatformItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Game::Component {

void IDPlatformItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    const std::string& params = itemData().scriptParams;
    ids = params.empty() ? std::vector<std::string>{} : Engine::Split(params, ',');
    if (ids.empty()) Engine::Log::Error("item kind " + itemData().id + ": no item ids listed, it takes nothing");
}

bool IDPlatformItem::CanPlaceItem(const BaseItem* item) const {
    if (!item || !item->archiveData) return false;
    return std::ranges::find(ids, item->itemData().id) != ids.end();
}

}  // namespace Game::Component
