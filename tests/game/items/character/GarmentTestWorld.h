#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/items/base/ColliderData.h"
#include "game/items/character/ChildClothingItem.h"
#include "game/items/character/ClothingItem.h"
#include "game/items/character/ShoesItem.h"
#include "tests/game/items/character/CharacterTestWorld.h"
#include "tests/support/ItemRemovals.h"

namespace TestSupport {

// Character scenes with garments lying about: adult tops 1, 2, 54 and 55 ("tops1", ...), pants 1 and 2, shoes 1
// and 2, child outfits 1 and 2 ("outfit1", "outfit2"), a top whose number no table holds ("tops7"), a top 2 that is
// also a platform ("stack") and a coat hook ("hook"). The garment models carry their folded icons, named by number, and
// every piece of the unfolded garment, each first showing the sprite "template". Removals reach the scene.
class GarmentTestWorld : public CharacterTestWorld {
public:
    using ClothingItem = Game::Component::ClothingItem;
    using ChildClothingItem = Game::Component::ChildClothingItem;
    using ShoesItem = Game::Component::ShoesItem;
    using ZoneType = Game::Component::ItemComponentTrigger::Type;
    using ItemArchiveData = Game::Main::Model::ItemArchiveData;

    // The floor's collider spans y -0.1 to 0.1. A point inside it is a hit of the ground search, so a garment
    // dropped towards a point inside the floor lands on exactly that point.
    static constexpr float FLOOR_BOTTOM = -0.1f;
    // Characters stand this high, above the floor, so that what they take off drops into it.
    static constexpr float STAND_Y = 0.45f;
    static constexpr const char* TEMPLATE_SPRITE = "template";

protected:
    GarmentTestWorld();

    // Map 1 with the placements, built and taking input.
    void BuildGarments(const Json& placements);
    // Frames enough for a fall and its bounces to end.
    void Settle() { Frames(90); }
    // A garment made by the scene from a fresh record of its kind, changed first by the caller.
    template <typename Kind>
    Kind* AddGarment(const std::string& kindId, float x, float y,
                     const std::function<void(ItemArchiveData&)>& change = {}) {
        return dynamic_cast<Kind*>(AddRecord(kindId, x, y, change));
    }
    BaseItem* AddRecord(const std::string& kindId, float x, float y,
                        const std::function<void(ItemArchiveData&)>& change);

    // The contact a released item has with the character's zone of the type.
    static Game::Component::ColliderData ZoneContact(const CharacterItem* character, ZoneType type);
    // A released garment touching the zone, dropped.
    static void DropOnZone(BaseItem* garment, const CharacterItem* character, ZoneType type);
    // The live items of the kind on no other item, in the order they were made.
    std::vector<BaseItem*> Loose(const std::string& kindId) const;
    // Where the effects of that name are shown now.
    static std::vector<Engine::Vector3> ShownEffects(const std::string& name);
    // The renderer on the node at the path below a garment's "Body".
    static Engine::SpriteRenderer* PieceAt(const BaseItem* garment, const std::string& path);

    std::optional<ItemRemovals> removals;

private:
    ItemData& AddGarmentKind(const std::string& id, int scriptType, const std::string& model, int type);
};

}  // namespace TestSupport
