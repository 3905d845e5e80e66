/*
 * Hides items attached with the Pack type and shows them again on release. A quick tap on a box
 * with children releases and drops them, then has the box removed; without children it changes the
 * box into a random entry of its kind's change list. Sound and burst follow only when that worked.
 */
#include "game/items/base/kinds/PackingBoxItem.h"

#include <string>

#include "game/core/const/AudioConst.h"
#include "game/core/const/EffectConst.h"
#include "game/items/base/kinds/ItemMaker.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

bool PackingBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    if (type == AttachType::Pack) item->SetVisible(false);
    return true;
}

void PackingBoxItem::ReleaseAttachItem(BaseItem* item) {
    // Read while the item is still attached, so before the base release. An item held by another
    // parent, or attached in another way, keeps its visibility.
    if (item && item->parentItem == this && item->attachType == AttachType::Pack) item->SetVisible(true);
    BaseItem::ReleaseAttachItem(item);
}

void PackingBoxItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Read before a change gives the record the other kind.
    const std::string effect = itemData().effect.empty() ? Const::EffectConst::EXPLODE_1 : itemData().effect;
    // Kept as a copy because the burst comes after the box was opened or changed.
    const Engine::Vector3 at = GetPosition();
    if (!(HasChildItems() ? Open(at) : ChangeIntoItsOtherItem())) return;
    Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::EXPLODE);
    ItemMaker::ShowBurst(effect, at);
}

// Each item gets its own size and facing back: inside the box it took whatever the box's drag and turns made of it.
bool PackingBoxItem::Open(Engine::Vector3 at) {
    for (std::size_t i = childItems.size(); i-- > 0;) {
        // Releasing can shorten the list during the walk, so the index is tested again and empty
        // references are passed over.
        if (i >= childItems.size() || !childItems[i]) continue;
        BaseItem* item = childItems[i].Get();
        ReleaseAttachItem(item);
        item->SetLocalScale(1, 1);
        item->SetPosition(at.x, at.y);
        item->DropDown(at, true);
    }
    // Comes last, so that the items are off the box before its removal is announced.
    FireRemoveItem(GetIndex());
    return true;
}

bool PackingBoxItem::ChangeIntoItsOtherItem() {
    const auto& ids = itemData().changeIds;
    if (!ids || ids->empty()) return false;
    const std::string& id = ItemMaker::RandomOf(*ids);
    // The id is checked first because ChangeInto does not do it; an unknown one is logged and the
    // box stays as it is.
    return ItemMaker::KnownKind(*this, id) && ItemMaker::ChangeInto(*this, id);
}

}  // namespace Game::Component
