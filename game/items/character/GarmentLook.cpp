/*
 * Holds the folded and unfolded look of a garment as a helper object, with the item passed in
 * where its collider, parent or contacts are needed. Find must run first, because the drawing
 * methods work on the body, icon and sprite list it stores. SetState then swaps icon and body, and
 * draws the body through the caller's callback on the first unfolding. The remaining methods
 * answer the item's questions on zones, platforms and carried items, and DressFirst looks for a
 * character to dress.
 */
#include "game/items/character/GarmentLook.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/ZentTransform.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/LayerConst.h"
#include "game/items/character/CharacterComponent.h"

namespace Game::Component {

using Zent::ZentTransform;

void GarmentLook::Find(const BaseItem& item, BasicScript::Component::SpriteAssets* assets) {
    // Without a model both nodes are null, and the icon, depth and renderer lookups below then
    // find nothing to change.
    body = item.model ? item.model->Find("Body") : nullptr;
    icon = item.model ? item.model->Find("Icon") : nullptr;
    spriteAssets = assets;
}

void GarmentLook::SetFoldSprite(int id) {
    auto* renderer = icon ? icon->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // An id missing from the list, or no list at all, clears the icon instead of leaving the
    // former one.
    std::shared_ptr<Engine::Sprite> sprite = spriteAssets ? spriteAssets->GetSprite(std::to_string(id)) : nullptr;
    // A sprite 0.5 high is raised by 0.25, so that with a central pivot it stands on the item's
    // origin.
    const float halfHeight = sprite ? sprite->GetSize().y / 2 : 0;
    renderer->SetSprite(std::move(sprite));
    ZentTransform::SetLocalXYZ(icon.Get(), 0, halfHeight, 0);
}

void GarmentLook::SetState(BaseItem& item, State value, const std::function<void()>& initBody,
                           const CollShapes* shapes) {
    // Repeated calls cost nothing, and the callback is not reached again.
    if (value == state) return;
    state = value;
    const bool unfold = value == State::Unfold;
    ZentTransform::SetObjectActive(icon.Get(), !unfold);
    if (unfold && !isInitBody) {
        // Set before the callback, so a nested SetState from within it would not draw a second
        // time.
        isInitBody = true;
        initBody();
    }
    ZentTransform::SetObjectActive(body.Get(), unfold);
    // Items can rest on the folded garment's platforms; unfolding takes them away, in line with
    // RefusesItems.
    item.SetPlatformColliderEnable(!unfold);
    // Null shapes leave the item's collider alone.
    if (shapes) Reshape(item, unfold ? shapes->unfold : shapes->fold);
}

void GarmentLook::Reshape(BaseItem& item, const CollShape& shape) {
    if (!item.coll) return;
    item.coll->SetOffset(shape.offset);
    item.coll->SetSize(shape.size);
}

GarmentLook::State GarmentLook::StateByParent(const BaseItem& item) {
    const BaseItem* parent = item.parentItem.Get();
    const bool onHanger = parent && parent->itemData().type == Const::ItemTypeConst::HANGER;
    // Only works out the state; the caller has to pass it to SetState. No parent means Fold.
    return onHanger ? State::Unfold : State::Fold;
}

Engine::SpriteRenderer* GarmentLook::RendererAt(const std::string& path) const {
    // Paths start below the body node, as in "Tops/Sprite", not at the model.
    Engine::Transform* node = body ? body->Find(path) : nullptr;
    return node ? node->GetGameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void GarmentLook::SetDepth(const std::string& path, float z, bool withXY) const {
    Engine::Transform* node = body ? body->Find(path) : nullptr;
    if (!node) return;
    // With x and y the node is put at its parent's origin; otherwise just its depth changes.
    if (withXY) {
        ZentTransform::SetLocalXYZ(node, 0, 0, z);
    } else {
        ZentTransform::SetLocalZ(node, z);
    }
}

void GarmentLook::ChangeSprite(Engine::SpriteRenderer* renderer, const std::string& name, float x, float y) {
    Character::CharacterComponent::ShowPiece(renderer, name, x, y);
}

void GarmentLook::DrawPiece(const std::string& path, const std::string& name, float x, float y) const {
    ChangeSprite(RendererAt(path), name, x, y);
}

void GarmentLook::DrawTops(const Main::Model::TopsData& row, const std::array<bool, 3>& drawn) const {
    DrawPiece("Tops/Sprite", row.topsSprite, row.topsX, row.topsY);
    DrawPiece("Tops/Back/Sprite", row.topsBackSprite, row.topsBackX, row.topsBackY);
    DrawPiece("LeftHand/UpperArm/Clothing/Sprite", row.leftUpperSprite, row.leftUpperX, row.leftUpperY);
    // The three switches stand for left lower, right upper and right lower, in that order. {false,
    // true, true} leaves out the lower left sleeve alone, whose renderer then keeps its sprite.
    if (drawn[0]) {
        DrawPiece("LeftHand/UpperArm/LowerArm/Clothing/Sprite", row.leftLowerSprite, row.leftLowerX, row.leftLowerY);
    }
    if (drawn[1]) {
        DrawPiece("RightHand/UpperArm/Clothing/Sprite", row.rightUpperSprite, row.rightUpperX, row.rightUpperY);
    }
    if (drawn[2]) {
        DrawPiece("RightHand/UpperArm/LowerArm/Clothing/Sprite", row.rightLowerSprite, row.rightLowerX,
                  row.rightLowerY);
    }
}

bool GarmentLook::CarriesChild(const BaseItem& item) {
    // Tests the references, not the list's size: a list holding just empty references counts as
    // carrying nothing.
    return std::ranges::any_of(item.childItems, [](const Engine::Ref<BaseItem>& child) { return bool(child); });
}

bool GarmentLook::IgnoresZone(const BaseItem& item, const Engine::BoxCollider2D* collider) const {
    // True tells the caller to skip the zone. A garment that is folded, or not being dragged,
    // still meets hands normally.
    if (!item.isDrag || state != State::Unfold || !collider) return false;
    if (collider->GetGameObject()->GetLayer() != Const::LayerConst::ITEM_COMPONENT) return false;
    const auto* zone = collider->GetGameObject()->GetComponent<ItemComponentTrigger>();
    return zone && (zone->type == ZoneType::LeftHand || zone->type == ZoneType::RightHand);
}

// Either reason is enough: a folded garment with one item on it refuses a second.
bool GarmentLook::RefusesItems(const BaseItem& item) const { return state == State::Unfold || CarriesChild(item); }

bool GarmentLook::RefusesPlatform(const BaseItem& item, const BaseItem* platform) {
    // Other platforms, and a null one, are not refused here, even with an item on the garment.
    return CarriesChild(item) && platform && platform->itemData().type == Const::ItemTypeConst::HANGER;
}

bool GarmentLook::DressFirst(BaseItem& garment, std::initializer_list<ZoneType> zones, int ownerScriptType,
                             const std::function<bool(BaseItem& owner)>& dress) {
    // A copy: dressing attaches or removes the garment, which changes its contacts.
    const std::vector<ColliderData> contacts = garment.itemCompColls;
    for (const ColliderData& contact : contacts) {
        const ItemComponentTrigger* zone = contact.trigger.Get();
        BaseItem* owner = zone ? zone->owner.Get() : nullptr;
        if (!owner || !owner->archiveData || owner->GetScriptType() != ownerScriptType) continue;
        // Zone types act as a filter; which matching owner is asked first depends on the order of
        // the contacts.
        if (std::ranges::find(zones, zone->type) == zones.end()) continue;
        // The callback receives a plain BaseItem chosen by script type, so it must find out the
        // concrete class itself. Returning false passes the offer to the next contact.
        if (dress(*owner)) return true;
    }
    return false;
}

}  // namespace Game::Component
