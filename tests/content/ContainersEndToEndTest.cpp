/*
 * Opens the containers at school, changes two things, then leaves and returns to see whether the
 * room is as it was left. Closing the toy box and taking the duck out make the expected state a
 * mix of open and closed, full and emptied, so a scene that merely reset itself would not pass.
 * Whether a container is open is read from its state, and whether its content can be touched from
 * the content's collider. The duck is followed by its index across the visit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "game/items/base/kinds/ContainerItem.h"
#include "game/items/base/kinds/SlidingContainerItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Game::Component::BaseItem;
using Game::Component::ContainerItem;
using Game::Component::SlidingContainerItem;
using Game::Main::View::Scene;
using TestSupport::ItemOn;
using TestSupport::PlaceOf;
using TestSupport::Problems;

class ContainersEndToEndTest : public TestSupport::PackedGameTest {
protected:
    static BaseItem* Item(const std::string& kind) { return Scene::Instance()->GetItemById(kind); }
    // Judges by the collider alone, so the item must not be null and must have one.
    static bool Reachable(const BaseItem* item) { return item->coll->IsEnabled(); }
    // The two container classes each have a State of their own, so the class has to be found out
    // first. The kind must name one of the two and be present in the scene.
    static bool IsOpen(const std::string& kind) {
        if (const auto* box = dynamic_cast<const ContainerItem*>(Item(kind))) {
            return box->state == ContainerItem::State::Open;
        }
        return dynamic_cast<const SlidingContainerItem*>(Item(kind))->state == SlidingContainerItem::State::Open;
    }
};

// At school every container is opened, the toy box closed again and the duck taken out of the display case;
// after leaving and coming back each container is open or closed as it was left and holds what it held.
TEST_F(ContainersEndToEndTest, TheContainersAtSchoolAreFoundOpenOrClosedWithWhatTheyHeldAfterAVisit) {
    Engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    const Tour::Place& school = PlaceOf(Tour::CONTAINERS_MAP_ID);
    ASSERT_NO_FATAL_FAILURE(Enter(school));
    ASSERT_TRUE(tour.OpenTheContainers()) << tour.GetFailure();
    ASSERT_TRUE(tour.TapItem("toybox")) << tour.GetFailure();
    // Waits until the state has changed, as the tap may return before the box has finished
    // closing.
    ASSERT_TRUE(FramesUntil([] { return !IsOpen("toybox"); }));
    BaseItem* duck = ItemOn("duck", "displaycase");
    ASSERT_NE(duck, nullptr);
    const std::uint32_t duckIndex = duck->GetIndex();
    // Two to the right of the display case and half a unit up: a case at (3, 1) gives (5, 1.5).
    const Engine::Vector2 beside = Item("displaycase")->GetPosition().XY() + Engine::Vector2{2, 0.5f};
    ASSERT_TRUE(tour.DropItemOnto(*duck, beside)) << tour.GetFailure();
    ASSERT_EQ(ItemOn("duck", ""), duck);
    ASSERT_NO_FATAL_FAILURE(Leave());

    ASSERT_NO_FATAL_FAILURE(Enter(school));
    EXPECT_FALSE(IsOpen("toybox"));
    // What lies in a closed box must not be reachable, even though it is still there.
    EXPECT_FALSE(Reachable(ItemOn("flower", "toybox")));
    // The cupboard appears twice because it holds two things. Only the first pair spells out its
    // type, and the others are converted to it.
    for (const auto& [kind, content] : {std::pair{"cupboard", "ball"}, {"cupboard", "apple"},
                                        {"slidingcabinet", "pot"}, {"displaycase", "stone"}}) {
        // Names the content in a failure message, since the checks below look the same for the
        // four pairs.
        SCOPED_TRACE(content);
        EXPECT_TRUE(IsOpen(kind));
        const BaseItem* held = ItemOn(content, kind);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(Reachable(held));
    }
    EXPECT_EQ(ItemOn("duck", "displaycase"), nullptr);
    // Asserted before the duck's holder is read: the duck must exist outside the case, not merely
    // be gone from it.
    ASSERT_NE(Scene::Instance()->GetItem(duckIndex), nullptr);
    EXPECT_EQ(Scene::Instance()->GetItem(duckIndex)->parentItem.Get(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
