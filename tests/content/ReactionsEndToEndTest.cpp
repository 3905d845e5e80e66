/*
 * Takes the tour's character at home through food, poison, dress and a seat, then leaves and
 * enters again to compare what was kept. Look() copies the seat, the positions and the way each
 * thing is attached into a Left, while illness is checked apart from it, on the character, on its
 * face and in the sprites shown. The character is looked up afresh after each ComeBack(), as the
 * earlier pointer belongs to the visit that ended. The cure comes last and gets a visit of its
 * own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/Tour.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/items/character/CharacterItem.h"
#include "game/main/view/Scene.h"
#include "tests/support/PackedGameTest.h"

namespace ContentTests {
namespace {

using Engine::LogCapture;
using Game::Component::BaseItem;
using Game::Component::CharacterItem;
using Game::Component::Character::Face;
using Game::Main::View::Scene;
using AttachType = BaseItem::AttachType;
using TestSupport::PlaceOf;
using TestSupport::Problems;

constexpr int HOME = 1;
constexpr float NEAR = 1e-3f;

// Null when the item found under the tour's id is not a CharacterItem.
CharacterItem* TheCharacter() {
    return dynamic_cast<CharacterItem*>(Scene::Instance()->GetItemById(Tour::REACTING_CHARACTER));
}

// Finds things held in a hand as well as things worn, since both are children of the character.
// The first child of the kind wins, empty handles are skipped, and null means there is none.
const BaseItem* Wearing(const CharacterItem& character, const std::string& kind) {
    for (const auto& child : character.childItems) {
        if (child && child->itemData().id == kind) return child.Get();
    }
    return nullptr;
}

// Compares the sprites on show with those the face lists for its ill state, so it tests the
// picture and not the isIll flag. It is false as soon as one part is missing or differs.
bool ShowsIllEyesAndBrow(const Face& face) {
    const auto* eyes = face.eyeSprite.Get();
    const auto* brow = face.browSprite.Get();
    return eyes && brow && eyes->GetSprite() == face.eyeSprites[static_cast<int>(Face::EyeState::Ill)].sprite &&
           brow->GetSprite() == face.browSprites[static_cast<int>(Face::BrowState::Ill)].sprite;
}

// What the player left of the character at home.
struct Left {
    // 0 when the character has no parent item.
    std::uint32_t seat = 0;
    AttachType seated = AttachType::None;
    Engine::Vector3 at;
    std::uint32_t hat = 0;
    AttachType hatOn = AttachType::None;
    Engine::Vector3 hatAt;
    // Starts as shown, so that a Look() which returned early fails the check for hidden hair
    // instead of passing it.
    bool hairShown = true;
    std::uint32_t glasses = 0;
    AttachType glassesOn = AttachType::None;
    Engine::Vector3 glassesAt;
    std::uint32_t cup = 0;
    AttachType cupHeld = AttachType::None;
    // Starts as false for a like reason: the tests expect true.
    bool cupInTheHand = false;
    Engine::Vector3 cupAt;
};

// The seat and position are filled in before the worn things are checked, so they hold even when a
// hat, glasses or cup is missing and the rest stays at its defaults.
Left Look(const CharacterItem& character) {
    Left left;
    left.seat = character.parentItem ? character.parentItem->GetIndex() : 0;
    left.seated = character.attachType;
    left.at = character.GetPosition();
    const BaseItem* hat = Wearing(character, "hat");
    const BaseItem* glasses = Wearing(character, "glasses");
    const BaseItem* cup = Wearing(character, "cup");
    EXPECT_TRUE(hat && glasses && cup);
    if (!hat || !glasses || !cup) return left;
    left.hat = hat->GetIndex();
    left.hatOn = hat->attachType;
    left.hatAt = hat->GetPosition();
    // False both when there is no front hair and when its object is switched off.
    left.hairShown = character.frontHair && character.frontHair->transform->GetGameObject()->IsActiveSelf();
    left.glasses = glasses->GetIndex();
    left.glassesOn = glasses->attachType;
    left.glassesAt = glasses->GetPosition();
    left.cup = cup->GetIndex();
    left.cupHeld = cup->attachType;
    left.cupAt = cup->GetPosition();
    // Any attach type but LeftHandTake looks at the right hand; the test checks separately that
    // the cup is in one of the two.
    const auto* hand = cup->attachType == AttachType::LeftHandTake ? character.GetLeftHand() : character.GetRightHand();
    // The link is checked from the other side too: the hand itself has to name this cup as the
    // thing it took.
    left.cupInTheHand = hand && hand->takeItem.Get() == cup;
    return left;
}

class ReactionsEndToEndTest : public TestSupport::PackedGameTest {
protected:
    // gtest runs this before each test and skips the test body when it fails fatally.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenEveryPlace());
        ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(HOME)));
    }

    void ComeBack() {
        ASSERT_NO_FATAL_FAILURE(Leave());
        ASSERT_NO_FATAL_FAILURE(Enter(PlaceOf(HOME)));
    }
};

// The tour's steps feed, poison, dress and seat the grown-up; on the next visit it is found as left, still ill.
// Cured, it stays well after another visit.
TEST_F(ReactionsEndToEndTest, AnIllDressedSeatedCharacterIsFoundAsLeftAndStaysWellOnceCured) {
    LogCapture log;
    // The steps run from left to right and stop at the first that fails, so no later step works on
    // a half-prepared character.
    ASSERT_TRUE(tour.FeedTheCharacter() && tour.MakeTheCharacterIll() && tour.DressTheCharacter() &&
                tour.GiveTheCharacterACup() && tour.SeatTheCharacter())
        << tour.GetFailure();
    const CharacterItem* character = TheCharacter();
    ASSERT_NE(character, nullptr);
    const Left left = Look(*character);
    ASSERT_EQ(Scene::Instance()->GetItem(left.seat)->itemData().id, "bench");
    EXPECT_EQ(left.seated, AttachType::Sit);
    EXPECT_EQ(left.hatOn, AttachType::PutHead);
    EXPECT_FALSE(left.hairShown);
    EXPECT_EQ(left.glassesOn, AttachType::PutFace);
    // Either hand will do on the first visit, but the next one has to find the cup in the same
    // hand.
    EXPECT_TRUE(left.cupHeld == AttachType::LeftHandTake || left.cupHeld == AttachType::RightHandTake);
    EXPECT_TRUE(left.cupInTheHand);

    ASSERT_NO_FATAL_FAILURE(ComeBack());
    character = TheCharacter();
    ASSERT_NE(character, nullptr);
    const Left back = Look(*character);
    EXPECT_EQ(back.seat, left.seat);
    EXPECT_EQ(back.seated, AttachType::Sit);
    EXPECT_NEAR(back.at.x, left.at.x, NEAR);
    EXPECT_NEAR(back.at.y, left.at.y, NEAR);
    EXPECT_EQ(back.hat, left.hat);
    EXPECT_EQ(back.hatOn, AttachType::PutHead);
    EXPECT_FALSE(back.hairShown);
    EXPECT_EQ(back.glasses, left.glasses);
    EXPECT_EQ(back.glassesOn, AttachType::PutFace);
    EXPECT_EQ(back.cup, left.cup);
    EXPECT_EQ(back.cupHeld, left.cupHeld);
    EXPECT_TRUE(back.cupInTheHand);
    // Each pair holds a position before and after the visit.
    for (const auto& [was, is] : {std::pair{left.hatAt, back.hatAt}, std::pair{left.glassesAt, back.glassesAt},
                                  std::pair{left.cupAt, back.cupAt}}) {
        EXPECT_NEAR(is.x, was.x, NEAR);
        EXPECT_NEAR(is.y, was.y, NEAR);
    }
    EXPECT_TRUE(character->isIll);
    ASSERT_NE(character->face, nullptr);
    // The character and its face each keep a flag of their own, so both have to come back, and the
    // sprites have to agree with them.
    EXPECT_TRUE(character->face->isIll);
    EXPECT_TRUE(ShowsIllEyesAndBrow(*character->face));

    ASSERT_TRUE(tour.CureTheCharacter()) << tour.GetFailure();
    // Being well is checked only after another visit, so the cure has to be kept just as the
    // illness was.
    ASSERT_NO_FATAL_FAILURE(ComeBack());
    character = TheCharacter();
    ASSERT_NE(character, nullptr);
    EXPECT_FALSE(character->isIll);
    EXPECT_FALSE(character->face->isIll);
    EXPECT_FALSE(ShowsIllEyesAndBrow(*character->face));
    // Look() runs its own check again here, so a hat, glasses or cup lost on this visit is
    // reported too.
    EXPECT_EQ(Look(*character).seat, left.seat);
    EXPECT_EQ(Problems(log), "");
}

}  // namespace
}  // namespace ContentTests
