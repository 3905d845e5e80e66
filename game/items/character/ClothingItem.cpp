/*
 * Gives an adult top or pair of pants its folded icon, its unfolded drawing and its way of
 * dressing a character. The item type picks the branch almost everywhere: icon id, collider
 * shapes, body pieces and target zones. The base class drives it, calling InitBody on the first
 * unfolding, ShowByAttachment from CheckState and DressCharacter on release. A top hands itself to
 * the character, while pants hand over just their id and are then removed.
 */
#include "game/items/character/ClothingItem.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component {

using Const::ItemScriptTypeConst;
using Const::ZAxisConst;
using Main::Model::SceneModel;

namespace {

// The fields of a comma-separated text, empty ones included.
std::vector<std::string_view> Fields(std::string_view text) {
    // "a,,b" gives "a", "" and "b", and an empty text gives one empty field. The views point into
    // the text, so it must outlive them.
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

void ClothingItem::Init(ArchivePtr archive) {
    GarmentItem::Init(std::move(archive));
    // Read from archiveData, since the parameter has been moved from by now.
    topsIconId = archiveData->topsIconId;
}

bool ClothingItem::IsTops() const { return itemData().type == Const::ItemTypeConst::TOPS; }

int ClothingItem::FoldSpriteId() const { return IsTops() ? itemData().topsId : itemData().pantsId; }

const GarmentItem::CollShapes* ClothingItem::Shapes() const { return IsTops() ? &TOPS_SHAPES : &PANTS_SHAPES; }

bool ClothingItem::ShowByAttachment() {
    // False makes CheckState stop here, so a worn or packed garment keeps the fold state it had.
    const bool shown = attachType != AttachType::Wear && attachType != AttachType::Pack;
    SetVisible(shown);
    return shown;
}

bool ClothingItem::DressCharacter() {
    if (IsTops()) {
        return DressFirst(*this, {ZoneType::Body}, ItemScriptTypeConst::CHARACTER, [this](CharacterItem& character) {
            if (!character.ChangeTops(this)) return false;
            // Run after the change so that the top's new attachment decides at once whether it is
            // shown.
            CheckState();
            return true;
        });
    }
    return DressFirst(*this, {ZoneType::LeftLeg, ZoneType::RightLeg}, ItemScriptTypeConst::CHARACTER,
                      [this](CharacterItem& character) {
                          if (!character.ChangePants(itemData().pantsId)) return false;
                          // Reached once the character has accepted the pants id. A refusal
                          // returns false above, and the item stays in the scene.
                          FireRemoveItem(GetIndex());
                          return true;
                      });
}

void ClothingItem::SetIcon(int id) {
    if (id == topsIconId) return;
    // Stored before the renderer is looked up: PackData saves this number even when the model has
    // no logo node.
    topsIconId = id;
    Engine::SpriteRenderer* logo = RendererAt("Tops/Icon/Sprite");
    if (!logo) return;
    // Ids below 1 mean no logo and clear the sprite.
    logo->SetSprite(id < 1 ? nullptr : Manager::AssetBundleManager::Instance()->GetTopsIcon(std::to_string(id)));
}

void ClothingItem::InitBody() {
    const std::array<bool, 3> drawn = DrawnPieces();
    if (IsTops()) {
        InitTopsBody(drawn);
    } else if (itemData().type == Const::ItemTypeConst::PANTS) {
        InitPantsBody(drawn);
    }
}

std::array<bool, 3> ClothingItem::DrawnPieces() const {
    const std::string& parameters = itemData().scriptParams;
    if (parameters.empty()) return {true, true, true};
    const std::vector<std::string_view> fields = Fields(parameters);
    if (fields.size() != PARAMETER_FIELDS) {
        Engine::Log::Error(itemData().id + " 衣服配置错误！");
        return {true, true, true};
    }
    std::array<bool, 3> drawn{};
    // "a,b,1,0,1" gives {true, false, true}: fields 2, 3 and 4 fill entries 0, 1 and 2. Anything
    // but exactly "1" is off. The size check above keeps the index within the five fields.
    for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i] = fields[FIRST_SWITCH_FIELD + i] == "1";
    return drawn;
}

void ClothingItem::InitTopsBody(const std::array<bool, 3>& drawn) const {
    constexpr float gap = ZAxisConst::ITEM_INSIDE_GAP;
    SetDepth("LeftHand/UpperArm", 2 * gap, true);
    SetDepth("RightHand/UpperArm", 2 * gap, true);
    // Relative to the upper arm, so at unit scale 2 gaps minus 1 leaves the lower arm one gap from
    // its hand node.
    SetDepth("LeftHand/UpperArm/LowerArm", -gap, false);
    SetDepth("RightHand/UpperArm/LowerArm", -gap, false);
    SetDepth("Tops/Icon", -gap, false);
    SetDepth("Tops/Back", gap, false);
    // The depths above hold even when the table has no row; the sprites are then left alone.
    if (const auto* row = SceneModel::Instance()->GetTopsData(std::to_string(itemData().topsId))) {
        DrawTops(*row, drawn);
    }
}

// The pants' switches are fields 2 and 4, for the lower trouser legs; field 3 is not read.
void ClothingItem::InitPantsBody(const std::array<bool, 3>& drawn) const {
    constexpr float gap = ZAxisConst::ITEM_INSIDE_GAP;
    SetDepth("LeftLeg/UpperLeg", gap, true);
    SetDepth("RightLeg/UpperLeg", gap, true);
    // Adds to the upper leg's own gap, which puts the lower leg two gaps from the leg node at unit
    // scale.
    SetDepth("LeftLeg/UpperLeg/LowerLeg", gap, false);
    SetDepth("RightLeg/UpperLeg/LowerLeg", gap, false);
    SetDepth("Pants/Back", 3 * gap, false);
    const auto* row = SceneModel::Instance()->GetPantsData(std::to_string(itemData().pantsId));
    if (!row) return;
    DrawPiece("Pants/Sprite", row->pantsSprite, row->pantsX, row->pantsY);
    DrawPiece("Pants/Back/Sprite", row->pantsBackSprite, row->pantsBackX, row->pantsBackY);
    DrawPiece("LeftLeg/UpperLeg/Clothing/Sprite", row->leftUpperSprite, row->leftUpperX, row->leftUpperY);
    // A piece switched off is skipped, not cleared, so its renderer keeps what the model gave it.
    if (drawn[0]) {
        DrawPiece("LeftLeg/UpperLeg/LowerLeg/Clothing/Sprite", row->leftLowerSprite, row->leftLowerX, row->leftLowerY);
    }
    DrawPiece("RightLeg/UpperLeg/Clothing/Sprite", row->rightUpperSprite, row->rightUpperX, row->rightUpperY);
    if (drawn[2]) {
        DrawPiece("RightLeg/UpperLeg/LowerLeg/Clothing/Sprite", row->rightLowerSprite, row->rightLowerX,
                  row->rightLowerY);
    }
}

}  // namespace Game::Component
