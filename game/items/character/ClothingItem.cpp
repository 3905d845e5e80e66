#include "game/items/character/ClothingItem.h"

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/const/AttributeName.h"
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
using ZoneType = GarmentLook::ZoneType;

namespace {

// The fields of a comma-separated text, empty ones included.
std::vector<std::string_view> Fields(std::string_view text) {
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
    BaseItem::Init(std::move(archive));
    auto* assets = model ? model->GetGameObject()->GetComponent<BasicScript::Component::SpriteAssets>() : nullptr;
    look.Find(*this, assets);
    SetFoldSprite(IsTops() ? itemData().topsId : itemData().pantsId);
    look.topsIconId = archiveData->topsIconId;
}

bool ClothingItem::IsTops() const { return itemData().type == Const::ItemTypeConst::TOPS; }

void ClothingItem::OnZoneEnter(Engine::BoxCollider2D* collider) {
    if (look.IgnoresZone(*this, collider)) return;
    BaseItem::OnZoneEnter(collider);
}

void ClothingItem::TouchDown(const TouchEventData& touch) {
    if (!GarmentLook::CarriesChild(*this)) SetState(State::Unfold);
    BaseItem::TouchDown(touch);
}

void ClothingItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void ClothingItem::TouchUp(const TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // Pants that dressed somebody are on their way out of the scene.
    if (!GetGameObject()->IsMarkedForDestroy()) CheckState();
}

void ClothingItem::CheckColls() {
    if (!GarmentLook::CarriesChild(*this) && DressCharacter()) return;
    BaseItem::CheckColls();
}

bool ClothingItem::DressCharacter() {
    if (IsTops()) {
        return GarmentLook::DressFirst(*this, {ZoneType::Body}, ItemScriptTypeConst::CHARACTER,
                                       [this](BaseItem& owner) {
                                           auto* character = dynamic_cast<CharacterItem*>(&owner);
                                           if (!character || !character->ChangeTops(this)) return false;
                                           CheckState();
                                           return true;
                                       });
    }
    return GarmentLook::DressFirst(*this, {ZoneType::LeftLeg, ZoneType::RightLeg}, ItemScriptTypeConst::CHARACTER,
                                   [this](BaseItem& owner) {
                                       auto* character = dynamic_cast<CharacterItem*>(&owner);
                                       if (!character || !character->ChangePants(itemData().pantsId)) return false;
                                       FireRemoveItem(GetIndex());
                                       return true;
                                   });
}

bool ClothingItem::CanPlaceOnItem(const BaseItem* platform) const {
    return !GarmentLook::RefusesPlatform(*this, platform) && BaseItem::CanPlaceOnItem(platform);
}

bool ClothingItem::CanAttatchItem(const BaseItem*) const { return !GarmentLook::CarriesChild(*this); }

bool ClothingItem::CanPlaceItem(const BaseItem* item) const {
    return !look.RefusesItems(*this) && BaseItem::CanPlaceItem(item);
}

void ClothingItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::TOPS_ICON_ID] = look.topsIconId;
}

void ClothingItem::SetFoldSprite(int id) { look.SetFoldSprite(id); }

void ClothingItem::SetState(State value) {
    look.SetState(
        *this, value, [this] { InitBody(); }, &Shapes());
}

const GarmentLook::CollShapes& ClothingItem::Shapes() const { return IsTops() ? TOPS_SHAPES : PANTS_SHAPES; }

void ClothingItem::CheckState() {
    if (attachType == AttachType::Wear || attachType == AttachType::Pack) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    SetState(GarmentLook::StateByParent(*this));
}

void ClothingItem::SetIcon(int id) {
    if (id == look.topsIconId) return;
    look.topsIconId = id;
    Engine::SpriteRenderer* logo = look.RendererAt("Tops/Icon/Sprite");
    if (!logo) return;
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
    for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i] = fields[FIRST_SWITCH_FIELD + i] == "1";
    return drawn;
}

void ClothingItem::InitTopsBody(const std::array<bool, 3>& drawn) const {
    constexpr float gap = ZAxisConst::ITEM_INSIDE_GAP;
    look.SetDepth("LeftHand/UpperArm", 2 * gap, true);
    look.SetDepth("RightHand/UpperArm", 2 * gap, true);
    look.SetDepth("LeftHand/UpperArm/LowerArm", -gap, false);
    look.SetDepth("RightHand/UpperArm/LowerArm", -gap, false);
    look.SetDepth("Tops/Icon", -gap, false);
    look.SetDepth("Tops/Back", gap, false);
    if (const auto* row = SceneModel::Instance()->GetTopsData(std::to_string(itemData().topsId))) {
        look.DrawTops(*row, drawn);
    }
}

// The pants' switches are fields 2 and 4, for the lower trouser legs; field 3 is not read.
void ClothingItem::InitPantsBody(const std::array<bool, 3>& drawn) const {
    constexpr float gap = ZAxisConst::ITEM_INSIDE_GAP;
    look.SetDepth("LeftLeg/UpperLeg", gap, true);
    look.SetDepth("RightLeg/UpperLeg", gap, true);
    look.SetDepth("LeftLeg/UpperLeg/LowerLeg", gap, false);
    look.SetDepth("RightLeg/UpperLeg/LowerLeg", gap, false);
    look.SetDepth("Pants/Back", 3 * gap, false);
    const auto* row = SceneModel::Instance()->GetPantsData(std::to_string(itemData().pantsId));
    if (!row) return;
    look.DrawPiece("Pants/Sprite", row->pantsSprite, row->pantsX, row->pantsY);
    look.DrawPiece("Pants/Back/Sprite", row->pantsBackSprite, row->pantsBackX, row->pantsBackY);
    look.DrawPiece("LeftLeg/UpperLeg/Clothing/Sprite", row->leftUpperSprite, row->leftUpperX, row->leftUpperY);
    if (drawn[0]) {
        look.DrawPiece("LeftLeg/UpperLeg/LowerLeg/Clothing/Sprite", row->leftLowerSprite, row->leftLowerX,
                       row->leftLowerY);
    }
    look.DrawPiece("RightLeg/UpperLeg/Clothing/Sprite", row->rightUpperSprite, row->rightUpperX, row->rightUpperY);
    if (drawn[2]) {
        look.DrawPiece("RightLeg/UpperLeg/LowerLeg/Clothing/Sprite", row->rightLowerSprite, row->rightLowerX,
                       row->rightLowerY);
    }
}

}  // namespace Game::Component
