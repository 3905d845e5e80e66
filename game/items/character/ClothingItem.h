#pragma once

#include <array>
#include <cstddef>

#include "game/items/character/GarmentItem.h"

namespace Game::Component {

// An adult's top (item type 4) or pair of pants (any other type, 5 in the tables), lying about folded. Dropped on
// an adult's body a top is worn: it stays attached to the character, hidden. Pants dropped on an adult's leg dress
// the legs and leave the scene.
class ClothingItem : public GarmentItem {
public:
    static constexpr CollShapes TOPS_SHAPES{{{0, 0.21f}, {0.57f, 0.426f}}, {{0, 0.38f}, {0.5f, 0.6f}}};
    static constexpr CollShapes PANTS_SHAPES{{{0, 0.19f}, {0.58f, 0.38f}}, {{0, 0.24f}, {0.5f, 0.6f}}};
    // The script parameters hold this many fields; the last three switch optional pieces, "1" meaning drawn.
    static constexpr std::size_t PARAMETER_FIELDS = 5;
    static constexpr std::size_t FIRST_SWITCH_FIELD = 2;

    void Init(ArchivePtr archive) override;
    // The unfolded garment; drawn once, the first time the garment unfolds.
    void InitBody() override;
    // The top's logo, as the character it comes off had it.
    void SetIcon(int id);
    bool IsTops() const;

protected:
    // Pants show the icon of their pants id.
    int FoldSpriteId() const override;
    const CollShapes* Shapes() const override;
    // Hidden while worn or packed, shown elsewhere.
    bool ShowByAttachment() override;
    bool DressCharacter() override;

private:
    void InitTopsBody(const std::array<bool, 3>& drawn) const;
    void InitPantsBody(const std::array<bool, 3>& drawn) const;
    // Whether the parameters draw each of the three optional pieces; all of them without parameters, and, with a
    // line in the log, with parameters of the wrong shape.
    std::array<bool, 3> DrawnPieces() const;
};

}  // namespace Game::Component
