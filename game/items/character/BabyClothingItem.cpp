/*
 * Draws a baby's garment from the tops record of its topsId and lets it dress a baby. Dressing
 * hands the garment to BabyItem's ChangeTops, and the item is removed only once that has
 * succeeded.
 */
#include "game/items/character/BabyClothingItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/character/BabyItem.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component {

BasicScript::Component::SpriteAssets* BabyClothingItem::FindSpriteAssets() const {
    return GetGameObject()->GetComponent<BasicScript::Component::SpriteAssets>();
}

void BabyClothingItem::InitBody() {
    // Tops records are keyed by prefix and number; BabyItem passes the same prefix to its body, so
    // garment and wearer use the same record.
    const std::string key = Manager::AssetBundleManager::BABY_RES_PREFIX + std::to_string(itemData().topsId);
    const Main::Model::TopsData* tops = Main::Model::SceneModel::Instance()->GetTopsData(key);
    if (tops) DrawPiece("Sprite", tops->topsSprite, tops->topsX, tops->topsY);
}

bool BabyClothingItem::ShowByAttachment() {
    if (attachType != AttachType::Pack) SetVisible(true);
    return true;
}

bool BabyClothingItem::DressCharacter() {
    return DressFirst(*this, {ZoneType::Body}, Const::ItemScriptTypeConst::BABY, [this](CharacterItem& character) {
        auto* baby = dynamic_cast<BabyItem*>(&character);
        // A character that isn't a BabyItem is refused before anything changes, and the garment
        // stays in the scene.
        if (!baby || !baby->ChangeTops(*this)) return false;
        FireRemoveItem(GetIndex());
        return true;
    });
}

}  // namespace Game::Component
