/*
 * Lets the tour use the items of the clinic and salon in the packed game, leaves, enters again and
 * checks that the items stand as they were left. Look() copies what matters of the running scene
 * into a plain Left, so that nothing in it points into a scene that was left, and two such records
 * are compared across a Leave() and an Enter. The second test uses nothing and only asks the
 * packed items what they accept. Both tests open every place before they enter the clinic.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "game/items/base/kinds/DragHorizontalMoveItem.h"
#include "game/items/base/kinds/DragModelItem.h"
#include "game/items/base/kinds/PlaceCharacterItem.h"
#include "game/items/base/kinds/RotateItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Game::Component::BaseItem;
using Game::Component::DragHorizontalMoveItem;
using Game::Component::DragModelItem;
using Game::Component::PlaceCharacterItem;
using Game::Component::RotateItem;
using Game::Main::View::Scene;
using TestSupport::ItemOn;
using TestSupport::PlaceOf;
using TestSupport::Problems;

// Tolerance for positions and angles; indices, states and flags are compared exactly.
constexpr float NEAR = 1e-3f;

// A null result means either that the scene gave no item or that the item is of another kind,
// since dynamic_cast yields null for both.
template <typename Kind>
Kind* KindOf(const std::string& id) {
    return dynamic_cast<Kind*>(Scene::Instance()->GetItemById(id));
}

// The raw pointer serves only to tell whether two sprites are the same object.
const Engine::Sprite* LookOf(const DragModelItem& item) {
    return item.model->GetGameObject()->GetComponent<Engine::SpriteRenderer>()->GetSprite().get();
}

// What the clinic and salon show of the kinds after the tour used them.
struct Left {
    // Stays 0 when Look() gives up early, which the first test uses to stop before it compares
    // anything.
    std::uint32_t cup = 0;
    Engine::Vector3 cupAt;
    std::uint32_t apple = 0;
    float curtainX = 0;
    Engine::Vector3 wheelchairAt;
    // Stays 0 when the wheelchair carries nobody.
    std::uint32_t patient = 0;
    // The state and direction are kept beside the angle, since a matching angle alone would not
    // show that they came back too.
    int signState = 0;
    bool signTurnsBack = false;
    float signAngle = 0;
    std::uint32_t mirror = 0;
    std::uint32_t flower = 0;
    Engine::Vector3 flowerAt;
};

class PlatformsEndToEndTest : public TestSupport::PackedGameTest {
protected:
    // An ASSERT returns only from the function it stands in, so callers wrap this call in
    // ASSERT_NO_FATAL_FAILURE once more to stop the test itself.
    void EnterTheClinic() { ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(Tour::CLINIC_MAP_ID))); }

    // ASSERT macros need a void function, so this one records failures with EXPECT and returns by
    // hand where it cannot go on.
    static Left Look() {
        Left left;
        const BaseItem* cup = ItemOn("cup", "watercooler");
        const auto* wheelchair = KindOf<PlaceCharacterItem>("wheelchair");
        const auto* sign = KindOf<RotateItem>("waysign");
        const BaseItem* mirror = ItemOn("handmirror", "sidetable");
        const BaseItem* flower = ItemOn("flower", "vase");
        EXPECT_TRUE(cup && wheelchair && sign && mirror && flower);
        if (!cup || !wheelchair || !sign || !mirror || !flower) return left;
        EXPECT_EQ(wheelchair->characters.size(), 1u);
        // The list is checked again because EXPECT_EQ does not stop here, and front() of an empty
        // list is undefined.
        const BaseItem* patient = wheelchair->characters.empty() ? nullptr : wheelchair->characters.front().Get();
        EXPECT_TRUE(patient && patient->attachType == BaseItem::AttachType::Sit);
        left.cup = cup->GetIndex();
        left.cupAt = cup->GetPosition();
        left.curtainX = KindOf<DragHorizontalMoveItem>("curtain")->GetPosition().x;
        left.wheelchairAt = wheelchair->GetPosition();
        left.patient = patient ? patient->GetIndex() : 0;
        left.signState = sign->state;
        left.signTurnsBack = sign->turnLeft;
        left.signAngle = sign->model->GetLocalRotationZ();
        left.mirror = mirror->GetIndex();
        left.flower = flower->GetIndex();
        left.flowerAt = flower->GetPosition();
        return left;
    }
};

// A cup on the water cooler's tray, the apple in the pedal bin, the curtain slid, the wheelchair pushed with its
// patient, the sign turned, the mirror held and put back and the daisy in the vase: all as left on the next visit.
TEST_F(PlatformsEndToEndTest, WhatIsPutThrownSlidPushedHeldAndTurnedThereIsAsLeftOnTheNextVisit) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    ASSERT_NO_FATAL_FAILURE(EnterTheClinic());
    const BaseItem* apple = ItemOn("apple", "table");
    ASSERT_NE(apple, nullptr);
    // Noted before the tour runs, because the apple is to be gone afterwards and its absence is
    // checked by index.
    const std::uint32_t appleIndex = apple->GetIndex();
    // The starting place shows that the curtain really slid; without it, a curtain that never
    // moved would match itself on the next visit.
    const float curtainFrom = KindOf<DragHorizontalMoveItem>("curtain")->GetPosition().x;
    ASSERT_TRUE(tour.PlatformsInClinicAndSalon()) << tour.GetFailure();
    const Left left = Look();
    ASSERT_NE(left.cup, 0u);
    EXPECT_GT(left.curtainX, curtainFrom);
    ASSERT_NO_FATAL_FAILURE(Leave());

    ASSERT_NO_FATAL_FAILURE(EnterTheClinic());
    const Left back = Look();
    EXPECT_EQ(Scene::Instance()->GetItem(appleIndex), nullptr);
    EXPECT_EQ(back.cup, left.cup);
    EXPECT_NEAR(back.cupAt.x, left.cupAt.x, NEAR);
    EXPECT_NEAR(back.cupAt.y, left.cupAt.y, NEAR);
    EXPECT_NEAR(back.curtainX, left.curtainX, NEAR);
    EXPECT_TRUE(KindOf<DragHorizontalMoveItem>("curtain")->isInited);
    EXPECT_NEAR(back.wheelchairAt.x, left.wheelchairAt.x, NEAR);
    EXPECT_NEAR(back.wheelchairAt.y, left.wheelchairAt.y, NEAR);
    // Compared by index, so another character sitting in the chair would not pass.
    EXPECT_EQ(back.patient, left.patient);
    EXPECT_EQ(back.signState, left.signState);
    EXPECT_EQ(back.signTurnsBack, left.signTurnsBack);
    EXPECT_NEAR(back.signAngle, left.signAngle, NEAR);
    EXPECT_EQ(back.mirror, left.mirror);
    const auto* mirror = KindOf<DragModelItem>("handmirror");
    // The mirror was held and put back, so its renderer has to show the very sprite object kept as
    // the original.
    EXPECT_EQ(LookOf(*mirror), mirror->originalSprite.get());
    EXPECT_EQ(back.flower, left.flower);
    EXPECT_NEAR(back.flowerAt.x, left.flowerAt.x, NEAR);
    EXPECT_NEAR(back.flowerAt.y, left.flowerAt.y, NEAR);
    // Comparing with an empty text makes a failure print the problems themselves.
    EXPECT_EQ(Problems(log), "");
}

// The cooler's tray takes cups only and the vase daisies only; the wheelchair carrying its patient goes on no table.
TEST_F(PlatformsEndToEndTest, ThePackedPlatformsAndTheWheelchairKeepTheirRules) {
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    ASSERT_NO_FATAL_FAILURE(EnterTheClinic());
    const BaseItem* cooler = Scene::Instance()->GetItemById("watercooler");
    const BaseItem* vase = Scene::Instance()->GetItemById("vase");
    const auto* wheelchair = KindOf<PlaceCharacterItem>("wheelchair");
    ASSERT_TRUE(cooler && vase && wheelchair);
    // Each platform is asked about one item it takes and one it refuses, so a rule that took or
    // refused everything would fail.
    EXPECT_TRUE(cooler->CanPlaceItem(ItemOn("cup", "table")));
    EXPECT_FALSE(cooler->CanPlaceItem(ItemOn("apple", "table")));
    EXPECT_TRUE(vase->CanPlaceItem(ItemOn("flower", "shelf")));
    EXPECT_FALSE(vase->CanPlaceItem(ItemOn("pot", "shelf")));
    // The refusal below is about a chair with a patient in it, so an empty chair has to end the
    // test first.
    ASSERT_EQ(wheelchair->characters.size(), 1u);
    EXPECT_FALSE(wheelchair->CanPlaceOnItem(Scene::Instance()->GetItemById("table")));
}

}  // namespace
}  // namespace ContentTests
