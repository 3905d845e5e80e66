/*
 * Dresses an adult and a child in the packed game through the tour's touches and checks that the
 * result survives leaving the place and coming back. Clothes and loose garments are recorded as
 * plain values before the visit and compared with a fresh reading after it. At the end a lying top
 * is put back on, and the one it replaces is followed to the floor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/items/character/CharacterItem.h"
#include "game/items/character/ClothingItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Component::ClothingItem;
using Game::Main::View::Scene;
using TestSupport::PlaceOf;
using TestSupport::Problems;

constexpr float SAME_PLACE = 1e-3f;

// The cast gives null for an item that is not a CharacterItem.
CharacterItem* CharacterOfKind(const std::string& kind) {
    return dynamic_cast<CharacterItem*>(Scene::Instance()->GetItemById(kind));
}

// What a character wears: tops, pants and both shoes, and the sprite its body's tops show.
struct Clothes {
    int tops;
    int pants;
    int leftShoes;
    int rightShoes;
    std::string topsSprite;
    // Compares all five members, so one EXPECT_EQ covers the ids and the sprite together.
    bool operator==(const Clothes&) const = default;
};

Clothes ClothesOf(const CharacterItem& character) {
    const auto& sprite = character.body->topsSprite->GetSprite();
    return {character.body->topsId, character.body->pantsId, character.leftLeg->shoesId, character.rightLeg->shoesId,
            sprite ? sprite->GetName() : ""};
}

// Where every garment lying on the floor of the place is, by index.
std::map<std::uint32_t, std::string> LooseGarments() {
    std::map<std::uint32_t, std::string> garments;
    for (const auto& item : Scene::Instance()->items) {
        // An item with a parent hangs on something else, so it is not lying loose; empty slots of
        // the list are skipped as well.
        if (!item || item->parentItem) continue;
        const int type = item->GetScriptType();
        if (type != 14 && type != 15 && type != 60) continue;
        const Engine::Vector3 at = item->GetPosition();
        // to_string writes six decimals, so a garment that moves by less than that still compares
        // equal.
        garments[item->GetIndex()] = item->itemData().id + " at " + std::to_string(at.x) + "," + std::to_string(at.y);
    }
    return garments;
}

class DressingEndToEndTest : public TestSupport::PackedGameTest {
protected:
    void EnterHome() { ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(Tour::DRAG_MAP_ID))); }
};

TEST_F(DressingEndToEndTest, ClothesChangedAtHomeStayOnAndOffTheCharactersAcrossAVisitAndCanBeWornAgain) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    ASSERT_TRUE(tour.DressTheAdult()) << tour.GetFailure();
    ASSERT_TRUE(tour.DressTheChild()) << tour.GetFailure();
    CharacterItem* adult = CharacterOfKind(Tour::DRESSED_ADULT);
    CharacterItem* child = CharacterOfKind(Tour::DRESSED_CHILD);
    const Clothes adultClothes = ClothesOf(*adult);
    const Clothes childClothes = ClothesOf(*child);
    EXPECT_EQ(adultClothes, (Clothes{2, 2, 2, 2, "tops2"}));
    EXPECT_EQ(childClothes, (Clothes{3, 0, 0, 0, "child_tops3"}));
    const auto worn = std::ranges::find_if(
        adult->childItems, [](const auto& item) { return item && item->attachType == BaseItem::AttachType::Wear; });
    ASSERT_NE(worn, adult->childItems.end());
    // The index carries the garment over the visit: the scene is asked for it again after coming
    // back.
    const std::uint32_t wornIndex = (*worn)->GetIndex();
    const std::map<std::uint32_t, std::string> lying = LooseGarments();

    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    // Both characters are looked up afresh, as the pointers from before the visit are not carried
    // over it.
    adult = CharacterOfKind(Tour::DRESSED_ADULT);
    child = CharacterOfKind(Tour::DRESSED_CHILD);
    EXPECT_EQ(ClothesOf(*adult), adultClothes);
    EXPECT_EQ(ClothesOf(*child), childClothes);
    EXPECT_EQ(LooseGarments(), lying);
    auto* top = dynamic_cast<ClothingItem*>(Scene::Instance()->GetItem(wornIndex));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->parentItem.Get(), adult);
    EXPECT_EQ(top->attachType, BaseItem::AttachType::Wear);
    EXPECT_FALSE(top->GetGameObject()->IsActiveSelf());

    // The red top lying at the adult's feet goes back on, and the green one comes off in its place.
    const Engine::Vector2 bodyCentre = Tour::MiddleOf(*Tour::BoxOf(adult->body->transform.Get()));
    ASSERT_TRUE(tour.PutOn(*adult, "tops1", bodyCentre - ClothingItem::TOPS_SHAPES.unfold.offset, "tops2"))
        << tour.GetFailure();
    EXPECT_EQ(adult->body->topsId, 1);
    // "top" is still the garment worn since before the visit, so these checks follow the one that
    // came off.
    EXPECT_FALSE(top->parentItem);
    EXPECT_TRUE(top->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(top->GetPosition().x, adult->GetPosition().x, SAME_PLACE);
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
