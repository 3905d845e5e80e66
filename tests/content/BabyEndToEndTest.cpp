/*
 * Plays one story on the packed content with the tour's fingers: change the baby's clothes, lay it
 * in the cot, leave the clinic and come back. What must survive is noted as indexes and positions
 * before leaving, and the items are looked up afresh after entering again. The log is captured
 * from the start, so a problem reported at any step fails the test at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "game/items/character/BabyItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Game::Component::BabyItem;
using Game::Component::BaseItem;
using Game::Main::View::Scene;
using TestSupport::ItemOn;
using TestSupport::PlaceOf;
using TestSupport::Problems;
using FaceState = Game::Component::Character::Face::State;

constexpr const char* BABY = "character4";
constexpr const char* COT = "babycot";
constexpr const char* NEW_TOPS = "babytops2";
constexpr const char* OLD_TOPS = "babytops1";

class BabyEndToEndTest : public TestSupport::PackedGameTest {
protected:
    // The cast gives null both when the baby is not in the scene and when the item found is not a
    // BabyItem.
    static BabyItem* Baby() { return dynamic_cast<BabyItem*>(Scene::Instance()->GetItemById(BABY)); }
    static BaseItem* Item(const std::string& kind) { return Scene::Instance()->GetItemById(kind); }
};

// In the clinic the baby is dressed in the pink romper and laid in its cot; after leaving and coming back it
// sleeps in its cot in the pink romper, with the blue one on the floor where it fell.
TEST_F(BabyEndToEndTest, ADressedBabyLaidInItsCotIsFoundSoAfterAVisit) {
    Engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    const Tour::Place& clinic = PlaceOf(Tour::CLINIC_MAP_ID);
    ASSERT_NO_FATAL_FAILURE(Enter(clinic));
    ASSERT_NE(ItemOn(BABY, "chair"), nullptr);
    // The romper being worn is not an item of its own; it becomes one only when it is taken off,
    // which the steps below rely on.
    ASSERT_EQ(Item(OLD_TOPS), nullptr);
    BaseItem* romper = Item(NEW_TOPS);
    ASSERT_NE(romper, nullptr);
    // Dropped 0.2 above the baby's position, so a baby at height 1.5 gets it at 1.7.
    ASSERT_TRUE(tour.DropItemOnto(*romper, Baby()->GetPosition().XY() + Engine::Vector2{0, 0.2f})) << tour.GetFailure();
    // Putting it on uses up the item: the new romper leaves the scene, topsId becomes 2 and the
    // old romper appears as an item.
    ASSERT_EQ(Item(NEW_TOPS), nullptr);
    ASSERT_EQ(Baby()->body->topsId, 2);
    BaseItem* old = Item(OLD_TOPS);
    ASSERT_NE(old, nullptr);
    // Index and position are taken now because the pointer is not used beyond this visit.
    const std::uint32_t oldIndex = old->GetIndex();
    const Engine::Vector2 oldAt = old->GetPosition().XY();

    const Engine::Vector2 mattress = Item(COT)->model->Find("Mattress")->GetPosition().XY();
    ASSERT_TRUE(tour.DropItemOnto(*Baby(), mattress + Engine::Vector2{0, 0.3f})) << tour.GetFailure();
    ASSERT_EQ(ItemOn(BABY, COT), Baby());
    // Read after the drop, so it is the place the cot gave the baby rather than the point where
    // the finger let go.
    const Engine::Vector2 lyingAt = Baby()->GetPosition().XY();
    ASSERT_NO_FATAL_FAILURE(Leave());

    ASSERT_NO_FATAL_FAILURE(Enter(clinic));
    BabyItem* baby = Baby();
    ASSERT_NE(baby, nullptr);
    EXPECT_EQ(baby->parentItem.Get(), Item(COT));
    EXPECT_EQ(baby->attachType, BaseItem::AttachType::LieLeftPlace);
    EXPECT_EQ(baby->face->state, FaceState::Sleep);
    EXPECT_NEAR(baby->GetTransform()->GetLocalRotationZ(), 90, 0.01f);
    EXPECT_NEAR((baby->GetPosition().XY() - lyingAt).Length(), 0, 1e-3f);
    EXPECT_EQ(baby->body->topsId, 2);
    EXPECT_EQ(Item(NEW_TOPS), nullptr);
    // Looked up by index rather than kind, so another romper of the same kind could not pass for
    // the one that fell.
    const BaseItem* fallen = Scene::Instance()->GetItem(oldIndex);
    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(fallen->parentItem.Get(), nullptr);
    EXPECT_NEAR((fallen->GetPosition().XY() - oldAt).Length(), 0, 1e-3f);
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
