/*
 * An outfit for child characters that dresses the one it is put on and draws itself as a top with
 * trousers. Both halves hang on a single tops id, so there is no separate pants id to keep in
 * step.
 */
#include "game/items/character/ChildClothingItem.h"

#include <string>

#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component {

using Const::ZAxisConst;
using Main::Model::SceneModel;

const GarmentItem::CollShapes* ChildClothingItem::Shapes() const { return &SHAPES; }

bool ChildClothingItem::DressCharacter() {
    return DressFirst(*this, {ZoneType::Body}, Const::ItemScriptTypeConst::CHARACTER, [this](CharacterItem& character) {
        // An adult is refused by ChangeTops, and the item then stays in the scene. It is removed
        // only after success, because the character keeps just the tops id and not the item.
        if (!character.ChangeTops(this)) return false;
        FireRemoveItem(GetIndex());
        return true;
    });
}

void ChildClothingItem::InitBody() {
    constexpr float gap = ZAxisConst::ITEM_INSIDE_GAP;
    // Positive depths lie further back, so the upper arms and the back piece at two gaps sit
    // behind the legs at one.
    SetDepth("LeftHand/UpperArm", 2 * gap, false);
    SetDepth("RightHand/UpperArm", 2 * gap, false);
    SetDepth("LeftHand/UpperArm/LowerArm", -gap, false);
    SetDepth("RightHand/UpperArm/LowerArm", -gap, false);
    SetDepth("Tops/Back", 2 * gap, false);
    SetDepth("LeftLeg", gap, false);
    SetDepth("RightLeg", gap, false);
    // The same key serves both tables: a tops id of 12 gives the child prefix followed by 12. A
    // table without that row leaves its half undrawn.
    const std::string key = Manager::AssetBundleManager::CHILD_RES_PREFIX + std::to_string(itemData().topsId);
    SceneModel* tables = SceneModel::Instance();
    if (const auto* tops = tables->GetTopsData(key)) DrawTops(*tops, {true, true, true});
    if (const auto* trousers = tables->GetPantsData(key)) {
        DrawPiece("LeftLeg/UpperLeg/Clothing/Sprite", trousers->leftUpperSprite, trousers->leftUpperX,
                  trousers->leftUpperY);
        DrawPiece("RightLeg/UpperLeg/Clothing/Sprite", trousers->rightUpperSprite, trousers->rightUpperX,
                  trousers->rightUpperY);
    }
}

}  // namespace Game::Component
