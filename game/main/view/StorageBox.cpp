/*
 * Binds the shelf's layout, keeps the characters on it stacked and works out how far it may
 * scroll. Changes to the items list are followed by a new measurement of the stack, from which
 * UpdateStorageBoxItemPosition derives the ranges and each character's place. The scene drives the
 * sideways slide through difValX and the scrolling through SetBoxY, using the clamps given here.
 * Apart from that, the late pass animates only the button of a closed box. Methods that touch the
 * layout do nothing while their node is not bound.
 */
#include "game/main/view/StorageBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/items/base/BaseItem.h"

namespace Game::Main::View {

using Component::BaseItem;

namespace {
constexpr float BOX_Z = -1;
constexpr float ITEM_HOLDER_Z = -0.1f;
// A closed box waits this many seconds before its button starts wiggling.
constexpr float WIGGLE_WAIT = 5;
// The wiggle's clock runs this many steps a second through a cycle of 24 steps:
// 16 still, then two swings of 4 steps each.
constexpr float WIGGLE_PACE = 4;
constexpr float WIGGLE_STILL = 16;
constexpr float WIGGLE_CYCLE = 24;
constexpr float WIGGLE_SWING = 4;
constexpr float WIGGLE_DEGREES = 5;

// One swing of a triangle wave: up to 1, down to -1, back to 0.
float Swing(float step) {
    // Expects a step from 0 up to 4: step 1 gives 1, 2 gives 0, 3 gives -1 and 3.5 gives -0.5.
    if (step <= 1) return step;
    if (step <= 3) return 2 - step;
    return step - 4;
}
}  // namespace

void StorageBox::Init() { LoadLayout("prefabs/map/storagebox", "storagebox.prefab", "The storage box"); }

bool StorageBox::PlaceLayout(Engine::GameObject& instance) {
    instance.SetName("StorageBox");
    Engine::Transform* root = instance.GetTransform();
    root->SetPosition({0, 0, BOX_Z});
    floor = root->Find("Floor");
    box = floor ? floor->Find("Anchor/Box") : nullptr;
    itemTrans = box ? box->Find("Item") : nullptr;
    // The whole chain down to the item holder is required. The root is stored only after this
    // check, so SetPositionX does nothing on a failed layout. The collider, the button and its
    // animation are optional.
    if (!itemTrans) {
        Engine::Log::Error("the storage box lacks Floor/Anchor/Box/Item");
        return false;
    }
    storageBox = root;
    const Engine::Vector3 holder = itemTrans->GetLocalPosition();
    itemTrans->SetLocalPosition({holder.x, holder.y, ITEM_HOLDER_Z});
    floorColl = floor->GetGameObject()->GetComponent<Engine::BoxCollider2D>();
    // Starts off; the scene turns it on when the opening slide has finished.
    if (floorColl) floorColl->SetEnabled(false);
    btnTrans = root->Find("Btn");
    // Looked up by name just once, here, because IsOpen renames the button afterwards.
    Engine::Transform* open = btnTrans ? btnTrans->Find("Open") : nullptr;
    btn = open ? open->GetGameObject() : nullptr;
    btnAnim = btn ? btn->GetComponent<BasicScript::Component::FrameAnimation>() : nullptr;
    return true;
}

void StorageBox::SetScreenWidth(float halfWidth) { screenHalfWidth = halfWidth; }

void StorageBox::SetPositionX(float x) {
    if (!storageBox) return;
    const Engine::Vector3 position = storageBox->GetPosition();
    // x is the camera's position, so adding half the screen width gives the right edge of the
    // view, and a larger difValX draws the box further in: half width 9, camera at 2 and difValX 3
    // put it at 8.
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
    // Both clocks restart, so a box that has just been closed waits the full time before it
    // wiggles.
    waitTimer = 0;
    animTimer = 0;
    if (!btn) return;
    btn->SetName(value ? "Close" : "Open");
    // The late pass leaves the button of an open box alone, so one caught in mid-swing would stay
    // tilted without this.
    btn->GetTransform()->SetLocalRotationZ(0);
    if (!btnAnim) return;
    if (value) {
        btnAnim->Play(false);
    } else {
        btnAnim->PlayReversed();
    }
}

float StorageBox::GetBoxY() const { return box ? box->GetLocalPosition().y : 0; }

void StorageBox::SetBoxY(float value) {
    if (box) box->SetLocalPosition({box->GetLocalPosition().x, value, 0});
}

// Clamping needs the minimum not to exceed the maximum; both ranges start at 0 and are later built
// symmetrically around it.
float StorageBox::CalBoxMoveY(float value) const { return std::clamp(value, boxMoveMinY, boxMoveMaxY); }

float StorageBox::CalBoxStaticY(float value) const { return std::clamp(value, boxStaticMinY, boxStaticMaxY); }

// Every character brings its own gap, the last one too: heights 2 and 3 make a stack of 5.8.
float StorageBox::StackHeight(const BaseItem* item) { return item->GetHeight() + CHARACTER_GAP; }

float StorageBox::MeasureStack() const {
    float height = 0;
    for (const auto& item : items) {
        if (item) height += StackHeight(item.Get());
    }
    return height;
}

bool StorageBox::Contains(const BaseItem* item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
}

void StorageBox::AddItem(BaseItem* item) {
    if (!item || !item->IsCharacter()) return;
    if (Contains(item)) {
        // A character already on the shelf is not added twice; the stack just moves back into
        // place.
        UpdateStorageBoxItemPosition(false, nullptr);
        return;
    }
    item->SetColliderEnabled(true);
    items.emplace_back(item);
    boxHeight = MeasureStack();
    // Sorting by height before placing lets a dropped character take the slot nearest to where it
    // was released, and the others make room.
    SortItemsByY();
    UpdateStorageBoxItemPosition(false, item);
}

void StorageBox::RemoveItem(BaseItem* item, bool needUpdateBox) {
    if (!item || !item->IsCharacter() || !Contains(item)) return;
    std::erase(items, item);
    boxHeight = MeasureStack();
    if (needUpdateBox) UpdateStorageBoxItemPosition(false, nullptr);
}

// Rebuilds the list from the holder's children and puts them in place at once, without the
// movement used for later changes.
void StorageBox::InitStorageBoxItems() {
    items.clear();
    if (itemTrans) {
        for (Engine::Transform* child : itemTrans->Children()) {
            auto* item = child->GetGameObject()->GetComponent<BaseItem>();
            if (item && item->IsCharacter()) items.emplace_back(item);
        }
    }
    boxHeight = MeasureStack();
    SortItemsByY();
    UpdateStorageBoxItemPosition(true, nullptr);
    SetFloorVisible(false);
}

void StorageBox::SortItemsByY() {
    // Gone items must be erased first, since the comparison below reads both sides without a
    // check. Equal heights keep their order.
    std::erase_if(items, [](const Engine::Ref<BaseItem>& item) { return !item; });
    std::stable_sort(items.begin(), items.end(), [](const Engine::Ref<BaseItem>& a, const Engine::Ref<BaseItem>& b) {
        return a->GetPosition().y < b->GetPosition().y;
    });
}

// The stack is centred on the shelf's origin. With a boxHeight of 12.24 and a screenHeight of
// 10.24, extra is 1, so the shelf rests between -1 and 1 and can be dragged from -4 to 4, and the
// first character sits at -6.12. A stack that fits the screen gives extra 0 and rests at 0.
void StorageBox::UpdateStorageBoxItemPosition(bool needUpdatePosition, BaseItem*) {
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
        if (needUpdatePosition) {
            item->SetLocalPosition(0, y);
        } else {
            item->MoveToLocalPosition({0, y});
        }
        y += StackHeight(item.Get());
    }
}

void StorageBox::LatedUpdate() {
    if (isOpen || !btn) return;
    const float dt = Engine::Time::GetDeltaTime();
    if (waitTimer < WIGGLE_WAIT) {
        waitTimer += dt;
        return;
    }
    // At 4 steps a second a cycle lasts 6 seconds, 4 of them still. Step 17 leaves a remainder of
    // 1 and tilts the button by 5 degrees, step 19 by -5.
    animTimer += WIGGLE_PACE * dt;
    if (animTimer > WIGGLE_CYCLE) animTimer = 0;
    // Still outside the swings, so a long frame that ends a cycle leaves the button upright.
    const float swing = animTimer > WIGGLE_STILL ? Swing(std::fmod(animTimer, WIGGLE_SWING)) : 0;
    btn->GetTransform()->SetLocalRotationZ(WIGGLE_DEGREES * swing);
}

void StorageBox::Clear() {
    // The root is destroyed while its reference still leads to it; a second call finds the
    // reference empty and destroys nothing.
    if (storageBox) Engine::Destroy(storageBox->GetGameObject());
    storageBox.Reset();
    items.clear();
}

}  // namespace Game::Main::View
