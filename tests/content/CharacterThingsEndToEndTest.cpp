/*
 * Checks that the packed home and clinic are furnished so that characters can sit, lie, dress,
 * fall ill and get well there. The tests enter a place through the tour, collect the scene's items
 * and judge them by their item data, their colliders and the layers those are on. One test goes
 * through a table of wanted kinds, one looks for overlaps along the floor, and one repeats the
 * searches that sitting and lying depend on. The item lists hold plain pointers into the current
 * scene, so they are gathered anew after entering a place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/const/GameConst.h"
#include "game/core/const/ItemScriptTypeConst.h"
#include "game/core/const/ItemTypeConst.h"
#include "game/core/const/LayerConst.h"
#include "game/items/base/BaseItem.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"
#include "tests/support/WorldBox.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Const::GameConst;
using Game::Const::ItemTypeConst;
using Game::Const::LayerConst;
using Game::Main::Model::ItemData;
using Game::Main::View::Scene;
using TestSupport::PlaceOf;
using TestSupport::Problems;

constexpr int HOME = 1;
constexpr int CLINIC = 4;
// The height of an item standing on the floor, and the base from which the sitting heights are
// measured.
constexpr float FLOOR_Y = 1.5f;
constexpr float NEAR = 1e-3f;
constexpr std::uint8_t SIT_ON_POINT = 1;
constexpr std::uint8_t SIT_ON_PLATFORM = 2;
constexpr std::uint8_t SIT_ON_LOCAL_POINT = 3;

// A kind of thing a place must hold, so that its characters can rest, dress up, fall ill and get well there.
struct Wanted {
    // The predicate is a plain function pointer, which a lambda converts to only if it captures
    // nothing. The text in what serves the failure message alone.
    int mapId;
    const char* what;
    bool (*fits)(const ItemData&);
};

// A poisonous food and a pill appear once for each place, because falling ill and getting well
// must both be possible without leaving it.
const Wanted WANTED[] = {
    {HOME, "a bed to lie on head to the left", [](const ItemData& k) { return k.lieType == GameConst::LIE_LEFT; }},
    {HOME, "a bed to lie on head to the right", [](const ItemData& k) { return k.lieType == GameConst::LIE_RIGHT; }},
    {HOME, "a bed to lie upright in", [](const ItemData& k) { return k.lieType == GameConst::LIE_CENTER; }},
    {HOME, "a bed to sit up in", [](const ItemData& k) { return k.lieType == GameConst::LIE_CENTER_B; }},
    {HOME, "a seat with a sit point", [](const ItemData& k) { return k.canSit && k.sitType == SIT_ON_POINT; }},
    {HOME, "a seat for several", [](const ItemData& k) { return k.canSit && k.sitType == SIT_ON_PLATFORM; }},
    {HOME, "a seat moving its sitter", [](const ItemData& k) { return k.canSit && k.sitType == SIT_ON_LOCAL_POINT; }},
    {HOME, "a hat that hides the hair", [](const ItemData& k) { return k.canPutHead && k.hideHair; }},
    {HOME, "glasses", [](const ItemData& k) { return k.canPutFace; }},
    {HOME, "a thing worn on the body", [](const ItemData& k) { return k.canPutBody; }},
    {HOME, "a poisonous food", [](const ItemData& k) { return k.canEat && k.isPoison; }},
    {HOME, "a pill", [](const ItemData& k) { return k.canEat && k.type == ItemTypeConst::PILL; }},
    {CLINIC, "a poisonous food", [](const ItemData& k) { return k.canEat && k.isPoison; }},
    {CLINIC, "a pill", [](const ItemData& k) { return k.canEat && k.type == ItemTypeConst::PILL; }},
};

// Skips empty entries before reading their record, and leaves out items whose recorded layer is
// not the scene's own.
std::vector<BaseItem*> ItemsInThePlace() {
    std::vector<BaseItem*> items;
    for (const auto& item : Scene::Instance()->items) {
        if (item && item->archiveData->layer == Scene::LAYER_SCENE) items.push_back(item.Get());
    }
    return items;
}

// Removes what does not fit and keeps the scene's order; an empty result means the place has no
// such thing.
std::vector<BaseItem*> ItemsThatFit(bool (*fits)(const ItemData&)) {
    std::vector<BaseItem*> items = ItemsInThePlace();
    std::erase_if(items, [fits](const BaseItem* item) { return !fits(item->itemData()); });
    return items;
}

struct Span {
    float low;
    float high;
    std::string kind;
};

// Takes the left and right edge of the collider's world box. The item must have a collider, which
// the floor test makes sure of before calling.
Span SpanOf(const BaseItem& item) {
    const TestSupport::WorldBox box = TestSupport::WorldBoxOf(*item.coll);
    return {box.min.x, box.max.x, item.itemData().id};
}

class CharacterThingsEndToEndTest : public TestSupport::PackedGameTest {
protected:
    // Done in SetUp because a fatal failure here keeps the test body from running, so no test goes
    // on without its places opened.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenEveryPlace()); }
};

TEST_F(CharacterThingsEndToEndTest, HomeAndTheClinicHoldWhatCharactersRestOnWearAndEat) {
    LogCapture log;
    for (const int mapId : {HOME, CLINIC}) {
        ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(mapId)));
        for (const Wanted& wanted : WANTED) {
            if (wanted.mapId != mapId) continue;
            EXPECT_FALSE(ItemsThatFit(wanted.fits).empty()) << mapId << ": " << wanted.what;
        }
        ASSERT_NO_FATAL_FAILURE(Leave());
    }
    EXPECT_EQ(Problems(log), "");
}

// The furniture and loose things standing on the floor, characters among them, leave each other room. A curtain
// on its rail slides in front of what stands there, so it does not count.
TEST_F(CharacterThingsEndToEndTest, WhatStandsOnTheFloorAtHomeAndInTheClinicStandsClearOfTheRest) {
    for (const int mapId : {HOME, CLINIC}) {
        ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(mapId)));
        std::vector<Span> standing;
        for (const BaseItem* item : ItemsInThePlace()) {
            const bool onARail = item->GetScriptType() == Game::Const::ItemScriptTypeConst::DRAG_HORIZONTAL_MOVE;
            // Standing on the floor means held by nothing, having a collider and lying within
            // 0.001 of the floor height: 1.5005 counts, 1.502 does not. An item on a table or in a
            // hand is left out.
            if (!item->parentItem && item->coll && !onARail && std::abs(item->GetPosition().y - FLOOR_Y) < NEAR) {
                standing.push_back(SpanOf(*item));
            }
        }
        // Sorted by left edge, so comparing neighbours is enough: if no span reaches past the
        // start of the next, no two spans overlap. Spans 0 to 2 and 2 to 3 may touch; 0 to 2 and
        // 1.5 to 3 fail.
        std::ranges::sort(standing, {}, &Span::low);
        for (std::size_t i = 1; i < standing.size(); ++i) {
            EXPECT_LE(standing[i - 1].high, standing[i].low)
                << mapId << ": " << standing[i - 1].kind << " and " << standing[i].kind;
        }
        // The loop above passes on an empty list, so this makes sure that the filter really found
        // the furniture.
        EXPECT_GE(standing.size(), 8u) << mapId;
        ASSERT_NO_FATAL_FAILURE(Leave());
    }
}

// A seat for several takes its sitters where their feet find its surface, searched on the surface layer from
// above; a bed's drop area is on the layer the lying search reads.
TEST_F(CharacterThingsEndToEndTest, TheSeatsAndBedsAtHomeAreFoundOnTheLayersTheirSearchesRead) {
    ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(HOME)));
    const std::vector<BaseItem*> benches =
        ItemsThatFit([](const ItemData& k) { return k.canSit && k.sitType == SIT_ON_PLATFORM; });
    // Without a bench the loop below would check nothing and pass.
    ASSERT_FALSE(benches.empty());
    for (const BaseItem* bench : benches) {
        const Span seat = SpanOf(*bench);
        // Tries three points inside the seat, so that a surface covering only its middle is
        // noticed. A seat from 2 to 4 is searched at 2.4, 3 and 3.6.
        for (const float share : {0.2f, 0.5f, 0.8f}) {
            const float x = seat.low + share * (seat.high - seat.low);
            // The ray starts one adult's height above the floor and is just as long, so it ends at
            // floor level. The mask has the single bit of the surface layer, so colliders on other
            // layers cannot answer for the seat.
            const Engine::RaycastHit2D hit =
                Engine::Physics2D::Raycast({x, FLOOR_Y + CharacterItem::ADULT_HEIGHT}, {0, -1},
                                           CharacterItem::ADULT_HEIGHT, 1 << LayerConst::PLATFORM);
            ASSERT_TRUE(hit.collider) << bench->itemData().id << " at " << x;
            // The surface found must sit two levels below this bench's model; otherwise the ray
            // hit some other piece of furniture.
            EXPECT_EQ(hit.collider->GetTransform()->GetParent()->GetParent(), bench->model.Get()) << x;
            // The surface must also be at the height where an adult sits, as a hit on the right
            // collider alone would not show that.
            EXPECT_NEAR(hit.point.y, FLOOR_Y + CharacterItem::ADULT_SIT_Y, NEAR) << x;
        }
    }
    int beds = 0;
    // A nonzero lieType marks a thing to lie on, whichever way the sleeper faces.
    for (const BaseItem* bed : ItemsThatFit([](const ItemData& k) { return k.lieType != 0; })) {
        const Engine::Transform* area = bed->model->Find("Platform");
        ASSERT_TRUE(area) << bed->itemData().id;
        EXPECT_EQ(area->GetGameObject()->GetLayer(), LayerConst::PLATFORM_CHECK_AREA) << bed->itemData().id;
        EXPECT_TRUE(bed->CanLie()) << bed->itemData().id;
        ++beds;
    }
    // The table above asks home for four ways of lying, so fewer than four beds means one of them
    // is lost.
    EXPECT_GE(beds, 4);
}

}  // namespace
}  // namespace ContentTests
