#include "game/items/character/BabyClothingItem.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/BaseEvent.h"
#include "game/core/GlobalEventSystem.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/LayerConst.h"
#include "game/items/character/BabyItem.h"
#include "game/items/character/CharacterComponent.h"
#include "game/main/GameEvent.h"
#include "game/main/model/SceneModel.h"
#include "game/managers/AssetBundleManager.h"

namespace Game::Component {

using Zent::ZentTransform;
using ZoneType = ItemComponentTrigger::Type;

namespace {

bool IsHandZone(const Engine::BoxCollider2D& collider) {
    if (collider.GetGameObject()->GetLayer() != Const::LayerConst::ITEM_COMPONENT) return false;
    const auto* zone = collider.GetGameObject()->GetComponent<ItemComponentTrigger>();
    return zone && (zone->type == ZoneType::LeftHand || zone->type == ZoneType::RightHand);
}

bool IsHanger(const BaseItem* item) { return item && item->itemData().type == Const::ItemTypeConst::HANGER; }

}  // namespace

void BabyClothingItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    body = model ? model->Find("Body") : nullptr;
    icon = model ? model->Find("Icon") : nullptr;
    spriteAssets = GetGameObject()->GetComponent<BasicScript::Component::SpriteAssets>();
    SetFoldSprite(itemData().topsId);
}

void BabyClothingItem::SetFoldSprite(int id) {
    auto* renderer = icon ? icon->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    std::shared_ptr<Engine::Sprite> sprite = spriteAssets ? spriteAssets->GetSprite(std::to_string(id)) : nullptr;
    renderer->SetSprite(sprite);
    icon->SetLocalPosition({0, sprite ? sprite->GetSize().y / 2 : 0, 0});
}

void BabyClothingItem::SetState(State value) {
    if (value == state) return;
    state = value;
    const bool unfolded = state == State::Unfold;
    ZentTransform::SetObjectActive(icon.Get(), !unfolded);
    if (unfolded) InitBody();
    ZentTransform::SetObjectActive(body.Get(), unfolded);
    SetPlatformColliderEnable(!unfolded);
}

void BabyClothingItem::InitBody() {
    if (isInitBody) return;
    isInitBody = true;
    const std::string key = Manager::AssetBundleManager::BABY_RES_PREFIX + std::to_string(itemData().topsId);
    const Main::Model::TopsData* tops = Main::Model::SceneModel::Instance()->GetTopsData(key);
    Engine::Transform* sprite = body && tops ? body->Find("Sprite") : nullptr;
    if (!sprite) return;
    Character::CharacterComponent::ShowPiece(sprite->GetGameObject()->GetComponent<Engine::SpriteRenderer>(),
                                             tops->topsSprite, tops->topsX, tops->topsY);
}

void BabyClothingItem::CheckState() {
    if (attachType != AttachType::Pack) SetVisible(true);
    SetState(IsHanger(parentItem.Get()) ? State::Unfold : State::Fold);
}

void BabyClothingItem::OnZoneEnter(Engine::BoxCollider2D* collider) {
    if (isDrag && state == State::Unfold && collider && IsHandZone(*collider)) return;
    BaseItem::OnZoneEnter(collider);
}

void BabyClothingItem::TouchDown(const TouchEventData& touch) {
    if (!CarriesChild()) SetState(State::Unfold);
    BaseItem::TouchDown(touch);
}

void BabyClothingItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void BabyClothingItem::TouchUp(const TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // Worn by now: the scene takes it away at the end of the frame.
    if (GetGameObject()->IsMarkedForDestroy()) return;
    CheckState();
}

void BabyClothingItem::CheckColls() {
    if (!CarriesChild() && DressesABaby()) return;
    BaseItem::CheckColls();
}

bool BabyClothingItem::DressesABaby() {
    for (const ColliderData& contact : itemCompColls) {
        const ItemComponentTrigger* zone = contact.trigger.Get();
        if (!zone || zone->type != ZoneType::Body || !zone->owner ||
            zone->owner->GetScriptType() != Const::ItemScriptTypeConst::BABY)
            continue;
        auto* baby = dynamic_cast<BabyItem*>(zone->owner.Get());
        if (!baby || !baby->ChangeTops(*this)) continue;
        Core::BaseEvent evt(Main::Event::GameEvent::REMOVE_ITEM, Core::EventParameter(GetIndex()));
        Core::GlobalEventSystem::Fire(evt);
        return true;
    }
    return false;
}

bool BabyClothingItem::CarriesChild() const {
    return std::ranges::any_of(childItems, [](const Engine::Ref<BaseItem>& child) { return bool(child); });
}

bool BabyClothingItem::CanPlaceOnItem(const BaseItem* platform) const {
    if (CarriesChild() && IsHanger(platform)) return false;
    return BaseItem::CanPlaceOnItem(platform);
}

bool BabyClothingItem::CanAttatchItem(const BaseItem*) const { return !CarriesChild(); }

bool BabyClothingItem::CanPlaceItem(const BaseItem* item) const {
    if (state == State::Unfold || CarriesChild()) return false;
    return BaseItem::CanPlaceItem(item);
}

void BabyClothingItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::TOPS_ICON_ID] = topsIconId;
}

}  // namespace Game::Component
