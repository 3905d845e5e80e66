/*
 * Checks how a baby garment switches between folded icon and unfolded body, which zones accept it,
 * and what happens when it dresses a baby. Each test gets a scene with a baby, an adult, one
 * garment, a hook, a shelf and a table. Contacts are mostly put into the garment's lists by hand,
 * and then a release or CheckColls lets it act on them. Falls and removals need time, so the
 * results are read after running frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/items/character/BabyClothingItem.h"
#include "game/managers/AudioManager.h"
#include "tests/game/items/character/BabyTestWorld.h"

namespace Game::Component {
namespace {

using AttachType = BaseItem::AttachType;
using State = BabyClothingItem::State;
using Json = nlohmann::ordered_json;

constexpr float BABY_X = 6;
constexpr float GARMENT_X = 9;
// Up here, the baby has the shelf under the point its old tops fall from.
constexpr float BABY_HIGH_Y = 0.9f;

class BabyClothingItemTest : public TestSupport::BabyTestWorld {
protected:
    void SetUp() override {
        // The shelf shares the baby's x, which the dressing test relies on; the garment lies apart
        // from both at x = 9.
        BuildBabyScene({Placement("baby", BABY_X, FLOOR_TOP), Placement("babytops2", GARMENT_X, FLOOR_TOP),
                        Placement("adult", 13, FLOOR_TOP), Placement("hook", 16, FLOOR_TOP),
                        Placement("shelf", BABY_X, FLOOR_TOP), Placement("table", 20, FLOOR_TOP)});
    }

    BabyClothingItem* Tops() const { return Garment("babytops2"); }

    // Joins the names of the active parts, so one comparison proves that one part is shown and the
    // other hidden: "icon", "body", "iconbody" or empty.
    static std::string Shown(const BabyClothingItem* garment) {
        const bool icon = garment->icon->GetGameObject()->IsActiveSelf();
        const bool body = garment->body->GetGameObject()->IsActiveSelf();
        return std::string(icon ? "icon" : "") + (body ? "body" : "");
    }

    static std::string BodySprite(const BabyClothingItem* garment) {
        return SpriteName(garment->body->Find("Sprite")->GetGameObject()->GetComponent<Engine::SpriteRenderer>());
    }
};

TEST_F(BabyClothingItemTest, AGarmentLiesFoldedAsTheIconOfItsTopsStandingOnItsOrigin) {
    BabyClothingItem* tops = Tops();
    ASSERT_NE(tops, nullptr);
    EXPECT_EQ(tops->state, State::Fold);
    EXPECT_EQ(Shown(tops), "icon");
    const auto* icon = tops->icon->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(icon->GetSprite());
    EXPECT_EQ(icon->GetSprite()->GetName(), "2");
    // Raised by half its own height, the icon has its lower edge on the garment's origin.
    EXPECT_FLOAT_EQ(tops->icon->GetLocalPosition().y, icon->GetSprite()->GetSize().y / 2);
    // The unfolded garment is drawn only once it is first needed.
    EXPECT_FALSE(tops->isInitBody);
    EXPECT_EQ(BodySprite(tops), "");
}

TEST_F(BabyClothingItemTest, HeldAGarmentUnfoldsAndLetGoItFoldsAgainUnlessItHangsOnAHanger) {
    BabyClothingItem* tops = Tops();
    Press(0, ScreenOf(tops));
    ASSERT_TRUE(tops->isDrag);
    EXPECT_EQ(tops->state, State::Unfold);
    EXPECT_EQ(Shown(tops), "body");
    EXPECT_EQ(BodySprite(tops), "baby_tops2");
    EXPECT_FLOAT_EQ(tops->body->Find("Sprite")->GetLocalPosition().x, 0.5f);
    Release(0, ScreenOf(tops));
    EXPECT_EQ(tops->state, State::Fold);
    EXPECT_EQ(Shown(tops), "icon");

    BaseItem* hook = ItemOfKind("hook");
    Press(0, ScreenOf(tops));
    // The hook contact is added while the garment is held, so the release finds a platform to hang
    // it on.
    tops->platformColls.push_back(AreaContact(hook));
    Release(0, ScreenOf(tops));
    Frames(90);
    EXPECT_EQ(tops->parentItem.Get(), hook);
    EXPECT_EQ(tops->state, State::Unfold);
    EXPECT_EQ(Shown(tops), "body");
    // A reset must not fold a garment that is still on its hanger.
    tops->ResetState();
    EXPECT_EQ(tops->state, State::Unfold);
}

TEST_F(BabyClothingItemTest, AnUnfoldedGarmentInAFingerIsNeverTakenIntoAHand) {
    BabyClothingItem* tops = Tops();
    auto* adult = Character("adult");
    const ColliderData hand = ZoneContact(adult, "Body/RightHand/UpperArm/LowerArm");
    const ColliderData body = ZoneContact(adult, "Body");
    Press(0, ScreenOf(tops));
    ASSERT_EQ(tops->state, State::Unfold);
    // The hand is turned away when it is entered, judged by the state at that moment. The body
    // passes, so one contact is left.
    tops->OnZoneEnter(hand.coll.Get());
    tops->OnZoneEnter(body.coll.Get());
    ASSERT_EQ(tops->itemCompColls.size(), 1u);
    EXPECT_EQ(tops->itemCompColls[0].coll, body.coll);
    // Still in the finger but folded, the garment now accepts the same hand, which shows that the
    // state decides and not the drag.
    tops->SetState(State::Fold);
    tops->OnZoneEnter(hand.coll.Get());
    EXPECT_EQ(tops->itemCompColls.size(), 2u);
}

TEST_F(BabyClothingItemTest, DroppedOnABabysBodyTheGarmentDressesItAndLeavesAndTheOldTopsFallStraightDown) {
    BabyItem* baby = Baby();
    baby->SetPosition(BABY_X, BABY_HIGH_Y);
    // With the platform check, the old tops would land on the shelf under the point they fall from.
    const Engine::Vector2 fallFrom{BABY_X, BABY_HIGH_Y - BabyItem::OLD_TOPS_DROP_Y};
    // Guards the setup: without a platform under this point, a fall to the floor would prove
    // nothing about the skipped platform check.
    ASSERT_FALSE(BaseItem::PlatformCollsAt(fallFrom).empty());
    BabyClothingItem* tops = Tops();
    // Kept because the garment is removed once it has dressed the baby, after which the tops
    // pointer must not be used.
    const std::uint32_t index = tops->GetIndex();
    // The head contact comes first in the list and must not stop the body contact behind it from
    // dressing the baby.
    tops->itemCompColls.push_back(ZoneContact(baby, "Body/Head"));
    tops->itemCompColls.push_back(ZoneContact(baby, "Body"));
    tops->CheckColls();
    EXPECT_TRUE(Manager::AudioManager::Instance()->playTimes.contains("sound_explode"));
    for (const char* effect : {"efc_explode_1", "efc_blink_1"}) {
        SCOPED_TRACE(effect);
        // Looked up right after the drop, before any frame runs, so the effects must already exist
        // and be in place.
        Engine::GameObject* shown = Engine::World::Current().Find(effect);
        ASSERT_NE(shown, nullptr);
        const Engine::Vector3 at = shown->GetTransform()->GetPosition();
        const Engine::Vector3 expected = baby->GetPosition() + BabyItem::CHANGE_EFFECT_OFFSET;
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-5f);
    }
    Frames(90);
    EXPECT_EQ(GetScene()->GetItem(index), nullptr);
    EXPECT_EQ(baby->body->topsId, 2);
    EXPECT_EQ(SpriteName(baby->body->topsSprite.Get()), "baby_tops2");
    BabyClothingItem* old = Garment("babytops1");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->parentItem.Get(), nullptr);
    EXPECT_NEAR(old->GetPosition().x, BABY_X, 1e-4f);
    // On the floor, not on the shelf below the baby: the old tops fall without looking for
    // platforms.
    EXPECT_NEAR(old->GetPosition().y, FLOOR_TOP, 1e-4f);
    EXPECT_EQ(old->state, State::Fold);
}

TEST_F(BabyClothingItemTest, AGarmentDressesNoGrownUpNorABabyByAnotherPartNorWhileItCarriesSomething) {
    struct Case {
        const char* name;
        const char* owner;
        const char* zone;
        bool carries;
    };
    const Case cases[] = {
        {"a grown-up's body", "adult", "Body", false},
        {"a baby's head", "baby", "Body/Head", false},
        {"a baby's body while carrying", "baby", "Body", true},
    };
    BabyClothingItem* tops = Tops();
    BaseItem* table = ItemOfKind("table");
    // The garment is reused in every round, which works because none of these drops may consume
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseItem* carried = c.carries ? AddItemAs<BaseItem>("table", 30, FLOOR_TOP, 0.2f) : nullptr;
        if (carried) {
            ASSERT_TRUE(tops->AttachItem(carried, DepthType::Front, AttachType::Place, true));
        }
        // While carrying, it can neither take another item nor be hung on a hook; an empty one can
        // do both.
        EXPECT_EQ(tops->CanAttatchItem(table), !c.carries);
        EXPECT_EQ(tops->CanPlaceOnItem(ItemOfKind("hook")), !c.carries);
        // Lifted to y = 3 so that the refused drop shows as a real fall back to the floor.
        tops->SetPosition(GARMENT_X, 3);
        // Assignment replaces the whole list, so no contact from an earlier round remains.
        tops->itemCompColls = {ZoneContact(Character(c.owner), c.zone)};
        tops->CheckColls();
        Frames(90);
        ASSERT_EQ(Garment("babytops2"), tops);
        EXPECT_NEAR(tops->GetPosition().y, FLOOR_TOP, 1e-4f);
        EXPECT_EQ(Baby()->body->topsId, 1);
        EXPECT_EQ(Character("adult")->body->topsId, 1);
        if (carried) {
            Press(0, ScreenOf(tops));
            // A garment that carries something stays folded even when picked up.
            EXPECT_EQ(tops->state, State::Fold);
            Release(0, ScreenOf(tops));
            GetScene()->RemoveItem(carried, true);
            Frames(1);
        }
    }
}

TEST_F(BabyClothingItemTest, APackedGarmentStaysHiddenAndAnyOtherShowsAgain) {
    BabyClothingItem* tops = Tops();
    BaseItem* table = ItemOfKind("table");
    for (bool packed : {true, false}) {
        SCOPED_TRACE(packed ? "packed" : "loose");
        if (packed) {
            ASSERT_TRUE(table->AttachItem(tops, DepthType::Back, AttachType::Pack, true));
        }
        tops->SetVisible(false);
        tops->ResetState();
        // Hidden first, then reset: only the packed garment may stay hidden, since a reset shows a
        // loose one again.
        EXPECT_EQ(tops->GetGameObject()->IsActiveSelf(), !packed);
        // Released so that the second round starts with a loose garment.
        if (packed) table->ReleaseAttachItem(tops);
    }
}

TEST_F(BabyClothingItemTest, TheRecordWritesALogoThatIsNeverReadBack) {
    Json saved = Json::object();
    Tops()->PackData(saved);
    EXPECT_EQ(saved["17"], 0);
    // A value other than the written 0 shows whether reading uses the key: the result has to stay
    // 0, not become 5.
    saved["17"] = 5;
    const auto read = BaseItem::UnpackData(saved, &Tops()->itemData());
    EXPECT_EQ(read->topsIconId, 0);
}

}  // namespace
}  // namespace Game::Component
