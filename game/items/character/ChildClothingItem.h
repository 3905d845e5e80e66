#pragma once

#include "game/items/base/BaseItem.h"
#include "game/items/character/GarmentLook.h"

namespace Game::Component {

// A child's outfit, top and trousers in one, lying about folded. Dropped on a child's body it dresses the child and
// leaves the scene.
class ChildClothingItem : public BaseItem {
public:
    using State = GarmentLook::State;

    static constexpr GarmentLook::CollShapes SHAPES{{{0, 0.215f}, {0.69f, 0.43f}}, {{0, 0.146f}, {0.69f, 0.9f}}};

    void Init(ArchivePtr archive) override;
    void OnZoneEnter(Engine::BoxCollider2D* collider) override;
    void TouchDown(const TouchEventData& touch) override;
    void ResetState() override;
    void TouchUp(const TouchEventData& touch) override;
    void CheckColls() override;
    bool CanPlaceOnItem(const BaseItem* platform) const override;
    bool CanAttatchItem(const BaseItem* item) const override;
    bool CanPlaceItem(const BaseItem* item) const override;
    void PackData(Json& object) override;

    void SetFoldSprite(int id);
    void SetState(State value);
    // The unfolded outfit from the child's tops and trousers rows of its number; drawn once.
    void InitBody();
    // Unfolded on a hanger, folded elsewhere.
    void CheckState();

    GarmentLook look;

private:
    bool DressCharacter();
};

}  // namespace Game::Component
