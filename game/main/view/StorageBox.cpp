#include "game/main/view/StorageBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/items/base/BaseItem.h"

namespace Game::Main::View {

using Component::BaseItem;

namespace {
constexpr float BOX_Z = -1;
constexpr float ITEM_HOLDER_Z = -0.1f;
}  // namespace

void StorageBox::Init() { LoadLayout("prefabs/map/storagebox", "storagebox.prefab", "The storage box"); }

bool StorageBox::PlaceLayout(Engine::GameObject& instance) {
    instance.SetName("StorageBox");
    Engine::Transform* root = instance.GetTransform();
    root->SetPosition({0, 0, BOX_Z});
    floor = root->Find("Floor");
    box = floor ? floor->Find("Anchor/Box") : nullptr;
    itemTrans = box ? box->Find("Item") : nullptr;
    if (!itemTrans) {
        Engine::Log::Error("the storage box lacks Floor/Anchor/Box/Item");
        return false;
    }
    storageBox = root;
    const Engine::Vector3 holder = itemTrans->GetLocalPosition();
    itemTrans->SetLocalPosition({holder.x, holder.y, ITEM_HOLDER_Z});
    floorColl = floor->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
    if (floorColl) floorColl->SetEnabled(false);
    btnTrans = root->Find("Btn");
    Engine::Transform* open = btnTrans ? btnTrans->Find("Open") : nullptr;
    btn = open ? open->GetGameObject() : nullptr;
    btnAnim = btn ? btn->GetComponent<BasicScript::Component::FrameAnimation>() : nullptr;
    return true;
}

void StorageBox::SetScreenWidth(float halfWidth) { screenHalfWidth = halfWidth; }

void StorageBox::SetPositionX(float x) {
    if (!storageBox) return;
    const Engine::Vector3 position = storageBox->GetPosition();
    storageBox->SetPosition({screenHalfWidth + x - difValX, position.y, position.z});
}

void StorageBox::SetFloorVisible(bool value) {
    if (floor) floor->GetGameObject()->SetActive(value);
}

void StorageBox::SetFloorColliderEnabled(bool value) {
    if (floorColl) floorColl->SetEnabled(value);
}

void StorageBox::IsOpen(bool value) {
    isOpen = value;
    if (!btn) return;
    btn->SetName(value ? "Close" : "Open");
    btn->GetTransform()->SetLocalRotationZ(0);
    if (!btnAnim) return;
    if (value) {
        btnAnim->Play(false);
    } else {
        btnAnim->PlayReversed();
    }
}

float StorageBox::GetBoxY() const { return box ? box->GetLocalPosition().y : 0; }

float StorageBox::CalBoxMoveY(float value) const { return std::clamp(value, boxMoveMinY, boxMoveMaxY); }

float StorageBox::CalBoxStaticY(float value) const { return std::clamp(value, boxStaticMinY, boxStaticMaxY); }

float StorageBox::StackHeight(const BaseItem* item) { return item->GetHeight() + CHARACTER_GAP; }

bool StorageBox::Contains(const BaseItem* item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
}

void StorageBox::AddItem(BaseItem* item) {
    if (!item || !item->IsCharacter()) return;
    if (Contains(item)) {
        UpdateStorageBoxItemPosition(false, nullptr);
        return;
    }
    item->SetColliderEnabled(true);
    boxHeight += StackHeight(item);
    items.emplace_back(item);
    SortItemsByY();
    UpdateStorageBoxItemPosition(false, item);
}

void StorageBox::RemoveItem(BaseItem* item, bool needUpdateBox) {
    if (!item || !item->IsCharacter() || !Contains(item)) return;
    std::erase(items, item);
    boxHeight -= StackHeight(item);
    if (needUpdateBox) UpdateStorageBoxItemPosition(false, nullptr);
}

void StorageBox::InitStorageBoxItems() {
    items.clear();
    boxHeight = 0;
    if (itemTrans) {
        for (Engine::Transform* child : itemTrans->Children()) {
            auto* item = child->GetGameObject()->GetComponent<BaseItem>();
            if (!item || !item->IsCharacter()) continue;
            items.emplace_back(item);
            boxHeight += StackHeight(item);
        }
    }
    SortItemsByY();
    UpdateStorageBoxItemPosition(true, nullptr);
    SetFloorVisible(false);
}

void StorageBox::SortItemsByY() {
    std::erase_if(items, [](const Engine::Ref<BaseItem>& item) { return !item; });
    std::stable_sort(items.begin(), items.end(), [](const Engine::Ref<BaseItem>& a, const Engine::Ref<BaseItem>& b) {
        return a->GetPosition().y < b->GetPosition().y;
    });
}

void StorageBox::UpdateStorageBoxItemPosition(bool, BaseItem*) {
    itemStartY = -boxHeight / 2;
    itemEndBoxY = boxHeight / 2;
    const float extra = std::max(0.0f, (boxHeight - screenHeight) / 2);
    boxStaticMinY = -extra;
    boxStaticMaxY = extra;
    boxMoveMinY = -(extra + EXTEND_HEIGHT);
    boxMoveMaxY = extra + EXTEND_HEIGHT;
    float y = itemStartY;
    for (const auto& item : items) {
        if (!item) continue;
        // Characters are put in place at once until items can glide to a point.
        item->SetLocalPosition(0, y);
        y += StackHeight(item.Get());
    }
}

void StorageBox::Clear() {
    if (storageBox) Engine::Destroy(storageBox->GetGameObject());
    storageBox.Reset();
    items.clear();
}

}  // namespace Game::Main::View
