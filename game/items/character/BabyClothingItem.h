#pragma once

#include "game/items/character/GarmentItem.h"

namespace Game::Component {

// A baby's one-piece tops (script type 163). Lying about it shows folded, as the icon of its tops id; while
// held, and while it hangs on a hanger, it shows unfolded, drawn from the baby's tops record. Dropped on a
// baby's body it dresses the baby and leaves the scene.
class BabyClothingItem : public GarmentItem {
public:
    // Drawn the first time it unfolds.
    void InitBody() override;

protected:
    // The icons are kept on the item's own object.
    BasicScript::Component::SpriteAssets* FindSpriteAssets() const override;
    // Packed away it stays hidden; anywhere else it shows.
    bool ShowByAttachment() override;
    bool DressCharacter() override;
};

}  // namespace Game::Component
