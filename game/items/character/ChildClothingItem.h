#pragma once

#include "game/items/character/GarmentItem.h"

namespace Game::Component {

// A child's outfit, top and trousers in one, lying about folded. Dropped on a child's body it dresses the child and
// leaves the scene.
class ChildClothingItem : public GarmentItem {
public:
    static constexpr CollShapes SHAPES{{{0, 0.215f}, {0.69f, 0.43f}}, {{0, 0.146f}, {0.69f, 0.9f}}};

    // The unfolded outfit from the child's tops and trousers rows of its number; drawn once.
    void InitBody() override;

protected:
    const CollShapes* Shapes() const override;
    bool DressCharacter() override;
};

}  // namespace Game::Component
