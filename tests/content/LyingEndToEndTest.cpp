#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"
#include "game/main/view/StorageBox.h"
#include "tests/support/PackedGameTest.h"
#include "tests/support/WorldBox.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Main::View::Scene;
using AttachType = BaseItem::AttachType;
using TestSupport::Problems;
using TestSupport::WorldBox;
using TestSupport::WorldBoxOf;

// The lying figure eases onto its side within this.
constexpr int SETTLE_FRAMES = 60;
constexpr float NEAR = 1e-3f;

std::optional<AttachType> LyingOn(const BaseItem& bed) { return CharacterItem::LieAttachType(bed.itemData().lieType); }

std::vector<BaseItem*> Beds() {
    std::vector<BaseItem*> beds;
    for (const auto& item : Scene::Instance()->items) {
        if (item && LyingOn(*item)) beds.push_back(item.Get());
    }
    return beds;
}

// The first character waiting in the box of the kind (a child or an adult).
CharacterItem* BoxCharacter(bool child) {
    for (const auto& item : Scene::Instance()->storageBox->items) {
        auto* character = dynamic_cast<CharacterItem*>(item.Get());
        if (character && (character->GetCharacterType() == CharacterItem::Type::Child) == child) return character;
    }
    return nullptr;
}

// The figure lies within the bed's width; one turned onto its side rests on the line through the lie point.
void ExpectLiesOnTheBed(const CharacterItem& character, const BaseItem& bed) {
    const WorldBox figure = WorldBoxOf(*character.coll);
    const WorldBox frame = WorldBoxOf(*bed.coll);
    EXPECT_GE(figure.min.x, frame.min.x - NEAR);
    EXPECT_LE(figure.max.x, frame.max.x + NEAR);
    if (character.attachType == AttachType::LieLeft || character.attachType == AttachType::LieRight) {
        EXPECT_NEAR(figure.min.y, bed.GetLiePoint()->GetPosition().y, NEAR);
    }
}

class LyingEndToEndTest : public TestSupport::PackedGameTest {};

TEST_F(LyingEndToEndTest, TheCharacterInBedAtHomeLiesOnItsMattressAsleep) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    ASSERT_NO_FATAL_FAILURE(Enter(TestSupport::PlaceOf(Tour::CLINIC_MAP_ID)));
    Frames(SETTLE_FRAMES);
    auto* sleeper = dynamic_cast<CharacterItem*>(TestSupport::ItemOn("character5", "bed"));
    ASSERT_NE(sleeper, nullptr);
    EXPECT_EQ(sleeper->attachType, AttachType::LieLeft);
    EXPECT_EQ(sleeper->face->state, Game::Component::Character::Face::State::Sleep);
    ExpectLiesOnTheBed(*sleeper, *sleeper->parentItem);
    EXPECT_EQ(Problems(log), "");
}

// Every free bed of every place takes an adult and a child of the box as its lie type says.
TEST_F(LyingEndToEndTest, AnAdultAndAChildFitEveryBedOfThePlaces) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
    int beds = 0;
    for (const Tour::Place& place : Tour::PLACES) {
        SCOPED_TRACE(place.button);
        ASSERT_NO_FATAL_FAILURE(Enter(place));
        for (BaseItem* bed : Beds()) {
            if (!bed->CanLie()) continue;
            ++beds;
            for (const bool child : {false, true}) {
                SCOPED_TRACE(bed->itemData().id + (child ? " child" : " adult"));
                CharacterItem* character = BoxCharacter(child);
                ASSERT_NE(character, nullptr);
                // Out of the box as a finger takes it: the box's easing of it to its shelf place stops.
                Scene::Instance()->storageBox->RemoveItem(character, true);
                character->moveAnimType = BaseItem::MoveAnimType::Static;
                ASSERT_TRUE(bed->AttachItem(character, Game::Component::DepthType::Front, *LyingOn(*bed), true));
                character->ResetAngle();
                Frames(SETTLE_FRAMES);
                ExpectLiesOnTheBed(*character, *bed);
                bed->ReleaseAttachItem(character);
                Scene::Instance()->AttachItemToLayer(character, Scene::LAYER_STORAGE_BOX);
            }
        }
        ASSERT_NO_FATAL_FAILURE(Leave());
    }
    EXPECT_GE(beds, 1);
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
