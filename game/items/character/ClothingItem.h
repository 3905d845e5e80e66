#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/items/base/BaseItem.h"
#include "game/items/character/GarmentLook.h"

namespace Game::Component {

// An adult's top (item type 4) or pair of pants (any other type, 5 in the tables), lying about folded. Dropped on
// an adult's body a top is worn: it stays attached to the character, hidden. Pants dropped on an adult's leg dress
// the legs and leave the scene.
class ClothingItem : public BaseItem {
public:
    using State = GarmentLook::State;

    static constexpr GarmentLook::CollShapes TOPS_SHAPES{{{0, 0.21f}, {0.57f, 0.426f}}, {{0, 0.38f}, {0.5f, 0.6f}}};
    static constexpr GarmentLook::CollShapes PANTS_SHAPES{{{0, 0.19f}, {0.58f, 0.38f}}, {{0, 0.24f}, {0.5f, 0.6f}}};
    // The script parameters hold this many fields; the last three switch optional pieces, "1" meaning drawn.
    static constexpr std::size_t PARAMETER_FIELDS = 5;
    static constexpr std::size_t FIRST_SWITCH_FIELD = 2;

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
    // The unfolded garment; drawn once, the first time the garment unfolds.
    void InitBody();
    // Hidden while worn or packed; otherwise shown, unfolded on a hanger and folded elsewhere.
    void CheckState();
    // The top's logo, as the character it comes off had it.
    void SetIcon(int id);
    bool IsTops() const;

    GarmentLook look;

private:
    void InitTopsBody(const std::array<bool, 3>& drawn) const;
    void InitPantsBody(const std::array<bool, 3>& drawn) const;
    // Whether the parameters draw each of the three optional pieces; all of them without parameters, and, with a
    // line in the log, with parameters of the wrong shape.
    std::array<bool, 3> DrawnPieces() const;
    const GarmentLook::CollShapes& Shapes() const;
    bool DressCharacter();
};

}  // namespace Game::Component
