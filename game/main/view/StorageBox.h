#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/components/FrameAnimation.h"
#include "game/main/view/LayoutLoader.h"

namespace Game::Component {
class BaseItem;
}

namespace Game::Main::View {

// The shelf at the right edge of the view where characters wait while they
// are not in the scene. Made anew for every scene; fires "load.load_complete"
// on itself when placed, or "load.load_error" when its layout cannot be loaded.
class StorageBox : public LayoutLoader {
public:
    static constexpr float CHARACTER_GAP = 0.4f;
    static constexpr float EXTEND_HEIGHT = 3.0f;

    void Init() override;
    void SetScreenWidth(float halfWidth);
    void SetPositionX(float x);
    void SetFloorVisible(bool value);
    void SetFloorColliderEnabled(bool value);
    // Names the button "Close" while open and "Open" while closed and turns its arrow.
    void IsOpen(bool value);
    // The shelf's local y and its clamps to the scroll and rest ranges.
    float GetBoxY() const;
    void SetBoxY(float value);
    float CalBoxMoveY(float value) const;
    float CalBoxStaticY(float value) const;

    // Only characters are stacked; other items are ignored.
    void AddItem(Component::BaseItem* item);
    void RemoveItem(Component::BaseItem* item, bool needUpdateBox);
    void InitStorageBoxItems();
    void SortItemsByY();
    void UpdateStorageBoxItemPosition(bool needUpdatePosition, Component::BaseItem* newItem);
    // The late pass: a closed box waits, then keeps wiggling its button.
    void LatedUpdate();
    void Clear();

    Engine::Ref<Engine::Transform> storageBox;
    Engine::Ref<Engine::Transform> floor;
    Engine::Ref<Engine::Transform> box;
    Engine::Ref<Engine::Transform> itemTrans;
    float difValX = 0;
    float screenHalfWidth = 0;
    float screenHeight = 10.24f;
    float boxHeight = 0;
    float boxStaticMinY = 0;
    float boxStaticMaxY = 0;
    float boxMoveMinY = 0;
    float boxMoveMaxY = 0;
    float itemStartY = 0;
    float itemEndBoxY = 0;
    std::vector<Engine::Ref<Component::BaseItem>> items;
    bool isOpen = false;
    float waitTimer = 0;
    float animTimer = 0;
    Engine::Ref<Engine::Transform> btnTrans;
    Engine::Ref<Engine::GameObject> btn;
    Engine::Ref<Engine::BoxCollider2D> floorColl;
    Engine::Ref<BasicScript::Component::FrameAnimation> btnAnim;

protected:
    bool PlaceLayout(Engine::GameObject& instance) override;

private:
    static float StackHeight(const Component::BaseItem* item);
    // The stack measured from the characters' current heights, so one that grew in the box is not miscounted.
    float MeasureStack() const;
    bool Contains(const Component::BaseItem* item) const;
};

}  // namespace Game::Main::View
