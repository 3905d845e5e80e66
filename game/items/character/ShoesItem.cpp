/*
 * Puts an adult's pair of shoes in the scene and hands it over when it is released on a leg. Init
 * finds the body and draws both sprites from the model's shoes row; CheckColls first tries
 * DressCharacter and turns to the base item's handling only when nobody took the pair.
 */
#include "game/items/character/ShoesItem.h"

#include "engine/scene/GameObject.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/items/character/GarmentItem.h"
#include "game/main/model/SceneModel.h"

namespace Game::Component {

using ZoneType = GarmentItem::ZoneType;

void ShoesItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    body = model ? model->Find("Body") : nullptr;
    InitBody();
}

void ShoesItem::InitBody() {
    const auto* row = Main::Model::SceneModel::Instance()->GetShoesData(itemData().shoesId);
    // An unknown shoes number or a model without a body leaves the sprites as they are.
    if (!row || !body) return;
    GarmentItem::ChangeSprite(GarmentItem::RendererBelow(body.Get(), "Left/Sprite"), row->leftSprite, row->leftX,
                              row->leftY);
    GarmentItem::ChangeSprite(GarmentItem::RendererBelow(body.Get(), "Right/Sprite"), row->rightSprite, row->rightX,
                              row->rightY);
}

void ShoesItem::CheckColls() {
    if (DressCharacter()) return;
    BaseItem::CheckColls();
}

bool ShoesItem::DressCharacter() {
    return GarmentItem::DressFirst(*this, {ZoneType::LeftLeg, ZoneType::RightLeg},
                                   Const::ItemScriptTypeConst::CHARACTER, [this](CharacterItem& character) {
                                       // An adult at y 1.0 can take shoes released at 1.1
                                       // (difference -0.1) but not at 1.3 (-0.3).
                                       if (character.GetPosition().y - GetPosition().y <= LOWEST_WEARER_Y) {
                                           return false;
                                       }
                                       if (!character.ChangeShoes(itemData().shoesId)) return false;
                                       // Fired only after the character accepted the shoes, so a
                                       // refusal removes nothing.
                                       FireRemoveItem(GetIndex());
                                       return true;
                                   });
}

}  // namespace Game::Component
