/*
 * Keeps one kind id and makes a new item of it when a state reset finds no made item on record.
 * Init reads the id from the archive's string parameter and PackData writes it back, so it lasts
 * through a save. Refills from CheckState go through AttachItem too, where Remember makes this
 * slot the item's maker and takes over its kind id.
 */
#include "game/items/base/kinds/ItemCreatorCItem.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/const/AttributeName.h"
#include "game/items/base/kinds/ItemMaker.h"
#include "game/main/model/RedundantData.h"
#include "game/main/view/Scene.h"

namespace Game::Component {

using Main::View::Scene;

void ItemCreatorCItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    if (!archiveData->stringParam.empty()) createId = archiveData->stringParam;
}

void ItemCreatorCItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void ItemCreatorCItem::CheckState() {
    // The record of made items decides, not what lies on the slot: one entry is enough to make
    // nothing, so repeated resets do not pile items up.
    if (createId.empty() || !archiveData->createIndexs.empty()) return;
    const Engine::Vector3 at = model ? model->GetPosition() : GetPosition();
    BaseItem* made = ItemMaker::Create(*this, createId, at.XY());
    if (made) AttachItem(made, depthSystem->depthType, attachType, false);
}

bool ItemCreatorCItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!item) return BaseItem::AttachItem(item, depthType, type, updatePosition);
    if (itemData().state != PLACE_BESIDE) {
        // The base decides first here, so a refused item changes neither the id nor the records.
        if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
        Remember(item);
        return true;
    }
    // The item counts as the slot's own although its holder will be the slot's parent or the scene
    // layer.
    Remember(item);
    if (BaseItem* parent = parentItem.Get()) return parent->AttachItem(item, depthType, type, true);
    if (archiveData->layer == Scene::LAYER_SCENE) {
        Scene::Instance()->AttachItemToLayer(item, Scene::LAYER_SCENE);
        return true;
    }
    Engine::Log::Error("物件层级不对");
    return BaseItem::AttachItem(item, depthType, type, updatePosition);
}

void ItemCreatorCItem::Remember(BaseItem* item) {
    const std::uint32_t maker = item->archiveData->createParentIndex;
    // An index of 0 means no maker. For slot 7, an item made by 3 is taken off 3's record first,
    // while one with maker 0 or 7 skips this.
    if (maker != 0 && maker != GetIndex()) {
        Scene* scene = Scene::Instance();
        if (BaseItem* creator = scene->GetItem(maker)) {
            creator->RemoveCreateItem(item);
        } else {
            scene->model->CheckRedundantData(scene->GetMapId(), maker,
                                             Main::Model::RedundantData::DataType::CreateIndex, item->GetIndex());
        }
    }
    AddCreateItem(item);
    createId = item->itemData().id;
}

void ItemCreatorCItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::STRING_PARAM] = createId;
}

}  // namespace Game::Component
