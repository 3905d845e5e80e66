/*
 * Turns a quick tap into one new item of a randomly picked kind. The room check comes first, then
 * the item is made, recorded with AddCreateItem and dropped. HasRoomForMore counts that same
 * record, so the limit depends on the item being added to it.
 */
#include "game/items/base/kinds/ItemCreatorItem.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/const/AudioConst.h"
#include "game/items/base/kinds/ItemMaker.h"
#include "game/managers/AudioManager.h"

namespace Game::Component {

void ItemCreatorItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    createPoint = model ? model->Find("CreatePoint") : nullptr;
    if (!createPoint) Engine::Log::Warning("物件" + itemData().id + " 未配置CreatePoint");
}

void ItemCreatorItem::PlayQuicklyClickSound() {}

void ItemCreatorItem::QuicklyTouch(const TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!HasRoomForMore()) {
        Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::ATM_ERROR);
        return;
    }
    // The list can be read here because HasRoomForMore has already turned away a missing or empty
    // one.
    BaseItem* made = ItemMaker::Create(*this, ItemMaker::RandomOf(*itemData().createIds), CreatePosition().XY());
    if (made) {
        AddCreateItem(made);
        made->DropDown(DropPosition(), true);
    }
    // This sound also plays when no item could be made; the burst needs both an item and an effect
    // name.
    PlayCreateSound();
    if (made && !itemData().effect.empty()) ItemMaker::ShowBurst(itemData().effect, made->GetPosition());
}

bool ItemCreatorItem::HasRoomForMore() const {
    const auto& ids = itemData().createIds;
    // With an amount of 3, records of 0, 1 or 2 items leave room and 3 do not.
    return ids && !ids->empty() && static_cast<int>(archiveData->createIndexs.size()) < itemData().createAmount;
}

Engine::Vector3 ItemCreatorItem::CreatePosition() const {
    if (createPoint) return createPoint->GetPosition();
    return model ? model->GetPosition() : GetPosition();
}

Engine::Vector3 ItemCreatorItem::DropPosition() const {
    Engine::Transform* dropPoint = model ? model->Find("DropPoint") : nullptr;
    if (dropPoint) return dropPoint->GetPosition();
    return GetPosition() + Engine::Vector3{0, -DROP_BELOW, 0};
}

void ItemCreatorItem::PlayCreateSound() {
    if (itemData().quicklyClickSound) {
        // The base is named because a plain call would reach this class's own empty override.
        BaseItem::PlayQuicklyClickSound();
    } else {
        Manager::AudioManager::Instance()->PlaySound(Const::AudioConst::EXPLODE);
    }
}

}  // namespace Game::Component
