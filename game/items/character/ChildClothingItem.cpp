#include "game/items/character/ChildClothingItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/const/AttributeName.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ZAxisConst.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component {

using Const::ZAxisConst;
using Main::Model::SceneModel;

void ChildClothingItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    auto* assets = model ? model->GetGameObject()->GetComponent<BasicScript::Component::SpriteAssets>() : nullptr;
    look.Find(*this, assets);
    SetFoldSprite(itemData().topsId);
}

void ChildClothingItem::OnZoneEnter(Engine::BoxCollider2D* collider) {
    if (look.IgnoresZone(*this, collider)) return;
    BaseItem::OnZoneEnter(collider);
}

void ChildClothingItem::TouchDown(const TouchEventData& touch) {
    if (!GarmentLook::CarriesChild(*this)) SetState(State::Unfold);
    BaseItem::TouchDown(touch);
}

void ChildClothingItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void ChildClothingItem::TouchUp(const TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // An outfit that dressed somebody is on its way out of the scene.
    if (!GetGameObject()->IsMarkedForDestroy()) CheckState();
}

void ChildClothingItem::CheckColls() {
    if (!GarmentLook::CarriesChild(*this) && DressCharacter()) return;
    BaseItem::CheckColls();
}

bool ChildClothingItem::DressCharacter() {
    return GarmentLook::DressFirst(*this, {GarmentLook::ZoneType::Body}, Const::ItemScriptTypeConst::CHARACTER,
                                   [this](BaseItem& owner) {
                                       auto* character = dynamic_cast<CharacterItem*>(&owner);
                                       if (!character || !character->ChangeTops(this)) return false;
                                       FireRemoveItem(GetIndex());
                                       return true;
                                   });
}

bool ChildClothingItem::CanPlaceOnItem(const BaseItem* platform) const {
    return !GarmentLook::RefusesPlatform(*this, platform) && BaseItem::CanPlaceOnItem(platform);
}

bool ChildClothingItem::CanAttatchItem(const BaseItem*) const { return !GarmentLook::CarriesChild(*this); }

bool ChildClothingItem::CanPlaceItem(const BaseItem* item) const {
    return !look.RefusesItems(*this) && BaseItem::CanPlaceItem(item);
}

// The archive reads the logo back only for adult garments, so an outfit always comes back with logo 0.
void ChildClothingItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::TOPS_ICON_ID] = look.topsIconId;
}

void ChildClothingItem::SetFoldSprite(int id) { look.SetFoldSprite(id); }

void ChildClothingItem::SetState(State value) {
    look.SetState(
        *this, value, [this] { InitBody(); }, &SHAPES);
}

void ChildClothingItem::CheckState() { SetState(GarmentLook::StateByParent(*this)); }

void ChildClothingItem::InitBody() {
    constexpr float gap = ZAxisConst::ITEM_INSIDE_GAP;
    look.SetDepth("LeftHand/UpperArm", 2 * gap, false);
    look.SetDepth("RightHand/UpperArm", 2 * gap, false);
    look.SetDepth("LeftHand/UpperArm/LowerArm", -gap, false);
    look.SetDepth("RightHand/UpperArm/LowerArm", -gap, false);
    look.SetDepth("Tops/Back", 2 * gap, false);
    look.SetDepth("LeftLeg", gap, false);
    look.SetDepth("RightLeg", gap, false);
    const std::string key = Manager::AssetBundleManager::CHILD_RES_PREFIX + std::to_string(itemData().topsId);
    SceneModel* tables = SceneModel::Instance();
    if (const auto* tops = tables->GetTopsData(key)) look.DrawTops(*tops, {true, true, true});
    if (const auto* trousers = tables->GetPantsData(key)) {
        look.DrawPiece("LeftLeg/UpperLeg/Clothing/Sprite", trousers->leftUpperSprite, trousers->leftUpperX,
                       trousers->leftUpperY);
        look.DrawPiece("RightLeg/UpperLeg/Clothing/Sprite", trousers->rightUpperSprite, trousers->rightUpperX,
                       trousers->rightUpperY);
    }
}

}  // namespace Game::Component
