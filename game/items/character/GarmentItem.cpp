/*
 * Switches a loose garment between a folded icon and an unfolded body, and offers it to characters
 * on release. Init finds the model's nodes and sets the icon; touching unfolds, and CheckState
 * later settles the state from the attachment and the parent. SetState is the one place that
 * changes icon, body, platforms and collider together, so they stay in step. CheckColls tries
 * DressCharacter before the base placement, and the derived kinds build their attempt on
 * DressFirst. Carrying an item blocks unfolding by touch, dressing and hanging.
 */
#include "game/items/character/GarmentItem.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/AttributeName.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/LayerConst.h"
#include "game/items/character/CharacterComponent.h"
#include "game/items/character/CharacterItem.h"

namespace Game::Component {

using Zent::ZentTransform;

namespace {

bool IsHanger(const BaseItem* item) { return item && item->itemData().type == Const::ItemTypeConst::HANGER; }

bool IsHandZone(const Engine::BoxCollider2D& collider) {
    // The layer is compared first, so the component lookup is spent just on colliders that can be
    // item zones.
    if (collider.GetGameObject()->GetLayer() != Const::LayerConst::ITEM_COMPONENT) return false;
    const auto* zone = collider.GetGameObject()->GetComponent<ItemComponentTrigger>();
    return zone && (zone->type == GarmentItem::ZoneType::LeftHand || zone->type == GarmentItem::ZoneType::RightHand);
}

}  // namespace

void GarmentItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    body = model ? model->Find("Body") : nullptr;
    icon = model ? model->Find("Icon") : nullptr;
    spriteAssets = FindSpriteAssets();
    // Comes last because it needs the icon node and the sprite list found above. The id comes from
    // a virtual call, so each kind can choose its own.
    SetFoldSprite(FoldSpriteId());
}

BasicScript::Component::SpriteAssets* GarmentItem::FindSpriteAssets() const {
    return model ? model->GetGameObject()->GetComponent<BasicScript::Component::SpriteAssets>() : nullptr;
}

int GarmentItem::FoldSpriteId() const { return itemData().topsId; }

const GarmentItem::CollShapes* GarmentItem::Shapes() const { return nullptr; }

bool GarmentItem::ShowByAttachment() { return true; }

void GarmentItem::OnZoneEnter(Engine::BoxCollider2D* collider) {
    // Hands are passed by just while the garment is both dragged and unfolded; a null collider
    // goes on to the base.
    if (isDrag && state == State::Unfold && collider && IsHandZone(*collider)) return;
    BaseItem::OnZoneEnter(collider);
}

void GarmentItem::TouchDown(const TouchEventData& touch) {
    // Done before the base handles the touch, which therefore already sees the unfolded state and
    // its collider. A garment with something on it keeps its current state.
    if (!HasChildItems()) SetState(State::Unfold);
    BaseItem::TouchDown(touch);
}

void GarmentItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void GarmentItem::TouchUp(const TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // A garment that dressed somebody and left is on its way out of the scene.
    if (!GetGameObject()->IsMarkedForDestroy()) CheckState();
}

void GarmentItem::CheckColls() {
    // Once somebody is dressed, the garment is worn or leaving, so the base must not place it
    // elsewhere as well.
    if (!HasChildItems() && DressCharacter()) return;
    BaseItem::CheckColls();
}

bool GarmentItem::CanPlaceOnItem(const BaseItem* platform) const {
    if (HasChildItems() && IsHanger(platform)) return false;
    return BaseItem::CanPlaceOnItem(platform);
}

bool GarmentItem::CanAttatchItem(const BaseItem*) const { return !HasChildItems(); }

bool GarmentItem::CanPlaceItem(const BaseItem* item) const {
    // An unfolded garment has its platforms off, and this test keeps to the same rule.
    if (state == State::Unfold || HasChildItems()) return false;
    return BaseItem::CanPlaceItem(item);
}

void GarmentItem::PackData(Json& object) {
    BaseItem::PackData(object);
    object[Const::AttributeName::TOPS_ICON_ID] = topsIconId;
}

void GarmentItem::SetFoldSprite(int id) {
    auto* renderer = icon ? icon->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    std::shared_ptr<Engine::Sprite> sprite = spriteAssets ? spriteAssets->GetSprite(std::to_string(id)) : nullptr;
    // Lifts the icon by half its height: a sprite 0.4 high sits at y 0.2, which puts its lower
    // edge on the origin if its pivot is central. Measured before the pointer is moved away below.
    const float halfHeight = sprite ? sprite->GetSize().y / 2 : 0;
    renderer->SetSprite(std::move(sprite));
    ZentTransform::SetLocalXYZ(icon.Get(), 0, halfHeight, 0);
}

void GarmentItem::SetState(State value) {
    // The state starts as Fold, so a first call with Fold changes nothing, neither collider nor
    // platforms.
    if (value == state) return;
    state = value;
    const bool unfold = value == State::Unfold;
    ZentTransform::SetObjectActive(icon.Get(), !unfold);
    if (unfold && !isInitBody) {
        // The flag outlives folding, so later unfoldings reuse the drawn body. Drawing comes
        // before the body is activated, so it does not appear half dressed.
        isInitBody = true;
        InitBody();
    }
    ZentTransform::SetObjectActive(body.Get(), unfold);
    SetPlatformColliderEnable(!unfold);
    // Kinds that return no shapes keep their collider as it is in both states.
    if (const CollShapes* shapes = Shapes()) Reshape(unfold ? shapes->unfold : shapes->fold);
}

void GarmentItem::Reshape(const CollShape& shape) {
    if (!coll) return;
    coll->SetOffset(shape.offset);
    coll->SetSize(shape.size);
}

void GarmentItem::CheckState() {
    // When the attachment keeps the garment hidden, its fold state is not touched.
    if (ShowByAttachment()) SetState(StateByParent());
}

GarmentItem::State GarmentItem::StateByParent() const {
    // Without a parent IsHanger gives false, so a garment lying free folds.
    return IsHanger(parentItem.Get()) ? State::Unfold : State::Fold;
}

Engine::SpriteRenderer* GarmentItem::RendererAt(const std::string& path) const {
    return RendererBelow(body.Get(), path);
}

Engine::SpriteRenderer* GarmentItem::RendererBelow(const Engine::Transform* root, const std::string& path) {
    Engine::Transform* node = root ? root->Find(path) : nullptr;
    return node ? node->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void GarmentItem::SetDepth(const std::string& path, float z, bool withXY) const {
    Engine::Transform* node = body ? body->Find(path) : nullptr;
    if (!node) return;
    if (withXY) {
        ZentTransform::SetLocalXYZ(node, 0, 0, z);
    } else {
        // Keeps the node's x and y, for pieces whose place in the model matters.
        ZentTransform::SetLocalZ(node, z);
    }
}

void GarmentItem::ChangeSprite(Engine::SpriteRenderer* renderer, const std::string& name, float x, float y) {
    Character::CharacterComponent::ShowPiece(renderer, name, x, y);
}

void GarmentItem::DrawPiece(const std::string& path, const std::string& name, float x, float y) const {
    ChangeSprite(RendererAt(path), name, x, y);
}

void GarmentItem::DrawTops(const Main::Model::TopsData& row, const std::array<bool, 3>& drawn) const {
    DrawPiece("Tops/Sprite", row.topsSprite, row.topsX, row.topsY);
    DrawPiece("Tops/Back/Sprite", row.topsBackSprite, row.topsBackX, row.topsBackY);
    DrawPiece("LeftHand/UpperArm/Clothing/Sprite", row.leftUpperSprite, row.leftUpperX, row.leftUpperY);
    if (drawn[0]) {
        DrawPiece("LeftHand/UpperArm/LowerArm/Clothing/Sprite", row.leftLowerSprite, row.leftLowerX, row.leftLowerY);
    }
    // The upper right sleeve is optional and the upper left is not. {true, false, true} draws both
    // lower sleeves and the upper left one. A piece switched off is left untouched, not cleared.
    if (drawn[1]) {
        DrawPiece("RightHand/UpperArm/Clothing/Sprite", row.rightUpperSprite, row.rightUpperX, row.rightUpperY);
    }
    if (drawn[2]) {
        DrawPiece("RightHand/UpperArm/LowerArm/Clothing/Sprite", row.rightLowerSprite, row.rightLowerX,
                  row.rightLowerY);
    }
}

bool GarmentItem::DressFirst(BaseItem& garment, std::initializer_list<ZoneType> zones, int ownerScriptType,
                             const std::function<bool(CharacterItem& owner)>& dress) {
    // A copy: dressing attaches or removes the garment, which changes its contacts.
    const std::vector<ColliderData> contacts = garment.itemCompColls;
    for (const ColliderData& contact : contacts) {
        const ItemComponentTrigger* zone = contact.trigger.Get();
        BaseItem* owner = zone ? zone->owner.Get() : nullptr;
        // archiveData is tested before GetScriptType, so owners without an archive are passed
        // over.
        if (!owner || !owner->archiveData || owner->GetScriptType() != ownerScriptType) continue;
        // The contacts set the order, not the zone list: with {LeftLeg, RightLeg} and contacts
        // RightLeg, LeftLeg, the right leg's owner is asked first.
        if (std::ranges::find(zones, zone->type) == zones.end()) continue;
        auto* character = dynamic_cast<CharacterItem*>(owner);
        // A refusal moves on to the next contact, so a character touched at two matching zones can
        // be asked twice. The first success ends the walk.
        if (character && dress(*character)) return true;
    }
    return false;
}

}  // namespace Game::Component
