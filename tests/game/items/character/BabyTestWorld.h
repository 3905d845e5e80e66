#pragma once

#include <optional>
#include <string>

#include "game/items/base/ColliderData.h"
#include "game/items/character/BabyClothingItem.h"
#include "game/items/character/BabyItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"
#include "tests/support/ItemRemovals.h"

namespace TestSupport {

// Scene tests of the baby: a draggable baby ("baby") and one that cannot be dragged ("sleepy"), both with the
// baby's model tree and the "baby_" rows; seats of each sit type ("perch" on its point, "stool" easing to its
// point, "bench" with a surface) and one of none ("pouf", with a surface); baby beds ("cot", one of no lie type
// "flatcot", one that takes only what is above it "highcot") and a grown-up's bed ("bed"), each with a "Platform" area
// and a surface; the baby's tops 1 and 2 as garments ("babytops1", "babytops2") with their folded icons; a hanger
// ("hook") and a shelf ("shelf") that take the garments. Removals reach the scene, and the scene takes the engine's
// fingers.
class BabyTestWorld : public CharacterTestWorld {
protected:
    using BabyItem = Game::Component::BabyItem;
    using BabyClothingItem = Game::Component::BabyClothingItem;
    using ColliderData = Game::Component::ColliderData;

    static constexpr float SIT_POINT_Y = 0.8f;
    static constexpr float BENCH_SURFACE_Y = 0.3f;
    static constexpr float MATTRESS_Y = 0.2f;
    static constexpr float HOOK_POINT_Y = 2;
    // The middle of the shelf's area and its surface.
    static constexpr float SHELF_Y = 0.4f;

    BabyTestWorld();

    void BuildBabyScene(const Json& placements);
    BabyItem* Baby(const std::string& kindId = "baby") const;
    BabyClothingItem* Garment(const std::string& kindId) const;

    // What a dragged item touches: another item's model, a zone of a character's part.
    static ColliderData ModelContact(BaseItem* other);
    static ColliderData ZoneContact(Game::Component::CharacterItem* owner, const std::string& path);
    static std::string FaceState(const Game::Component::CharacterItem* character);

    std::optional<ItemRemovals> removals;
};

}  // namespace TestSupport
